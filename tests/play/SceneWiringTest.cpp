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
    if (const Narrator* narrator = Narrator::instance.Get()) {
        for (const NarratorMessage& line : narrator->messageQueue) ids.push_back(line.narratorMessageID);
    }
    return ids;
}
void ClearQueue() {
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
        ASSERT_NE(model_, nullptr);
    }
    void TearDown() override {
        scene_->Close();
        scene_.reset();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) scene_->RunFrame(kStep);
    }

    WiringEnvironment environment_;
    std::unique_ptr<engine::Scene> scene_;
    PlaySceneBuilder::Built built_;
    GameModel* model_ = nullptr;
};

TEST_F(SceneWiringTest, ANewGameStartsTheIntroductionAndAskedTheServer) {
    Run(30);  // the greeting comes a moment after the start
    EXPECT_TRUE(Has(Queue(), NarratorMessageID::IntroDragBoss));
    EXPECT_GT(ServerHandler::connectionChecks, 0);
}

TEST_F(SceneWiringTest, AnAssemblyDoneReachesTheNarratorUnlessTheWorkshopIsOpen) {
    WeaponInfo* pipe = model_->catalogues.GetWeaponInfo(WeaponID::Pipe);
    ASSERT_NE(pipe, nullptr);
    for (const bool workshopOpen : {true, false}) {
        SCOPED_TRACE(workshopOpen ? "workshop open" : "workshop closed");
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
    pipe->assembleStartTime = model_->GetCurrentDateTime() - engine::TimeSpan::FromSeconds(pipe->assembleTime * 60.0 + 10.0);
    ClearQueue();
    ASSERT_TRUE(model_->CollectWeapon(WeaponID::Pipe));
    ASSERT_EQ(Queue().size(), 1u);
    const int line = engine::ToInt(Queue().front());
    EXPECT_GE(line, engine::ToInt(NarratorMessageID::WeaponCollected0));
    EXPECT_LE(line, engine::ToInt(NarratorMessageID::WeaponCollected2));
    Run(2);
    EXPECT_EQ(built_.playScene->GetCurrentWeaponID(), WeaponID::Pipe);
}

TEST_F(SceneWiringTest, BackgroundAndForegroundLogTheWeaponInHandAndThePlayTime) {
    model_->playerInfo().totalGameTime = engine::TimeSpan::FromSeconds(125.0 * 60.0);
    StatsHandler::ClearEvents();
    const int checks = ServerHandler::connectionChecks;
    model_->OnApplicationPause(true);
    model_->OnApplicationPause(false);
    const int machete = engine::ToInt(WeaponID::Machete);
    EXPECT_TRUE(Has(StatsHandler::Events(), {"WeaponDeselected", machete}));
    EXPECT_TRUE(Has(StatsHandler::Events(), {"WeaponSelected", machete}));
    EXPECT_GT(ServerHandler::connectionChecks, checks) << "coming back checks the server again";
    Run(60);  // the system timer ticks once a second
    EXPECT_TRUE(Has(StatsHandler::Events(), {"PlayTime", 125}));
}

TEST_F(SceneWiringTest, TheWhatsNewPanelsRootIsTheInterfaceObjectWhileItLives) {
    ASSERT_TRUE(model_->standIns.interfaceRoot);
    engine::GameObject* hud = engine::GameObject::Find(PlayScene::kHudObjectName);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(model_->standIns.interfaceRoot(), hud);
    engine::Object::Destroy(*hud);
    Run(1);
    EXPECT_EQ(model_->standIns.interfaceRoot(), nullptr);
}

TEST_F(SceneWiringTest, TheBossReadsObjectivesFromTheGameState) {
    BossServices& services = BossServices::Current();
    ObjectiveInfo* info = model_->objectives.GetObjectiveInfo(static_cast<ObjectiveID>(26));
    ASSERT_NE(info, nullptr);
    const struct {
        int objective;
        std::optional<ObjectiveState> state;  // set on the record first
        int expected;
    } cases[] = {
        {26, ObjectiveState::Showing, 2},
        {26, ObjectiveState::Completed, 3},
        {26, ObjectiveState::Locked, 0},
        {9999, std::nullopt, 0},  // no such objective
        {-1, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objective);
        if (c.state) info->objectiveState = *c.state;
        EXPECT_EQ(services.ObjectiveState(c.objective), c.expected);
    }
    // Completing goes through the game state's rules: refused below the objectives' level.
    info->objectiveState = ObjectiveState::Showing;
    model_->playerInfo().level = OrloConst::objectivesUnlockLevel - 1;
    services.CompleteObjective(26);
    EXPECT_EQ(info->objectiveState, ObjectiveState::Showing);
    model_->playerInfo().level = OrloConst::objectivesUnlockLevel;
    services.CompleteObjective(26);
    EXPECT_EQ(info->objectiveState, ObjectiveState::Completed);
}

TEST_F(SceneWiringTest, AKnockOutCompletesTheShowingKnockOutObjectiveAndCountsTheBoss) {
    model_->playerInfo().level = OrloConst::objectivesUnlockLevel;
    const auto objective = static_cast<ObjectiveID>(26);
    model_->objectives.ShowObjective(objective);
    BossScript* boss = built_.playScene->GetBoss();
    ASSERT_NE(boss, nullptr);
    const BossID id = built_.playScene->GetCurrentBossID();
    const int before = BossServices::Current().BossDieCount(id);
    boss->KillBoss();
    Run(2);
    EXPECT_EQ(model_->objectives.GetObjectiveState(objective), ObjectiveState::Completed);
    EXPECT_EQ(BossServices::Current().BossDieCount(id), before + 1);
}

TEST_F(SceneWiringTest, TheBossSpeaksTheGameStatesLinesAndReadsItsTuning) {
    BossServices& services = BossServices::Current();
    EXPECT_EQ(services.BossText(BossTextID::ComeBack, 0), "I'm getting bored. Come back and try me!");
    const std::string line = services.RandomBossText(BossTextID::NeedCash);
    const std::vector<std::string> group = {"Ha! You can't afford that!", "Show me the money first!",
                                            "Broke again? What a surprise."};
    EXPECT_NE(std::find(group.begin(), group.end(), line), group.end()) << line;
    model_->serverVars().bossIdleTime = 7.5f;
    model_->serverVars().crownCoinsOnGround = 4;
    EXPECT_FLOAT_EQ(services.tuning().bossIdleTime, 7.5f);
    EXPECT_FLOAT_EQ(services.tuning().crownCoinsOnGround, 4.0f);
}

TEST(StatsHandlerStandIn, KeepsOnlyTheLatestEventsInALongSession) {
    StatsHandler::ClearEvents();
    for (std::size_t minute = 0; minute <= StatsHandler::kKeptEvents; ++minute) {
        StatsHandler::LogFlurryPlayTime(static_cast<int>(minute));
    }
    ASSERT_EQ(StatsHandler::Events().size(), StatsHandler::kKeptEvents);
    EXPECT_EQ(StatsHandler::Events().front(), (StatsHandler::Event{"PlayTime", 1})) << "the oldest went first";
    EXPECT_EQ(StatsHandler::Events().back().value, static_cast<int>(StatsHandler::kKeptEvents));
    StatsHandler::ClearEvents();
}

engine::Coroutine QuitAfter(engine::Ref<GameModel> model, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (GameModel* alive = model.Get()) alive->QuitGameClicked(nullptr);
}

TEST(SceneWiringQuit, ChoosingQuitEndsTheRunningApplication) {
    const WiringEnvironment environment;
    engine::AppOptions options;
    options.headless = true;
    options.frames = 600;
    options.seed = 3;
    engine::Application app(options);
    app.hooks().installGame = [](engine::Application& running) {
        WiringEnvironment::AddSystems(running.scene());
        const auto built = BuildPlayScene(running.scene(), {"Machete"});
        ASSERT_TRUE(built.model);
        built.model->StartCoroutine(QuitAfter(built.model, 0.5f));
    };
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
    ASSERT_EQ(engine::Application::Current(), nullptr);
    engine::LogCapture log;
    built.model->QuitGameClicked(nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no running application"), 1);
    scene.Close();
}

}  // namespace
}  // namespace game::testing
