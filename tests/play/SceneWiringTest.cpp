// The built scene's hooks: the game state reaches the narrator, the HUD, the statistics and
// server stand-ins and the application; the boss's services answer from the game state.
#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Coroutine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/services/Services.h"
#include "game/play/PlaySceneBuilder.h"
#include "game/services/ServerHandler.h"
#include "game/services/StatsHandler.h"
#include "game/state/GameModel.h"
#include "game/state/ObjectiveInfo.h"
#include "game/state/PlayerInfo.h"
#include "game/state/WeaponInfo.h"
#include "game/state/WhatsNewPanelScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/ui/HUD.h"
#include "game/ui/Narrator.h"
#include "tests/play/GameFolders.h"
#include "tests/play/PlayFixture.h"

namespace game::testing {
namespace {

// The ids of the lines the scene's narrator holds, the one on show first.
std::vector<NarratorMessageID> Queue() {
    std::vector<NarratorMessageID> ids;
    // Without a narrator the list is simply empty, so callers need no check of their own.
    if (const Narrator* narrator = Narrator::instance.Get()) {
        for (const NarratorMessage& line : narrator->messageQueue) ids.push_back(line.narratorMessageID);
    }
    return ids;
}
void ClearQueue() {
    // Empties the narrator's own queue, so a later look shows only the lines added by the step
    // under test.
    if (Narrator* narrator = Narrator::instance.Get()) narrator->messageQueue.clear();
}
bool Has(const std::vector<NarratorMessageID>& queue, NarratorMessageID line) {
    return std::find(queue.begin(), queue.end(), line) != queue.end();
}

bool Has(const std::vector<StatsHandler::Event>& events, const StatsHandler::Event& event) {
    return std::find(events.begin(), events.end(), event) != events.end();
}

// Services a built scene needs, in a fresh folder; the stand-ins' records start empty.
class WiringEnvironment {
public:
    // Cleared at both ends because these records are static: they outlive a scene and would carry
    // over from one test to the next.
    WiringEnvironment() { ClearStandIns(); }
    ~WiringEnvironment() { ClearStandIns(); }
    WiringEnvironment(const WiringEnvironment&) = delete;
    WiringEnvironment& operator=(const WiringEnvironment&) = delete;

    static void ClearStandIns() {
        StatsHandler::ClearEvents();
        HUD::workshopShowing = false;
    }
    static void AddSystems(engine::Scene& scene) {
        scene.AddSystem(std::make_unique<engine::InputSystem>());
        scene.AddSystem(std::make_unique<engine::PhysicsSystem>());
    }

private:
    // As a member it is ready before the constructor body runs and goes only after the destructor
    // body.
    GameFolders folders_{"play_wiring", 11};
};

class SceneWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = std::make_unique<engine::Scene>();
        WiringEnvironment::AddSystems(*scene_);
        built_ = BuildPlayScene(*scene_, {"Machete"});
        Run(40);
        model_ = built_.model.Get();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use model_ without checking it.
        ASSERT_NE(model_, nullptr);
    }
    void TearDown() override {
        scene_->Close();
        scene_.reset();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) scene_->RunFrame(kStep);
    }

    // Declared before the scene so that its folders are made first and destroyed last.
    WiringEnvironment environment_;
    std::unique_ptr<engine::Scene> scene_;
    PlaySceneBuilder::Built built_;
    GameModel* model_ = nullptr;
};

TEST_F(SceneWiringTest, ANewGameStartsTheIntroductionAndAskedTheServer) {
    Run(30);  // the greeting comes a moment after the start
    EXPECT_TRUE(Has(Queue(), NarratorMessageID::IntroDragBoss));
    EXPECT_GT(ServerHandler::checksStarted, 0);
}

TEST_F(SceneWiringTest, AnAssemblyDoneReachesTheNarratorUnlessTheWorkshopIsOpen) {
    WeaponInfo* pipe = model_->catalogues.GetWeaponInfo(WeaponID::Pipe);
    ASSERT_NE(pipe, nullptr);
    for (const bool workshopOpen : {true, false}) {
        SCOPED_TRACE(workshopOpen ? "workshop open" : "workshop closed");
        // Emptied on each pass, so a line from one pass cannot answer for the other.
        ClearQueue();
        HUD::workshopShowing = workshopOpen;
        model_->CompleteAssembling(*pipe);
        EXPECT_EQ(Has(Queue(), NarratorMessageID::AssemblyDone), !workshopOpen);
    }
}

TEST_F(SceneWiringTest, ACollectedWeaponPlaysACollectedLineAndGoesInHand) {
    WeaponInfo* pipe = model_->catalogues.GetWeaponInfo(WeaponID::Pipe);
    ASSERT_NE(pipe, nullptr);
    pipe->weaponLevel = -1;  // assembled, waiting to be collected
    // Moves the start back by the whole assembly time, which is in minutes, plus 10 s. With 5
    // minutes that is 310 s ago, so the assembly ended 10 s ago.
    pipe->assembleStartTime = model_->GetCurrentDateTime() - engine::TimeSpan::FromSeconds(pipe->assembleTime * 60.0 + 10.0);
    ClearQueue();
    ASSERT_TRUE(model_->CollectWeapon(WeaponID::Pipe));
    // Exactly one line is expected, and stopping here keeps front() from being called on an empty
    // list.
    ASSERT_EQ(Queue().size(), 1u);
    const int line = engine::ToInt(Queue().front());
    // Several lines can be played for a collected weapon, so the check takes any id from the first
    // to the last of them.
    EXPECT_GE(line, engine::ToInt(NarratorMessageID::WeaponCollected0));
    EXPECT_LE(line, engine::ToInt(NarratorMessageID::WeaponCollected2));
    // The weapon in hand is read after two frames, so the change has time to take effect.
    Run(2);
    EXPECT_EQ(built_.playScene->GetCurrentWeaponID(), WeaponID::Pipe);
}

TEST_F(SceneWiringTest, BackgroundAndForegroundLogTheWeaponInHandAndThePlayTime) {
    // 7200 s, which the log is expected to report in minutes, as 120.
    model_->playerInfo().totalGameTime = engine::TimeSpan::FromSeconds(120.0 * 60.0);
    // Drops what the start of the scene logged, so the events found below come from the pause and
    // the return.
    StatsHandler::ClearEvents();
    // The counter runs on across scenes, so only a rise above this value counts.
    const int checks = ServerHandler::checksStarted;
    model_->OnApplicationPause(true);
    model_->OnApplicationPause(false);
    const int machete = engine::ToInt(WeaponID::Machete);
    EXPECT_TRUE(Has(StatsHandler::Events(), {"WeaponDeselected", machete}));
    EXPECT_TRUE(Has(StatsHandler::Events(), {"WeaponSelected", machete}));
    EXPECT_GT(ServerHandler::checksStarted, checks) << "coming back checks the server again";
    // 60 frames are 1.2 s, enough for at least one tick.
    Run(60);  // the system timer ticks once a second
    EXPECT_TRUE(Has(StatsHandler::Events(), {"PlayTime", 120}));
}

TEST_F(SceneWiringTest, TheWhatsNewPanelJoinsTheInterfaceObjectWhileItLives) {
    engine::GameObject& prefab = engine::Scene::Active()->CreatePrefab("WhatsNewPanel");
    prefab.AddComponent<WhatsNewPanelScript>();
    model_->whatsNewPanelPrefab = &prefab;
    engine::GameObject* hud = engine::GameObject::Find(PlayScene::kHudObjectName);
    ASSERT_NE(hud, nullptr);
    WhatsNewPanelScript* panel = model_->ShowWhatsNewPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform().parent(), &hud->transform());
    engine::Object::Destroy(*hud);
    // The destroyed interface object must be gone before the next panel is shown, so a frame runs
    // first.
    Run(1);
    // The pointer is set anew; the first panel hung under the destroyed object and is not used
    // again.
    panel = model_->ShowWhatsNewPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform().parent(), nullptr) << "without an interface it stays at the top level";
}

TEST_F(SceneWiringTest, AKnockOutCompletesTheShowingKnockOutObjectiveFromItsLevelAndCountsTheBoss) {
    const auto objective = static_cast<ObjectiveID>(26);
    // One level below the limit and then the limit itself, so both sides of the comparison are
    // covered.
    for (const int level : {OrloConst::objectivesUnlockLevel - 1, OrloConst::objectivesUnlockLevel}) {
        SCOPED_TRACE(level);
        // The objective is shown at the unlock level in both passes, and the level under test is
        // set afterwards. That way only the knock-out meets the lower level.
        model_->playerInfo().level = OrloConst::objectivesUnlockLevel;
        model_->objectives.ShowObjective(objective);
        model_->playerInfo().level = level;
        // Fetched again on each pass, since the pass before killed the boss it had.
        BossScript* boss = built_.playScene->GetBoss();
        ASSERT_NE(boss, nullptr);
        const BossID id = built_.playScene->GetCurrentBossID();
        // The count is compared with its value just before the knock-out, because the first pass
        // has already raised it.
        const int before = model_->GetBossDieCount(id);
        boss->KillBoss();
        Run(2);
        const bool reached = level >= OrloConst::objectivesUnlockLevel;
        EXPECT_EQ(model_->objectives.GetObjectiveState(objective),
                  reached ? ObjectiveState::Completed : ObjectiveState::Showing);
        // The count rises on both passes: unlike the objective, it does not depend on the player's
        // level.
        EXPECT_EQ(model_->GetBossDieCount(id), before + 1);
    }
}

TEST_F(SceneWiringTest, TheBossReadsItsTuningFromTheGameState) {
    EXPECT_EQ(model_->GetBossText(BossTextID::ComeBack, 0), "I'm getting bored. Come back and try me!");
    model_->serverVars().bossIdleTime = 7.5f;
    BossScript* boss = built_.playScene->GetBoss();
    ASSERT_NE(boss, nullptr);
    // The boss was set up with the old value while the scene was built; initialising it again
    // makes it read the new one.
    boss->InitScriptWithHP(100.0f);
    EXPECT_FLOAT_EQ(boss->idleTime, 7.5f);
}

TEST(StatsHandlerEvents, KeepsOnlyTheLatestEventsInALongSession) {
    StatsHandler::ClearEvents();
    // The loop includes the limit, so it logs one event too many. With a limit of 3 it would log
    // 0, 1, 2 and 3, and keep 1, 2 and 3.
    for (std::size_t level = 0; level <= StatsHandler::kKeptEvents; ++level) {
        StatsHandler::LogFlurryLevelUp(static_cast<int>(level));
    }
    ASSERT_EQ(StatsHandler::Events().size(), StatsHandler::kKeptEvents);
    // The parentheses around the event keep the macro from splitting its arguments at the comma
    // inside the braces.
    EXPECT_EQ(StatsHandler::Events().front(), (StatsHandler::Event{"Level", 1})) << "the oldest went first";
    EXPECT_EQ(StatsHandler::Events().back().value, static_cast<int>(StatsHandler::kKeptEvents));
    // This test has no WiringEnvironment to clear the static list for it.
    StatsHandler::ClearEvents();
}

// The Ref is taken by value, so the coroutine holds its own copy while it waits; a reference to
// the caller's object could dangle by then.
engine::Coroutine QuitAfter(engine::Ref<GameModel> model, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The model may have been destroyed during the wait, so it is looked up again before use.
    if (GameModel* alive = model.Get()) alive->QuitGameClicked(nullptr);
}

TEST(SceneWiringQuit, ChoosingQuitEndsTheRunningApplication) {
    const WiringEnvironment environment;
    engine::AppOptions options;
    options.headless = true;
    // An upper bound: if the quit did nothing, the loop would still end and the frame check below
    // would fail.
    options.frames = 600;
    options.seed = 3;
    engine::Application app(options);
    // The game is built in the hook because the scene belongs to the application, which passes
    // itself in.
    app.hooks().installGame = [](engine::Application& running) {
        WiringEnvironment::AddSystems(running.scene());
        const auto built = BuildPlayScene(running.scene(), {"Machete"});
        // Leaves only the lambda when it fails, not the test; the macro needs a function that
        // returns void, which this lambda is.
        ASSERT_TRUE(built.model);
        built.model->StartCoroutine(QuitAfter(built.model, 0.5f));
    };
    // Quitting is a normal end, so the exit code is 0.
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(app.IsQuitting());
    const int frames = app.finalReport()["frames"].get<int>();
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames, 600) << "the quit ended the loop";
}

TEST(SceneWiringQuit, QuitWithoutARunningApplicationOnlyWarns) {
    const WiringEnvironment environment;
    engine::Scene scene;
    WiringEnvironment::AddSystems(scene);
    const auto built = BuildPlayScene(scene, {"Machete"});
    ASSERT_TRUE(built.model);
    // The case depends on this: with an application running, the click would take the other path.
    ASSERT_EQ(engine::Application::Current(), nullptr);
    // Opened after the build, so only what the quit logs is counted.
    engine::LogCapture log;
    built.model->QuitGameClicked(nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no running application"), 1);
    scene.Close();
}

}  // namespace
}  // namespace game::testing
