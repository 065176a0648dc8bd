// Pictures of the progression screens as a player sees them, for looking at by eye: the
// workshop with a row assembling and the part pop-up open, the objectives panel with a completed
// row, the chest game mid-shuffle and with a chest open; in Turkish and Chinese on 16:9 and 4:3
// screens. Written to build/progression_<screen>_<language>_<what>.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/play/PlayScene.h"
#include "engine/ui/ScrollList.h"
#include "game/progression/ChestGame.h"
#include "game/progression/ChestScript.h"
#include "game/progression/ObjectiveMenuItemScript.h"
#include "game/progression/ObjectivePanelScript.h"
#include "game/progression/WorkshopHandler.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/state/WeaponInfo.h"
#include "game/state/WeaponPartInfo.h"
#include "game/ui/HUD.h"
#include "tests/common/DrawnGame.h"
#include "tests/play/GameFolders.h"

namespace game::testing {
namespace {

// Brings the progression screens into chosen states and writes a picture of each, without
// comparing it to anything. WithGame builds a fresh game for one screen shape and language and
// passes a shoot function the model, the HUD and two helpers, one to run frames and one to save a
// picture. The shoot functions call the game's methods and delegates directly and wait a fixed
// number of frames between steps, so their order and frame counts decide what a picture catches. A
// test fails only if a screen can't be reached or a picture can't be written.
struct Screen {
    const char* name;
    int width, height;
};

// Builds the game on an off-screen canvas in LANGUAGE, hands the player what the screens need,
// then runs SHOOT with a run(frames) and a shot(name) helper.
void WithGame(const Screen& screen, Language language, const char* code,
              const std::function<void(GameModel&, HUD&, const std::function<void(int)>&,
                                       const std::function<void(const char*)>&)>& shoot) {
    // Declared before the game so that it is destroyed after it.
    GameFolders folders("progression_shot", 5);
    DrawnGame game(screen.width, screen.height, "progression", language);
    // The skip returns from this helper only; the calling test goes on to its next shape or
    // language.
    if (!game.ready()) GTEST_SKIP() << "no off-screen canvas";
    GameModel& model = game.model();
    model.playerInfo().level = 7;
    model.playerInfo().workshopUnlocked = true;
    model.playerInfo().diamonds = 120;
    model.playerInfo().coins = 3000;
    HUD* hud = HUD::Find();
    ASSERT_NE(hud, nullptr);
    const auto run = [&game](int frames) { game.Run(frames); };
    // Shape, language code and WHAT make the name, as in progression_16x9_tr_chest_open.png, so
    // runs in different shapes or languages don't overwrite each other. A failed write is reported
    // and the remaining pictures are still taken.
    const auto shot = [&](const char* what) {
        EXPECT_TRUE(game.Shot(std::filesystem::current_path() / "build" /
                              ("progression_" + std::string(screen.name) + "_" + code + "_" + what + ".png")));
    };
    shoot(model, *hud, run, shot);
}

void WorkshopShots(GameModel& model, HUD& hud, const std::function<void(int)>& run,
                   const std::function<void(const char*)>& shot) {
    // One of each part is what the chainsaw needs before TryToAssemble can start it.
    for (const WeaponPartID part : model.catalogues.GetWeaponInfo(WeaponID::Chainsaw)->weaponParts) {
        model.GetWeaponPartInfo(part)->count = 1;
    }
    // Gives the pop-up opened later a part the player holds two of.
    model.GetWeaponPartInfo(model.catalogues.GetWeaponInfo(WeaponID::Crossbow)->weaponParts[0])->count = 2;
    hud.ShowWorkshop(WeaponID::Chainsaw);
    run(70);
    auto* workshop = hud.workshop->GetComponent<WorkshopHandler>();
    ASSERT_NE(workshop, nullptr);
    workshop->TryToAssemble(WeaponID::Chainsaw);
    run(200);  // the countdown and bar have moved, the button offers the speed-up
    shot("workshop_assembling");
    // The pop-up opens on a crossbow part while the chainsaw's row is still assembling behind it.
    workshop->OpenPopUpBar(model.catalogues.GetWeaponInfo(WeaponID::Crossbow)->weaponParts[0]);
    run(5);
    shot("workshop_popup");
}

void ObjectiveShots(GameModel& model, HUD& hud, const std::function<void(int)>& run,
                    const std::function<void(const char*)>& shot) {
    auto* panel = hud.objectivePanel->GetComponent<ObjectivePanelScript>();
    ASSERT_NE(panel, nullptr);
    // The top row is read next, so an empty list must stop here.
    ASSERT_GT(panel->scrollList->Count(), 0);
    const ObjectiveID first = panel->scrollList->GetItem(0)->GetComponent<ObjectiveMenuItemScript>()->objectiveID();
    // Completed through the model before the panel is opened, so the row already has its collect
    // button when it comes into view.
    model.objectives.CompleteObjective(first);
    hud.objectiveButton->onPressed(*hud.objectiveButton);
    run(10);
    shot("objectives_completed");
}

// The HUD goes unused, as the play scene makes the chest game, but the parameter stays so that the
// function fits WithGame.
void ChestShots(GameModel& model, HUD&, const std::function<void(int)>& run, const std::function<void(const char*)>& shot) {
    model.playerInfo().pirateTokens = 1;
    PlayScene::instance->InstantiateChestGame();
    run(40);
    shot("chest_idle");
    // The game is found by its object's name, and a null result is carried to the assertion below
    // instead of being dereferenced.
    engine::GameObject* object = engine::GameObject::Find("ChestGame(Clone)");
    ChestGame* game = object != nullptr ? object->GetComponent<ChestGame>() : nullptr;
    ASSERT_NE(game, nullptr);
    game->PlayButtontk2dDelegate();
    run(40);
    // Chests can be touched once the round has been started, hence the play button and the 40
    // frames before this.
    game->ChestTouchedDelegate(game->chests[4].Get());
    run(60);
    shot("chest_open");
    // The opened chest is found by its flag and not by index 4; touching it a second time takes
    // the prize and leads to the continue offer.
    for (auto& chest : game->chests) {
        if (chest->isPicked) game->ChestTouchedDelegate(chest.Get());
    }
    // The offer is taken twice, after 90 frames and again 60 later, to show it both arriving and
    // at rest.
    run(90);
    shot("chest_offer");
    run(60);
    shot("chest_offer_settled");
    // The free continue has to be there before the button is pressed; the last picture then falls
    // 110 frames into the next round.
    model.playerInfo().freePirateContinueLeft = 1;
    game->ContinueButtontk2dDelegate();
    run(110);
    shot("chest_shuffle");
}

// Each call builds its own game, so the objectives' changes don't reach the chest game. One
// objectives picture and five chest pictures at two shapes make 11 per language, 22 in all.
TEST(ProgressionScreenshot, ObjectivesAndChestGameInTurkishAndChinese) {
    const std::pair<Language, const char*> languages[] = {{Language::Turkish, "tr"}, {Language::ChineseSimplified, "zh"}};
    for (const auto& [language, code] : languages) {
        SCOPED_TRACE(code);
        WithGame({"16x9", 1280, 720}, language, code, ObjectiveShots);
        WithGame({"16x9", 1280, 720}, language, code, ChestShots);
        WithGame({"4x3", 1024, 768}, language, code, ChestShots);
    }
}

// Three languages at three shapes with five pictures each give 45 files.
TEST(ProgressionScreenshot, ChestGameAtEveryShape) {
    const std::pair<Language, const char*> languages[] = {
        {Language::English, "en"}, {Language::Japanese, "ja"}, {Language::Russian, "ru"}};
    const Screen screens[] = {{"16x9", 1280, 720}, {"4x3", 1024, 768}, {"21x9", 2560, 1080}};
    for (const auto& [language, code] : languages) {
        for (const Screen& screen : screens) {
            SCOPED_TRACE(std::string(code) + " " + screen.name);
            WithGame(screen, language, code, ChestShots);
        }
    }
}

// Two pictures at two shapes in two languages give 8 files.
TEST(ProgressionScreenshot, WorkshopInTurkishAndChinese) {
    const std::pair<Language, const char*> languages[] = {{Language::Turkish, "tr"}, {Language::ChineseSimplified, "zh"}};
    for (const auto& [language, code] : languages) {
        SCOPED_TRACE(code);
        WithGame({"16x9", 1280, 720}, language, code, WorkshopShots);
        WithGame({"4x3", 1024, 768}, language, code, WorkshopShots);
    }
}

// Scrolled so rows stand part out of the list's window at its top and bottom.
void WorkshopScrolledShots(GameModel&, HUD& hud, const std::function<void(int)>& run,
                           const std::function<void(const char*)>& shot) {
    hud.ShowWorkshop(WeaponID::Chainsaw);
    run(70);
    auto* workshop = hud.workshop->GetComponent<WorkshopHandler>();
    ASSERT_NE(workshop, nullptr);
    // The position is set only after the rows exist, and two frames follow so that the picture
    // shows the list where it now stands.
    workshop->scrollList->SetScrollPosition(0.63f);
    run(2);
    shot("workshop_scrolled");
}

// One picture for each of four languages at three shapes, 12 files.
TEST(ProgressionScreenshot, WorkshopScrolledAtEveryShape) {
    const std::pair<Language, const char*> languages[] = {
        {Language::English, "en"}, {Language::Russian, "ru"}, {Language::Japanese, "ja"}, {Language::German, "de"}};
    const Screen screens[] = {{"16x9", 1280, 720}, {"4x3", 1024, 768}, {"21x9", 2560, 1080}};
    for (const auto& [language, code] : languages) {
        for (const Screen& screen : screens) {
            SCOPED_TRACE(std::string(code) + " " + screen.name);
            WithGame(screen, language, code, WorkshopScrolledShots);
        }
    }
}

}  // namespace
}  // namespace game::testing
