// Pictures of the world map as a player sees it, for looking at by eye: the map at open with
// icons in every state, a locked panel, a construction countdown, on a 4:3, a 16:9 and a 21:9
// screen, in English and Korean, the open menu with its map button beside the narrator's line and
// the boss menu. Written to build/map_<screen>_<language>_<what>.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/state/GameModel.h"
#include "game/state/NarratorMessageID.h"
#include "game/state/PlayerInfo.h"
#include "game/state/StageInfo.h"
#include "game/ui/HUD.h"
#include "game/ui/MapPanel.h"
#include "game/ui/MapStageScript.h"
#include "game/ui/Narrator.h"
#include "tests/common/DrawnGame.h"
#include "tests/play/GameFolders.h"

namespace game::testing {
namespace {

struct Screen {
    const char* name;
    int width, height;
};

MapStageScript* IconOf(MapPanel& map, StageID id) {
    for (MapStageScript* icon : map.gameObject().GetComponentsInChildren<MapStageScript>(true)) {
        if (icon->stageID == engine::ToInt(id)) return icon;
    }
    return nullptr;
}

TEST(MapScreenshot, MapPanelsAndCountdownOnEachScreenAndLanguage) {
    const Screen screens[] = {{"4x3", 1024, 768}, {"16x9", 1280, 720}, {"21x9", 1680, 720}};
    const std::pair<Language, const char*> languages[] = {
        {Language::English, "en"}, {Language::Korean, "ko"}, {Language::Japanese, "ja"}, {Language::Russian, "ru"}};
    for (const Screen& screen : screens) {
        for (const auto& [language, code] : languages) {
            SCOPED_TRACE(std::string(screen.name) + " " + code);
            GameFolders folders("map_shot", 5);
            DrawnGame game(screen.width, screen.height, "map", language);
            if (!game.ready()) GTEST_SKIP() << "no off-screen canvas";
            const auto run = [&game](int frames) { game.Run(frames); };
            GameModel& model = game.model();
            PlayerInfo& player = model.playerInfo();
            player.level = 9;
            player.coins = 12345.6f;
            player.diamonds = 42.9f;
            player.xp = player.GetCurrentXPTotal() * 0.4f;
            // One stage in each state: unlocked, building 30 % in, available (buildable and not
            // yet), unavailable.
            const auto set = [&model](StageID id, int state) { model.catalogues.GetStageInfo(id)->stageState = state; };
            set(StageID::Hallway, 2);
            set(StageID::Playground, 1);
            StageInfo& playground = *model.catalogues.GetStageInfo(StageID::Playground);
            playground.constructionDuration = engine::TimeSpan::FromMinutes(100);
            playground.constructionStartTime = model.GetCurrentDateTime() - engine::TimeSpan::FromMinutes(30);
            set(StageID::FishMarket, -1);
            model.catalogues.GetStageInfo(StageID::FishMarket)->reqStage = engine::ToInt(StageID::Playground);
            HUD* hud = HUD::Find();
            ASSERT_NE(hud, nullptr);
            const auto shot = [&](const char* what) {
                EXPECT_TRUE(game.Shot(std::filesystem::current_path() / "build" /
                                      ("map_" + std::string(screen.name) + "_" + code + "_" + what + ".png")));
            };
            hud->OpenMenu();
            // The narrator speaks beside the open menu, clear of its map button.
            if (Narrator* narrator = Narrator::instance.Get()) narrator->PlayTableLine(NarratorMessageID::PlaygroundOpenMenu);
            run(25);
            shot("menu");
            if (Narrator* narrator = Narrator::instance.Get()) {
                narrator->ReleaseAll();  // the new game's intro holds its lines
                narrator->clearAllMessages();
            }
            hud->SelectHUDTab(HUDTab::Bosses);
            run(25);
            shot("bosses");
            hud->SelectHUDTab(HUDTab::Weapons);
            run(5);
            hud->LoadMap();
            run(20);
            MapPanel* map = MapPanel::current.Get();
            ASSERT_NE(map, nullptr);
            shot("open");
            map->SelectStageDelegate(IconOf(*map, StageID::Garage)->gameObject());
            run(5);
            shot("locked_panel");
            map->SelectStageDelegate(IconOf(*map, StageID::Playground)->gameObject());
            run(5);
            shot("construction");
        }
    }
}

}  // namespace
}  // namespace game::testing
