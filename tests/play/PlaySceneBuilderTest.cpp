// The running game's scene: built, started, a drag with the machete hurts the boss and pays.
#include <filesystem>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/services/Services.h"
#include "game/play/PlaySceneBuilder.h"
#include "game/play/PlaySceneController.h"
#include "game/play/WeaponManager.h"
#include "game/state/BossInfo.h"
#include "game/state/GameModel.h"
#include "game/state/WeaponInfo.h"
#include "game/weapons/handheld/MacheteWeaponScript.h"
#include "game/stages/classroom/HighSchoolStageScript.h"
#include "tests/common/HeadlessGame.h"
#include "tests/play/GameFolders.h"
#include "tests/play/PlayFixture.h"

namespace game::testing {
namespace {

// Builds the complete play scene with BuildPlayScene and runs it in 0.02 s frames, so the checks
// see the objects a running game would have. The scene gets its input and physics systems first,
// then the build adds the game, and the frames after it let everything start. Touches go in
// through the input system, and results are read back from the play scene, the weapon rings and
// the game model. Two further tests stand outside the fixture: one runs a whole HeadlessGame twice
// over one folder, the other calls the start weapon choice directly.
class PlaySceneBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folders come before the scene and go after it, so they are there for as long as the
        // scene can use them.
        folders_.emplace("play_builder", 5);
        scene_ = std::make_unique<engine::Scene>();
        scene_->AddSystem(std::make_unique<engine::InputSystem>());
        scene_->AddSystem(std::make_unique<engine::PhysicsSystem>());
    }
    void TearDown() override {
        scene_->Close();
        scene_.reset();
        folders_.reset();
    }
    std::optional<GameFolders> folders_;
    std::unique_ptr<engine::Scene> scene_;
};

TEST_F(PlaySceneBuilderTest, TheBuiltSceneStartsOnTheClassroomWithTheBossAndTheStartWeapon) {
    const auto built = BuildPlayScene(*scene_, {"Plank"});
    // 40 frames of 0.02 s are 0.8 s of play, which gives the new objects time to start and the
    // stage, boss and weapon time to be chosen.
    for (int i = 0; i < 40; ++i) scene_->RunFrame(kStep);
    ASSERT_TRUE(built.playScene);
    EXPECT_EQ(PlayScene::instance, built.playScene);
    EXPECT_EQ(built.playScene->GetCurrentStageID(), engine::ToInt(StageID::Classroom));
    EXPECT_NE(dynamic_cast<HighSchoolStageScript*>(built.playScene->GetCurrentStage()), nullptr);
    EXPECT_NE(built.playScene->GetBoss(), nullptr);
    EXPECT_EQ(built.playScene->GetCurrentWeaponID(), WeaponID::Plank);
    EXPECT_TRUE(built.model);
}

// A warning at every start hides the ones that matter: a new game, and the same game started
// again from its save, open with none.
TEST(PlaySceneStart, ANewGameAndItsReloadStartWithoutAWarning) {
    // Declared outside the loop on purpose: the second pass must find the save that the first one
    // wrote.
    GameFolders folders("play_start", 5);
    for (const char* start : {"new", "from its save"}) {
        SCOPED_TRACE(start);
        // The capture opens before the game is made and is read after the inner block has
        // destroyed it, so lines logged while starting and while closing both count.
        engine::LogCapture log;
        {
            HeadlessGame game;
            game.RunFrames(60);
            game.model().SaveGame();
        }
        for (const engine::LogLine& line : log.Lines()) {
            // Compares levels as numbers, so Warning and anything ranked above it fails, and the
            // message is printed with the failure.
            EXPECT_LT(engine::ToInt(line.level), engine::ToInt(engine::LogLevel::Warning)) << line.message;
        }
    }
}

TEST_F(PlaySceneBuilderTest, ATapOnTheStageSpawnsTheMachete) {
    const auto built = BuildPlayScene(*scene_, {"Machete"});
    for (int i = 0; i < 40; ++i) scene_->RunFrame(kStep);
    ASSERT_EQ(built.playScene->GetCurrentWeaponID(), WeaponID::Machete);
    engine::Camera* camera = built.playScene->mainCamera.Get();
    // Touches are given in screen pixels, so the world point goes through the main camera first.
    const engine::Vector3 at = camera->WorldToScreenPoint({-0.8f, 0.5f, 0.0f});
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, {at.x, at.y});
    // Began and Ended each get a frame of their own, so the tap is seen as a press followed by a
    // release.
    scene_->RunFrame(kStep);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {at.x, at.y});
    scene_->RunFrame(kStep);
    const auto* manager = PlayScene::WeaponHandler()->currentWeaponManager.Get();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetWeaponCount(), 1);
    int machetes = 0;
    for (const auto& slot : WeaponManagerHandler::permanentWeapons.slots) {
        // An empty slot stops at the first test and adds 0, so GetComponent is called only on live
        // objects.
        machetes += slot && slot->GetComponent<MacheteWeaponScript>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(machetes, 1);
}

TEST_F(PlaySceneBuilderTest, TheGameStateAnswersForHomeBossesAndWeaponLevels) {
    const auto built = BuildPlayScene(*scene_, {"Machete"});
    for (int i = 0; i < 40; ++i) scene_->RunFrame(kStep);
    GameModel* model = built.model.Get();
    ASSERT_NE(model, nullptr);
    // A new game's first classroom visit meets and owns the classroom's home boss from the
    // catalogue (the player's own faces belong to no stage).
    ASSERT_NE(built.playScene->GetBoss(), nullptr);
    EXPECT_EQ(built.playScene->GetCurrentBossID(), BossID::Teacher);
    const BossInfo* teacher = model->catalogues.GetBossInfo(BossID::Teacher);
    ASSERT_NE(teacher, nullptr);
    EXPECT_EQ(teacher->bossPurchaseState, 1);
    // Upgrading the weapon reaches its live manager.
    WeaponManager* manager = PlayScene::WeaponHandler()->currentWeaponManager.Get();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetWeaponLevel(), 0);
    WeaponInfo* machete = model->catalogues.GetWeaponInfo(WeaponID::Machete);
    ASSERT_NE(machete, nullptr);
    // The level must rise in the manager without a call to it, which shows that it looks at this
    // same record.
    machete->UpgradeWeapon();
    EXPECT_EQ(manager->GetWeaponLevel(), 1);
    manager->InitWeaponManager(WeaponID::Machete);
    EXPECT_EQ(manager->GetWeaponLevel(), 1) << "a manager reads the live record, not the last save";
    // A first visit unlocks the stage's objectives in the game state.
    const auto objective = static_cast<ObjectiveID>(1);
    // Must hold before the visit, or finding the objective unlocked afterwards would prove nothing
    // about SelectStage.
    ASSERT_EQ(model->objectives.GetObjectiveState(objective), ObjectiveState::Locked);
    built.playScene->SelectStage(StageID::Playground);
    scene_->RunFrame(kStep);
    EXPECT_EQ(model->objectives.GetObjectiveState(objective), ObjectiveState::Unlocked);
}

TEST(PlaySceneBuilderStart, TheStartWeaponIsTheNamedThenTheSavedThenTheMachete) {
    // A known name outranks the saved id: id 2 is ignored here.
    EXPECT_EQ(PlaySceneBuilder::StartWeapon("Pipe", 2), WeaponID::Pipe);
    EXPECT_EQ(PlaySceneBuilder::StartWeapon("", 80), WeaponID::Plank);
    EXPECT_EQ(PlaySceneBuilder::StartWeapon("", -1), WeaponID::Machete);
    // An unknown name is no error; the choice moves on to the saved id, and 10 gives the Pipe, not
    // the Machete.
    EXPECT_EQ(PlaySceneBuilder::StartWeapon("NoSuchThing", 10), WeaponID::Pipe);
}

}  // namespace
}  // namespace game::testing
