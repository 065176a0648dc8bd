// The custom face end to end, through the real executable: a player at level 8 whose server has
// the custom boss and gore on opens the boss menu, taps the custom banner's edit button, answers
// the photo request with --photo, pans and pinches the photo in the face editor by touch, taps
// done, and fights the photo-faced boss with the machete until a limb comes off and goes back.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/ReadJson.h"

#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/core/Scene.h"
#include "engine/image/Image.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/resources/Resources.h"
#include "engine/services/Environment.h"
#include "engine/services/Services.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "game/play/PlaySceneBuilder.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "tests/common/FacePhoto.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kFaceScript = BRAKKEL_DATA_DIR "/scripts/face_fight.json";

using e2e::ReadJson;

// The player: level 8 (the custom boss's banner shows from there), and the last server values
// kept in the save turn the custom boss and gore on. The photo: a face on blue, as a PNG.
void WriteSeed(const fs::path& dir, const std::string& startTime) {
    fs::create_directories(dir);
    engine::WallClock::SetFixed(*engine::DateTime::ParseIso8601(startTime));
    engine::Random::InitState(7);
    engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});
    engine::Services::InstallDesktop(engine::ProcessEnvironment(), dir / "saves", true);
    game::GameModel::dataFolder = BRAKKEL_DATA_DIR;
    auto scene = std::make_unique<engine::Scene>();
    scene->AddSystem(std::make_unique<engine::InputSystem>());
    scene->AddSystem(std::make_unique<engine::UISystem>());
    scene->AddSystem(std::make_unique<engine::PhysicsSystem>());
    scene->AddSystem(std::make_unique<engine::TweenSystem>());
    scene->SetRenderEnabled(false);
    const auto built = game::BuildPlayScene(*scene, {"Machete"});
    for (int i = 0; i < 30; ++i) scene->RunFrame(1.0 / 60.0);
    built.model->playerInfo().level = 8;
    built.model->serverVars().customBossEnabled = true;
    built.model->serverVars().goreEnabled = true;
    built.model->SaveGame();
    scene->Close();
    scene.reset();
    game::GameModel::dataFolder = "data";
    engine::WallClock::UseSystem();

    const engine::Image photo = game::testing::FacePhoto(800, 600);
    const std::vector<std::uint8_t> png = photo.EncodeToPng();
    std::ofstream(dir / "photo.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// The generator (tools/gen_face_script.py) asks for the seed through this test.
TEST(FaceRun, DISABLED_WriteSeed) {
    const char* dir = std::getenv("FACE_SEED_DIR");
    ASSERT_NE(dir, nullptr) << "set FACE_SEED_DIR";
    const json about = ReadJson(kFaceScript)["about"];
    WriteSeed(dir, about.is_object() ? about["startTime"].get<std::string>() : "2026-05-01T08:00:00Z");
}

TEST(FaceRun, APhotoBecomesTheFaceOfTheBossTheMacheteThenCuts) {
    const json about = ReadJson(kFaceScript)["about"];
    ASSERT_TRUE(about.is_object()) << kFaceScript;
    const fs::path dir = fs::temp_directory_path() / ("brakkel_face_run_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    WriteSeed(dir, about["startTime"].get<std::string>());
    const fs::path shots = fs::path(BRAKKEL_TEST_OUTPUT_DIR) / "face-run";
    fs::create_directories(shots);
    std::string screenshots;
    for (const auto& [name, frame] : about["screenshots"].items()) {
        screenshots += " --screenshot-at " + std::to_string(frame.get<int>()) + ":" + (shots / (name + ".png")).string();
    }
    const fs::path report = dir / "report.json";
    const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                                " --seed " + std::to_string(about["seed"].get<int>()) + " --start-time " +
                                about["startTime"].get<std::string>() + " --frames " +
                                std::to_string(about["frames"].get<int>()) + " --save-dir " + (dir / "saves").string() +
                                " --script " + kFaceScript + " --weapon Machete --photo " + (dir / "photo.png").string() +
                                " --report " + report.string() + screenshots;
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
    const json game = ReadJson(report)["game"];
    ASSERT_TRUE(game.is_object());
    EXPECT_GE(game["face"]["editorOpens"].get<int>(), 1) << "the banner's edit button opened the editor";
    EXPECT_EQ(game["customFaceSaved"].get<int>(), 1) << "the photo was cropped and saved once";
    EXPECT_GE(game["limbsSevered"].get<int>(), 1) << "the machete cut a limb off the photo boss";
    EXPECT_GE(game["limbsReattached"].get<int>(), 1) << "and it went back on";
    EXPECT_EQ(game["pendingOperations"].get<int>(), 0);
    EXPECT_EQ(game["bursts"].get<int>(), 0) << "nothing in the classroom feeds the boss";
    EXPECT_EQ(game["map"]["bossSwitches"].get<int>(), 0) << "the custom boss came from the face, not the list";
    fs::remove_all(dir);
}

}  // namespace
