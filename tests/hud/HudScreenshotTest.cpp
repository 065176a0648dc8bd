// Pictures of the HUD as a player sees it, for looking at by eye: the menu open on two
// categories (new-weapon stars on its first rows, also in upgrade mode), the counters after a
// collection and the narrator's bubble, on a 4:3, a 16:9 and a 21:9 screen, in English,
// Japanese, Russian, German, Turkish and Simplified Chinese, with the candle holder's row (the
// longest word) scrolled into view; the level-up panel and the multiplier bar in German and
// Simplified Chinese; collected coins flying to the coin icon. Written to
// build/hud_<screen>_<language>_<what>.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/play/PlayScene.h"
#include "game/play/StageDropItemScript.h"
#include "game/state/GameModel.h"
#include "game/state/IncomeType.h"
#include "game/state/PlayerInfo.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/state/NarratorMessageInfo.h"
#include "game/services/AdsHandler.h"
#include "game/ui/ComboScript.h"
#include "game/ui/HUD.h"
#include "game/ui/Narrator.h"
#include "game/ui/OptionPanelScript.h"
#include "game/ui/WeaponMenuItemScript.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/SpriteText.h"
#include "tests/common/DrawnGame.h"
#include "tests/play/GameFolders.h"

namespace game::testing {
namespace {

struct Screen {
    const char* name;
    int width, height;
    int layout;
};

// One picture run: a built game on an off-screen canvas of the screen's size, in the language.
class ShotRun {
public:
    ShotRun(const Screen& screen, Language language, const char* code)
        : screen_(screen), code_(code), game_(screen.width, screen.height, "hud", language) {
        if (game_.ready()) hud_ = HUD::Find();
    }
    bool ready() const { return game_.ready(); }
    void Run(int frames) { game_.Run(frames); }
    void Shot(const char* what) {
        EXPECT_TRUE(game_.Shot(std::filesystem::current_path() / "build" /
                               ("hud_" + std::string(screen_.name) + "_" + code_ + "_" + what + ".png")));
    }
    GameModel& model() { return game_.model(); }
    HUD* hud() const { return hud_; }

private:
    GameFolders folders_{"hud_shot", 5};
    Screen screen_;
    std::string code_;
    DrawnGame game_;
    HUD* hud_ = nullptr;
};

TEST(HudScreenshot, MenuCountersAndNarratorOnEachScreenAndLanguage) {
    const Screen screens[] = {{"4x3", 960, 720, 2}, {"16x9", 1280, 720, 1}, {"21x9", 1680, 720, 1}};
    const std::pair<Language, const char*> languages[] = {
        {Language::English, "en"}, {Language::Japanese, "ja"}, {Language::Russian, "ru"},
        {Language::German, "de"},  {Language::Turkish, "tr"}, {Language::ChineseSimplified, "zhs"}};
    for (const Screen& screen : screens) {
        for (const auto& [language, code] : languages) {
            SCOPED_TRACE(std::string(screen.name) + " " + code);
            ShotRun run(screen, language, code);
            if (!run.ready()) GTEST_SKIP() << "no off-screen canvas";
            EXPECT_EQ(GameModel::hudScreenRatio, screen.layout);
            ASSERT_NE(run.hud(), nullptr);
            run.Run(75);  // the greeting is being typed
            run.Shot("narrator");
            run.model().AddCoins(120.0f, IncomeType::Gameplay);
            run.Run(20);
            run.Shot("counters");
            // Two new weapons on the first line of rows, right under the category tabs.
            for (const WeaponID id : {WeaponID::Machete, WeaponID::EnergySword}) {
                if (WeaponMenuItemScript* row = run.hud()->MenuItem(id)) row->ShowNewWeaponIcon();
            }
            run.hud()->OpenMenu();
            run.Run(25);
            run.Shot("menu_melee");
            // The stars beside the upgrade badges of upgrade mode, the machete's row with the cost an
            // owned weapon's row shows there.
            run.hud()->EnterUpgradeMode();
            if (WeaponMenuItemScript* row = run.hud()->MenuItem(WeaponID::Machete)) row->ShowUpgradeCost();
            run.Run(2);
            run.Shot("menu_upgrade_new");
            run.hud()->ExitUpgradeMode();
            if (WeaponMenuItemScript* row = run.hud()->MenuItem(WeaponID::Menorah)) {
                engine::GameObject& item = row->transform().parent()->gameObject();
                if (auto* list = item.transform().parent()->gameObject().GetComponent<engine::ScrollList>()) {
                    list->ScrollIntoView(list->IndexOf(item), 0.0f);
                }
                run.Run(2);
                run.Shot("menu_long_word");
                ASSERT_NE(run.hud(), nullptr);
                ASSERT_NE(run.hud()->MenuItem(WeaponID::Menorah), nullptr);
                const engine::SpriteText* name = run.hud()->MenuItem(WeaponID::Menorah)->nameText.Get();
                ASSERT_NE(name, nullptr);
                const std::string& text = name->Text();
                const int words = 1 + static_cast<int>(std::count(text.begin(), text.end(), ' '));
                EXPECT_LE(name->lineCount(), words) << text << ": no word is broken";
            }
            if (WeaponMenuItemScript* row = run.hud()->MenuItem(WeaponID::Machete)) {
                engine::GameObject& item = row->transform().parent()->gameObject();
                if (auto* list = item.transform().parent()->gameObject().GetComponent<engine::ScrollList>()) {
                    list->SetScrollPosition(0.0f);
                }
            }
            run.hud()->SelectWeaponCategory(WeaponCategory::Guns);
            run.Run(2);
            run.Shot("menu_guns");
        }
    }
}

// Coins dropped on the stage and collected, halfway through their flight to the coin icon and as
// they reach it, on each screen shape.
TEST(HudScreenshot, CollectedPickupsFlyToTheCoinIcon) {
    const Screen screens[] = {{"4x3", 1024, 768, 2}, {"16x9", 1280, 720, 1}, {"21x9", 1680, 720, 1}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        ShotRun run(screen, Language::English, "en");
        if (!run.ready()) GTEST_SKIP() << "no off-screen canvas";
        run.Run(30);
        PlayScene* play = PlayScene::instance.Get();
        ASSERT_NE(play, nullptr);
        PlayScene::ClearDropRing();
        play->DropCoinsOnGround(8.0f, {-0.4f, -0.2f, PlayScene::kDropDepth});
        run.Run(90);  // thrown out one by one, settled on the floor
        for (const auto& item : PlayScene::dropItems) {
            if (item) item->CollectNow();
        }
        const engine::Ref<StageDropItemScript> first = PlayScene::dropItems[0];
        ASSERT_TRUE(first);
        run.Run(24);
        run.Shot("pickups_flying");
        run.Run(14);
        run.Shot("pickups_arriving");
        run.Run(60);
        EXPECT_FALSE(first) << "paid and gone";
    }
}

// The level-up panel halfway through its rank change and at its end, and the multiplier bar on
// the open menu of a level-12 player.
TEST(HudScreenshot, LevelUpPanelAndMultiplierBar) {
    const Screen screens[] = {{"4x3", 960, 720, 2}, {"16x9", 1280, 720, 1}};
    const std::pair<Language, const char*> languages[] = {
        {Language::German, "de"}, {Language::ChineseSimplified, "zhs"}};
    for (const Screen& screen : screens) {
        for (const auto& [language, code] : languages) {
            SCOPED_TRACE(std::string(screen.name) + " " + code);
            ShotRun run(screen, language, code);
            if (!run.ready()) GTEST_SKIP() << "no off-screen canvas";
            PlayerInfo& player = run.model().playerInfo();
            player.level = 12;
            player.xp = player.GetCurrentXPTotal() - 1.0f;
            player.AddXP(2.0f);  // to 13, a new rank title
            run.Run(125);
            run.Shot("levelup_banner");
            run.Run(150);
            run.Shot("levelup_done");
            if (auto* dialog = engine::GameObject::Find("LevelUpPanel(Clone)")) engine::Object::Destroy(dialog);
            run.Run(2);
            run.hud()->OpenMenu();
            run.Run(25);
            run.Shot("multiplier");
        }
    }
}

// The options panel and its language panel, opened through the option button of the open menu,
// then the loading screen, in English, German and Simplified Chinese.
TEST(HudScreenshot, OptionsLanguagePanelAndLoadingScreen) {
    const Screen screens[] = {{"4x3", 960, 720, 2}, {"16x9", 1280, 720, 1}, {"21x9", 1680, 720, 1}};
    const std::pair<Language, const char*> languages[] = {
        {Language::English, "en"}, {Language::German, "de"}, {Language::ChineseSimplified, "zhs"}};
    for (const Screen& screen : screens) {
        for (const auto& [language, code] : languages) {
            SCOPED_TRACE(std::string(screen.name) + " " + code);
            ShotRun run(screen, language, code);
            if (!run.ready()) GTEST_SKIP() << "no off-screen canvas";
            run.hud()->OpenMenu();
            run.Run(25);
            ASSERT_TRUE(run.hud()->optionButton);
            run.hud()->optionButton->onPressed(*run.hud()->optionButton);
            run.Run(3);
            run.Shot("options");
            auto* panel = engine::GameObject::Find("OptionPanel(Clone)");
            ASSERT_NE(panel, nullptr);
            panel->GetComponent<OptionPanelScript>()->LanguageButtonHandler();
            run.Run(2);
            run.Shot("languages");
            engine::Object::Destroy(panel);
            PlayScene::instance->CreateLoadingScreen();
            run.Run(8);
            run.Shot("loading");
        }
    }
}

// The bonus round's displays: five knock-out lights beside the objective button, then a combo in
// full swing with its bar, then its final flight to the middle.
TEST(HudScreenshot, BonusRoundDisplays) {
    ShotRun run({"16x9", 1280, 720, 1}, Language::English, "en");
    if (!run.ready()) GTEST_SKIP() << "no off-screen canvas";
    run.hud()->ShowObjectiveButton();
    for (int n = 1; n <= 5; ++n) run.hud()->ShowNextFnKillCounter(n);
    run.Run(10);
    run.Shot("killcounter");
    ComboScript* combo = PlayScene::instance->comboController.Get();
    ASSERT_NE(combo, nullptr);
    combo->ShowText();
    for (int n = 1; n <= 64; ++n) {
        combo->DisplayCombo(n);
        run.Run(1);
    }
    run.Shot("combo");
    combo->ShowFinalScore();
    run.Run(60);
    run.Shot("combo_final");
}

// The free reward offered after a knock-out and the objective button's badge, in German and
// Simplified Chinese.
TEST(HudScreenshot, FreeRewardAndObjectiveBadge) {
    const std::pair<Language, const char*> languages[] = {{Language::German, "de"}, {Language::ChineseSimplified, "zhs"}};
    for (const auto& [language, code] : languages) {
        ShotRun run({"16x9", 1280, 720, 1}, language, code);
        if (!run.ready()) GTEST_SKIP() << "no off-screen canvas";
        run.model().playerInfo().level = 12;
        ASSERT_TRUE(AdsHandler::instance);
        AdsHandler::instance->isFlurryAdAvailable = true;
        run.hud()->ShowObjectiveButton();
        run.hud()->BossDeathHandler(false, BossID::Principal, WeaponID::Machete, engine::Ref<BodyPart>());
        run.hud()->ShowObjectiveCompletedCount();
        run.Run(120);
        run.Shot("freereward");
    }
}

// Each tutorial's first step that points at something, in German and Simplified Chinese: the
// intro's menu button, the playground's menu button, the workshop's dropped part, the objective
// button, the chest game's first line, the revive button, the multiplier bar, the random button.
TEST(HudScreenshot, TutorialFirstSteps) {
    const std::pair<Language, const char*> languages[] = {{Language::German, "de"}, {Language::ChineseSimplified, "zhs"}};
    const char* const tutorials[] = {"intro", "playground", "workshop", "objectives", "chestgame", "revive", "multiplier", "randomweapon"};
    for (const auto& [language, code] : languages) {
        for (const std::string tutorial : tutorials) {
            SCOPED_TRACE(tutorial + " " + code);
            ShotRun run({"16x9", 1280, 720, 1}, language, code);
            if (!run.ready()) GTEST_SKIP() << "no off-screen canvas";
            Narrator* narrator = Narrator::instance.Get();
            ASSERT_NE(narrator, nullptr);
            PlayerInfo& player = run.model().playerInfo();
            // One level-up into LEVEL, so only that level's tutorials start.
            const auto levelUpTo = [&player](int level) {
                player.level = level - 1;
                player.xp = 0.0f;
                player.AddXP(player.GetCurrentXPTotal() + 0.5f);
            };
            const auto useUp = [&run](NarratorMessageID id) {
                run.model().catalogues.GetNarratorMessageInfo(id)->maxTimesCanShow = 0;
            };
            if (tutorial == "intro") {
                run.Run(40);
                BossScript* boss = PlayScene::CurrentBoss();
                ASSERT_NE(boss, nullptr);
                boss->SetBeingDragged(true);
                run.Run(10);
                boss->SetBeingDragged(false);
                run.Run(150);
                run.Shot("tutorial_intro");
                run.hud()->menuButton->onPressed(*run.hud()->menuButton);
                run.Run(30);
                run.Shot("tutorial_intro_plank");
                continue;
            }
            narrator->StopAllCoroutines();
            narrator->ReleaseAll();
            narrator->clearAllMessages();
            run.Run(30);
            using ID = NarratorMessageID;
            for (const ID id : {ID::PlaygroundOpenMenu, ID::ObjectivesTutorial, ID::ChestGameTapShip, ID::WorkshopPartDropped}) {
                const bool wanted = (tutorial == "playground" && id == ID::PlaygroundOpenMenu) ||
                                    (tutorial == "objectives" && id == ID::ObjectivesTutorial) ||
                                    (tutorial == "chestgame" && id == ID::ChestGameTapShip) ||
                                    (tutorial == "workshop" && id == ID::WorkshopPartDropped);
                if (!wanted) useUp(id);
            }
            if (tutorial == "playground") levelUpTo(4);
            if (tutorial == "workshop") {
                levelUpTo(5);
                player.AddXP(0.5f);
                player.AddXP(0.5f);
            }
            if (tutorial == "objectives") levelUpTo(6);
            if (tutorial == "chestgame") levelUpTo(7);
            if (tutorial == "revive") {
                BossScript* boss = PlayScene::CurrentBoss();
                ASSERT_NE(boss, nullptr);
                boss->KillBoss(false);
            }
            if (tutorial == "multiplier") {
                levelUpTo(11);
                run.Run(60);
                run.hud()->menuButton->onPressed(*run.hud()->menuButton);
            }
            if (tutorial == "randomweapon") levelUpTo(30);
            run.Run(90);
            if (auto* dialog = engine::GameObject::Find("LevelUpPanel(Clone)")) engine::Object::Destroy(dialog);
            run.Run(2);
            run.Shot(("tutorial_" + tutorial).c_str());
        }
    }
}

}  // namespace
}  // namespace game::testing
