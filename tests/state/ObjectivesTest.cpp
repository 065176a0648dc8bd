/*
 * Moves objectives through locked, unlocked, showing, completed and collected, and checks what the
 * moves pay, raise and unlock. The first fixture starts a model on the shipped tables and writes
 * states straight into the catalogue records, so a test can begin from the position it needs. The
 * second serves a small table written in the test and checks how its rows are matched by id with
 * the entries of a save. Both put an optional record into slot 0 before the model starts, and a
 * start without one goes on from what the slot already holds.
 */
#include "tests/state/StateFixture.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "game/boss/BossScript.h"
#include "game/state/ObjectiveInfo.h"
#include "game/state/Objectives.h"

namespace {

using game::GameModel;
using game::ObjectiveState;
using state_test::StateFixture;

constexpr ObjectiveState kLocked = ObjectiveState::Locked;
constexpr ObjectiveState kUnlocked = ObjectiveState::Unlocked;
constexpr ObjectiveState kShowing = ObjectiveState::Showing;
constexpr ObjectiveState kCompleted = ObjectiveState::Completed;
constexpr ObjectiveState kCollected = ObjectiveState::Collected;

/// The objectives' state machine on the shipped tables (the picker's bounds and the level
/// triggers depend on the whole table), with states set per test.
class ObjectiveMachine : public StateFixture {
protected:
    // The record has to be in slot 0 before the model starts, as its values are expected in the
    // started model. The data folder is a static of GameModel, so it points at the shipped tables
    // just for the start and is then put back; otherwise the change would outlast this call.
    GameModel& Start(const game::SaveFile* record = nullptr) {
        if (record != nullptr) WriteSlot(0, record->Serialise());
        GameModel::dataFolder = BRAKKEL_DATA_DIR;
        GameModel& model = StartModel();
        GameModel::dataFolder = "data";
        return model;
    }
    // Throws for an id without a row, so that a changed table ends the test with the id in the
    // message instead of a null dereference.
    static game::ObjectiveInfo& Info(GameModel& model, int id) {
        game::ObjectiveInfo* objective = model.catalogues.FindObjectiveInfo(id);
        if (objective == nullptr) throw std::runtime_error("no objective " + std::to_string(id));
        return *objective;
    }
    static ObjectiveState State(GameModel& model, int id) { return Info(model, id).objectiveState; }
    // Writes the field directly, past the Objectives methods: no reward is paid, no event raised
    // and no order of states checked.
    static void Set(GameModel& model, int id, ObjectiveState state) { Info(model, id).objectiveState = state; }
    /// Every objective of the table in STATE.
    static void SetAll(GameModel& model, ObjectiveState state) {
        for (auto& [id, objective] : model.catalogues.objectiveInfoDict) objective->objectiveState = state;
    }
    static game::ObjectiveID O(int id) { return static_cast<game::ObjectiveID>(id); }
    /// Ids raised by the auto-show event while the returned set lives.
    std::set<int>& RecordAutoShows() {
        // The callback fills a member and not a local of this method, so the set is still there
        // when events come later in the test. A set drops repeats: it tells which ids were raised,
        // not how often. Tests with several cases clear it between them.
        game::Objectives::AutoShowObjectiveDelegate.Subscribe(
            [this](game::ObjectiveID id) { autoShown_.insert(static_cast<int>(id)); });
        return autoShown_;
    }
    std::set<int> autoShown_;
};

TEST_F(ObjectiveMachine, ShowCompleteCollectPaysThePositiveRewardsOnce) {
    GameModel& model = Start();
    // Objective 27 can be completed from level 6 on; one level lower the completion below would be
    // refused.
    model.playerInfo().level = 6;
    game::ObjectiveInfo& revive = Info(model, 27);  // in the initial group
    ASSERT_EQ(revive.objectiveState, kUnlocked);
    // The rewards are overwritten so that the sums checked below do not depend on the shipped
    // table. The zero for diamonds is there to show that an empty reward raises no diamond event.
    revive.rewardCoin = 100;
    revive.rewardDiamond = 0;
    revive.rewardHeart = 2;
    revive.rewardXP = 10;
    std::vector<int> completed, collected;
    game::ObjectiveInfo::CompletedObjectiveDelegate.Subscribe([&](game::ObjectiveID id) { completed.push_back(static_cast<int>(id)); });
    game::ObjectiveInfo::CollectedObjectiveDelegate.Subscribe([&](game::ObjectiveID id) { collected.push_back(static_cast<int>(id)); });
    int diamondEvents = 0;
    GameModel::UpdateDiamondsDelegate.Subscribe([&](float) { ++diamondEvents; });
    // The balances are taken before the walk and compared as differences, because the started
    // model may already hold something.
    const float coins = model.playerInfo().coins;
    const int hearts = model.playerInfo().revives;
    const float xp = model.playerInfo().xp;
    const int done = model.playerInfo().objectivesCompleted;
    // Also a difference: objective 0 counts as collected from the start, so the number is not zero
    // here.
    const int collectedBefore = model.objectives.GetObjectiveCollectedCount();

    model.objectives.ShowObjective(O(27));
    EXPECT_EQ(revive.objectiveState, kShowing);
    model.objectives.CompleteObjective(O(27));
    EXPECT_EQ(revive.objectiveState, kCompleted);
    EXPECT_EQ(completed, std::vector<int>{27});
    EXPECT_EQ(model.playerInfo().objectivesCompleted, done + 1);
    EXPECT_EQ(model.objectives.GetObjectiveCompletedCount(), 1);

    model.objectives.CollectObjectiveReward(O(27));
    EXPECT_EQ(revive.objectiveState, kCollected);
    EXPECT_EQ(collected, std::vector<int>{27});
    EXPECT_FLOAT_EQ(model.playerInfo().coins, coins + 100.0f);
    EXPECT_EQ(model.playerInfo().revives, hearts + 2);
    EXPECT_FLOAT_EQ(model.playerInfo().xp, xp + 10.0f);
    EXPECT_EQ(diamondEvents, 0);  // a zero reward never takes the diamond path
    EXPECT_FLOAT_EQ(model.saveFile.coinsEarntType[static_cast<int>(game::IncomeType::Objective)], 100.0f);
    EXPECT_EQ(model.objectives.GetObjectiveCollectedCount(), collectedBefore + 1);

    // The capture begins after the first collection, so the one warning expected belongs to the
    // second. The second call must leave coins, hearts and the collected event as they were.
    engine::LogCapture log;
    model.objectives.CollectObjectiveReward(O(27));
    EXPECT_FLOAT_EQ(model.playerInfo().coins, coins + 100.0f);
    EXPECT_EQ(model.playerInfo().revives, hearts + 2);
    EXPECT_EQ(collected, std::vector<int>{27});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "already collected"), 1);
}

TEST_F(ObjectiveMachine, CompletionWaitsForTheObjectivesLevel) {
    GameModel& model = Start();
    // The same objective is tried on both sides of its level, and put back to showing each time.
    // At 5 the completion is refused with one warning and the state stays; at 6 it goes through
    // without a warning.
    for (const auto& [level, expected] : {std::pair{5, kShowing}, std::pair{6, kCompleted}}) {
        model.playerInfo().level = level;
        Set(model, 27, kShowing);
        engine::LogCapture log;
        model.objectives.CompleteObjective(O(27));
        EXPECT_EQ(State(model, 27), expected) << level;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), level < 6 ? 1 : 0) << level;
    }
}

TEST_F(ObjectiveMachine, OutOfOrderStepsWarnAndStillMove) {
    GameModel& model = Start();
    model.playerInfo().level = 10;
    engine::LogCapture log;
    // A wrong order is reported but not blocked. Objective 55 goes from locked straight to showing
    // and then from showing straight to collected, with one warning for either jump, which makes
    // the two counted below.
    model.objectives.ShowObjective(O(55));  // still locked
    EXPECT_EQ(State(model, 55), kShowing);
    model.objectives.CollectObjectiveReward(O(55));  // never completed
    EXPECT_EQ(State(model, 55), kCollected);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "LandmineTower"), 2);
    // The completers' form leaves an objective that is not showing alone, silently.
    Set(model, 33, kUnlocked);
    EXPECT_FALSE(model.objectives.CompleteObjectiveIfShowing(O(33)));
    EXPECT_EQ(State(model, 33), kUnlocked);
}

TEST_F(ObjectiveMachine, ShowingAReachedLevelObjectiveCompletesIt) {
    struct Case {
        int objective, level;
        ObjectiveState after;
    };
    // The rows come in pairs around a limit, which counts as reached when the level equals it: 75
    // stays showing at 59 and completes at 60, and the limits of 32, 42 and 77 are 15, 50 and 8.
    const Case cases[] = {{75, 59, kShowing}, {75, 60, kCompleted}, {32, 14, kShowing}, {32, 15, kCompleted},
                          {42, 49, kShowing}, {42, 50, kCompleted}, {77, 7, kShowing},  {77, 8, kCompleted}};
    GameModel& model = Start();
    std::set<int>& shown = RecordAutoShows();
    for (const Case& c : cases) {
        // Level and states are set before the call because ShowObjective itself compares the
        // level. Objective 78 starts locked in each row, so an unlock seen afterwards comes from
        // that row.
        model.playerInfo().level = c.level;
        Set(model, c.objective, kUnlocked);
        Set(model, 78, kLocked);
        shown.clear();
        model.objectives.ShowObjective(O(c.objective));
        EXPECT_EQ(State(model, c.objective), c.after) << c.objective << " at " << c.level;
        // Completing 77 has a follow-up: it unlocks 78 and raises the auto-show event for it. The
        // other three objectives complete without touching 78.
        const bool faceFollows = c.objective == 77 && c.after == kCompleted;
        EXPECT_EQ(State(model, 78), faceFollows ? kUnlocked : kLocked) << c.objective << " at " << c.level;
        EXPECT_EQ(shown.count(78), faceFollows ? 1u : 0u) << c.objective << " at " << c.level;
    }
}

TEST_F(ObjectiveMachine, TheNextObjectiveFollowsThePreferredKind) {
    GameModel& model = Start();
    // One list holds both kinds: stage objectives stand before this index and weapon objectives
    // from it on. Entry 3 is therefore a stage objective and entry split + 2 a weapon objective.
    const int split = model.catalogues.weaponObjectiveStartIndex;
    ASSERT_GT(split, 0);
    const std::vector<int>& order = model.catalogues.allObjectiveIDs;
    const int stageObjective = order[3];
    const int weaponObjective = order[static_cast<std::size_t>(split) + 2];
    // A fixed seed gives the same twenty draws in each run.
    engine::Random::InitState(7);
    for (int round = 0; round < 20; ++round) {
        // With all the others collected, the two objectives unlocked next are the sole candidates,
        // one of each kind, so the answer shows the preference alone.
        SetAll(model, kCollected);
        Set(model, stageObjective, kUnlocked);
        Set(model, weaponObjective, kUnlocked);
        // Looks ahead at the picker's draw: the generator's state is kept, one value is drawn, and
        // the state is put back, so the picker draws the same value again. A draw of 0.5 prefers
        // the stage objective, 0.9 the weapon one. This holds as long as the preference is the
        // first thing the picker draws.
        const engine::Random::State before = engine::Random::GetState();
        const bool preferStage = engine::Random::value() <= 0.7f;
        engine::Random::SetState(before);
        EXPECT_EQ(model.objectives.GetNextUnlockedObjective(), preferStage ? stageObjective : weaponObjective);
        EXPECT_EQ(model.objectives.preferStageObjective, preferStage);
    }
}

TEST_F(ObjectiveMachine, WithNothingUnlockedTheNextLockedOneIsUnlocked) {
    GameModel& model = Start();
    const int split = model.catalogues.weaponObjectiveStartIndex;
    const std::vector<int>& order = model.catalogues.allObjectiveIDs;
    engine::Random::InitState(3);
    for (int round = 0; round < 10; ++round) {
        // Every stage objective is past locked: a weapon objective comes whatever was preferred.
        SetAll(model, kCollected);
        for (std::size_t i = static_cast<std::size_t>(split); i < order.size(); ++i) Set(model, order[i], kLocked);
        // The answer is the first locked weapon objective in table order, and the call itself has
        // unlocked it. That makes the query a change of state, which is why the loop sets all
        // states again in each round.
        EXPECT_EQ(model.objectives.GetNextUnlockedObjective(), order[static_cast<std::size_t>(split)]);
        EXPECT_EQ(State(model, order[static_cast<std::size_t>(split)]), kUnlocked);
    }
    // Unlocked ones are offered before anything is unlocked.
    SetAll(model, kCollected);
    Set(model, order[1], kLocked);
    Set(model, order[static_cast<std::size_t>(split) + 1], kUnlocked);
    EXPECT_EQ(model.objectives.GetNextUnlockedObjective(), order[static_cast<std::size_t>(split) + 1]);
    EXPECT_EQ(State(model, order[1]), kLocked);
    // The last two rows are left to their level trigger; with nothing else left, none comes.
    SetAll(model, kCollected);
    // 76 and 77 are positions in the order, not objective ids. One is unlocked and the other
    // locked, so the test covers both ways the picker could find them: offering an unlocked
    // objective and unlocking a locked one. The result -1 means that there is none.
    Set(model, order[76], kUnlocked);
    Set(model, order[77], kLocked);
    EXPECT_EQ(model.objectives.GetNextUnlockedObjective(), -1);
    EXPECT_EQ(State(model, order[77]), kLocked);
}

TEST_F(ObjectiveMachine, TheLevelUnlocksItsObjectives) {
    struct Case {
        int level;
        // faceCollected tells whether 77 starts the case as collected; otherwise it starts locked.
        bool customBoss, faceCollected;
        std::set<int> unlocked, autoShown;
    };
    // Unlocking and the auto-show event are checked apart, since some objectives unlock without
    // it: at level 13 objective 32 is unlocked quietly, while 77, 49, 71 and 76 are raised too. 77
    // and 78 also depend on the custom boss. At level 8 with 77 collected, 78 is unlocked when
    // that boss is enabled and stays locked when it is not.
    const Case cases[] = {
        {7, true, false, {77}, {77}},
        {7, false, false, {}, {}},
        {8, true, true, {49, 78}, {49, 78}},
        {8, false, true, {49}, {49}},
        {13, true, false, {77, 49, 32, 71, 76}, {77, 49, 71, 76}},
        {50, false, false, {49, 32, 71, 76, 73, 74, 42, 75}, {49, 71, 76}},
    };
    // 77 is missing here because its starting state differs between the cases; it is set and read
    // on its own below.
    const int levelObjectives[] = {49, 78, 32, 71, 76, 73, 74, 42, 75};
    GameModel& model = Start();
    std::set<int>& shown = RecordAutoShows();
    for (const Case& c : cases) {
        model.playerInfo().level = c.level;
        model.serverVars().customBossEnabled = c.customBoss;
        for (const int id : levelObjectives) Set(model, id, kLocked);
        Set(model, 77, c.faceCollected ? kCollected : kLocked);
        // Cleared last before the call, so the set holds just the events of this case. The
        // callback keeps filling the same set through all cases.
        shown.clear();
        model.objectives.UnlockLvlObjective();
        std::set<int> unlocked;
        for (const int id : levelObjectives) {
            if (State(model, id) == kUnlocked) unlocked.insert(id);
        }
        if (State(model, 77) == kUnlocked) unlocked.insert(77);
        EXPECT_EQ(unlocked, c.unlocked) << "level " << c.level;
        EXPECT_EQ(shown, c.autoShown) << "level " << c.level;
    }
}

TEST_F(ObjectiveMachine, ReachedLevelObjectivesCompleteOnlyWhileShowingAndArmTheBonusRound) {
    GameModel& model = Start();
    // Gives the arming a boss to act on; its flag is the trace that the test reads.
    auto* boss = engine::GameObject::Create("Boss").AddComponent<game::BossScript>();
    int armed = 0;
    // Reads the flag and lowers it again, so a flag left over from an earlier call is not counted
    // twice. Several armings within one call would count as one.
    const auto countArming = [&] {
        if (boss->isFNArmed) ++armed;
        boss->isFNArmed = false;
    };
    for (const int level : {14, 15}) {
        model.playerInfo().level = level;
        Set(model, 76, kShowing);
        Set(model, 32, kShowing);
        Set(model, 73, kUnlocked);
        // At level 14 nothing completes and the flag stays down. At 15 both showing objectives, 76
        // and 32, complete and the flag is found raised once.
        model.objectives.CompleteLvlObjective();
        countArming();
        const ObjectiveState expected = level >= 15 ? kCompleted : kShowing;
        EXPECT_EQ(State(model, 76), expected) << level;
        EXPECT_EQ(State(model, 32), expected) << level;
        EXPECT_EQ(armed, level >= 15 ? 1 : 0) << level;
    }
    // Level 25 with no level objective left showing: 73 keeps its state and the count stays at 1,
    // so an objective that completed earlier does not arm again.
    model.playerInfo().level = 25;
    model.objectives.CompleteLvlObjective();  // 73 is not showing, 76 already completed
    countArming();
    EXPECT_EQ(State(model, 73), kUnlocked);
    EXPECT_EQ(armed, 1);
}

TEST_F(ObjectiveMachine, LevelObjectivesAreCheckedAfterStartAndEachLevelUp) {
    game::SaveFile record;
    record.saveCount = 1;
    record.level = 12;
    GameModel& model = Start(&record);
    EXPECT_EQ(State(model, 71), kLocked);
    // The level check does not belong to the start itself: 71 is still locked right after it at
    // level 12 and opens once the scene has run for a moment. 76 needs level 13 and stays locked.
    RunSeconds(0.2);
    EXPECT_EQ(State(model, 71), kUnlocked);
    EXPECT_EQ(State(model, 76), kLocked);
    // The XP total of the current level is enough for one level up. No time passes before the next
    // checks, so the unlock of 76 has to happen within the level up and not in a later frame.
    model.AddXP(model.playerInfo().GetCurrentXPTotal());  // to level 13
    ASSERT_EQ(model.playerInfo().level, 13);
    EXPECT_EQ(State(model, 76), kUnlocked);
}

TEST_F(ObjectiveMachine, ShowingKnockOutObjectivesCountKnockOuts) {
    GameModel& model = Start();
    model.playerInfo().level = 6;
    Set(model, 29, kShowing);
    // Starting at 7 puts the end at the third knock-out: 8 and 9 leave the objective showing, 10
    // completes it. Objective 39 is merely unlocked and serves as the counterpart that must not
    // count.
    Info(model, 29).objectiveCompleteCount = 7;
    Set(model, 39, kUnlocked);
    for (int kill = 1; kill <= 3; ++kill) {
        model.playerInfo().IncrementBossDieCount(game::BossID::Principal);
        EXPECT_EQ(State(model, 29), kill < 3 ? kShowing : kCompleted) << kill;
    }
    EXPECT_EQ(Info(model, 29).objectiveCompleteCount, 10);
    EXPECT_EQ(Info(model, 39).objectiveCompleteCount, 0);  // not showing: nothing counted
}

TEST_F(ObjectiveMachine, PurchasesUnlockAndCompleteTheirObjectives) {
    GameModel& model = Start();
    model.playerInfo().level = 6;
    // Checked first, because the unlock expected after the purchase would prove nothing if 55 were
    // already open.
    ASSERT_EQ(State(model, 55), kLocked);
    ASSERT_TRUE(model.BuyCoinWeapon(game::WeaponID::Landmine));
    EXPECT_EQ(State(model, 55), kUnlocked);
    // Put to showing by hand, the state from which a completion goes through without a warning.
    Set(model, 28, kShowing);
    ASSERT_TRUE(model.UpgradeWeapon(game::WeaponID::Landmine));
    EXPECT_EQ(State(model, 28), kCompleted);
}

TEST_F(ObjectiveMachine, StatesAndProgressComeBackAfterARestart) {
    {
        // This model lives in a block of its own, so its reference cannot be used by mistake after
        // the scene is closed.
        GameModel& model = Start();
        model.playerInfo().level = 6;
        Set(model, 29, kShowing);
        Info(model, 29).objectiveCompleteCount = 4;
        model.objectives.ShowObjective(O(27));
        model.objectives.CompleteObjective(O(27));
        Set(model, 55, kCollected);
        model.SaveToSaveFile();
        CloseScene();
    }
    // Started without a record, so slot 0 still holds what the first model saved. That this is no
    // new game shows that the save was found.
    GameModel& model = Start();
    EXPECT_FALSE(model.isNewGame());
    EXPECT_EQ(State(model, 29), kShowing);
    EXPECT_EQ(Info(model, 29).objectiveCompleteCount, 4);
    EXPECT_EQ(State(model, 27), kCompleted);
    EXPECT_EQ(State(model, 55), kCollected);
    EXPECT_EQ(State(model, 0), kCollected);
    EXPECT_EQ(State(model, 26), kUnlocked);  // the initial group
}

// --- the objective table read against a save ------------------------------------------------

/// A row: id, title, description, the four rewards and the boss face (other languages left out).
std::string Row(const std::string& id, const std::string& rewards = "100,0,0,25", const std::string& face = "") {
    // Puts the cells in the order of kHeader: Row("ReviveWithHeart") gives
    // "ReviveWithHeart,ReviveWithHeart title,ReviveWithHeart text,100,0,0,25," with an empty boss
    // face. The rewards are one text that brings its own commas, so it must hold four values or
    // the face moves to another column.
    return id + "," + id + " title," + id + " text," + rewards + "," + face + "\n";
}
const std::string kHeader = "objectiveID,title,description,coin,diamond,heart,xp,bossFace\n";

class ObjectiveTable : public StateFixture {
protected:
    // Without a value no objective table is served at all, which is a different case from a table
    // without rows.
    GameModel& Start(const std::optional<std::string>& objectives, const game::SaveFile* record = nullptr) {
        if (record != nullptr) WriteSlot(0, record->Serialise());
        table_ = objectives;
        std::map<std::string, std::string> tables;
        if (table_) tables["tables/objectives"] = *table_;
        UseTables(tables);
        return StartModel();
    }
    // Saving comes first, while the old model is still there. The new start gets no record, so it
    // reads what was just saved. References to the old model must not be used afterwards; tests go
    // through model_ instead.
    void Restart(const std::optional<std::string>& objectives) {
        model_->SaveToSaveFile();
        CloseScene();
        Start(objectives);
    }
    static const game::ObjectiveInfo* Find(GameModel& model, int id) { return model.catalogues.FindObjectiveInfo(id); }
    std::optional<std::string> table_;
};

TEST_F(ObjectiveTable, RecordsTakeTheirStateFromTheSaveById) {
    // German title of FirstKnockOut at the German title column (6 + 2 x 5).
    std::string german = "FirstKnockOut,First,Knock out.,100,0,0,25,Principal";
    // "Principal" stands in column 7, counted from 0. The eight commas lead on to column 15 and
    // the one before the title to 16, which leaves the German description in 17.
    for (int column = 8; column < 16; ++column) german += ",";
    german += ",Erster K.O.,Schlag ihn.\n";
    const std::string table = kHeader + Row("Placeholder", "0,0,0,0") + german + Row("ReviveWithHeart") +
                              Row("BuyWeaponPart", "0,5,0,0", "Nobody") + "WEAPON_OBJECTIVES,,,,,,,\n" +
                              Row("ChalkMarkOnBoss");
    game::SaveFile record;
    record.saveCount = 1;
    // Clears the ids a fresh record brings, so that the entries written below are the ones that
    // matter. The zeros left over name objective 0, which is collected whatever its entry says.
    record.objectiveIDs.assign(record.objectiveIDs.size(), 0);
    record.objectiveIDs[0] = 6;   // ChalkMarkOnBoss: completed, 5 counted
    record.objectiveIDs[1] = 26;  // FirstKnockOut: collected
    record.objectiveIDs[2] = 45;  // HypnotiseBoss: no row any more
    record.objectiveIDs[3] = 6;   // a later entry of the same id does not count
    // States are saved as numbers; the checks in these tests read 2 back as showing, 3 as
    // completed and 4 as collected.
    record.objectiveState[0] = 3;
    record.objectiveProgress[0] = 5;
    record.objectiveState[1] = 4;
    record.objectiveState[2] = 2;
    record.objectiveProgress[2] = 9;
    record.objectiveState[3] = 1;
    GameModel& model = Start(table, &record);

    EXPECT_EQ(model.catalogues.objectiveInfoDict.size(), 5u);
    // Four rows stand before the marker, so the weapon objectives begin at index 4. The marker
    // itself takes no place in the list and gets no record.
    EXPECT_EQ(model.catalogues.weaponObjectiveStartIndex, 4);
    // The list keeps 78 entries although the table has five rows; the ids of the rows come first,
    // in table order.
    ASSERT_EQ(model.catalogues.allObjectiveIDs.size(), 78u);
    EXPECT_EQ(std::vector<int>(model.catalogues.allObjectiveIDs.begin(), model.catalogues.allObjectiveIDs.begin() + 5),
              (std::vector<int>{0, 26, 27, 49, 6}));
    EXPECT_EQ(Find(model, 0)->objectiveState, kCollected);   // always, whatever the save says
    EXPECT_EQ(Find(model, 26)->objectiveState, kCollected);  // the initial group leaves it
    EXPECT_EQ(Find(model, 27)->objectiveState, kUnlocked);   // new, then unlocked as initial
    EXPECT_EQ(Find(model, 49)->objectiveState, kLocked);
    EXPECT_EQ(Find(model, 49)->bossFace, -1);
    EXPECT_EQ(Find(model, 26)->bossFace, 0);
    EXPECT_EQ(Find(model, 6)->objectiveState, kCompleted);
    EXPECT_EQ(Find(model, 6)->objectiveCompleteCount, 5);
    EXPECT_EQ(Find(model, 49)->rewardDiamond, 5);

    // Changed after the table was read: the title is picked when it is asked for, so the same
    // record now answers in German.
    GameModel::language = game::Language::German;
    EXPECT_EQ(Find(model, 26)->GetObjectiveTitle(), "Erster K.O.");
    EXPECT_EQ(Find(model, 27)->GetObjectiveTitle(), "ReviveWithHeart title");  // no German: English

    // The save keeps the row-less objective's progress for a table that has it again.
    const game::SaveFile& saved = model.SaveToSaveFile();
    ASSERT_EQ(saved.objectiveIDs.size(), 78u);
    EXPECT_EQ(std::vector<int>(saved.objectiveIDs.begin(), saved.objectiveIDs.begin() + 5), (std::vector<int>{0, 26, 27, 49, 6}));
    // Searched by id because the place of this entry is not part of the rule. State and progress
    // lie in lists of their own and are read at the index found.
    const auto kept = std::find(saved.objectiveIDs.begin(), saved.objectiveIDs.end(), 45);
    ASSERT_NE(kept, saved.objectiveIDs.end());
    EXPECT_EQ(saved.objectiveState[static_cast<std::size_t>(kept - saved.objectiveIDs.begin())], 2);
    EXPECT_EQ(saved.objectiveProgress[static_cast<std::size_t>(kept - saved.objectiveIDs.begin())], 9);
}

TEST_F(ObjectiveTable, BadRowsAreSkippedWithoutLosingTheirSavedProgress) {
    const std::string good = kHeader + Row("Placeholder", "0,0,0,0") + Row("FirstKnockOut") + Row("ReviveWithHeart") +
                             "WEAPON_OBJECTIVES\n" + Row("ChalkMarkOnBoss");
    game::SaveFile record;
    record.saveCount = 1;
    record.objectiveIDs[1] = 26;
    record.objectiveState[1] = 4;
    record.objectiveIDs[2] = 6;
    record.objectiveState[2] = 2;
    record.objectiveProgress[2] = 3;

    // The marker first, a reward that is no number, an unknown id, a repeated id, CRLF ends.
    const std::string bad = kHeader + "WEAPON_OBJECTIVES\r\n" + Row("Placeholder", "0,0,0,0") +
                            "FirstKnockOut,First,Knock.,lots,0,0,25,\r\n" + Row("NotAnObjective") +
                            "ReviveWithHeart,Revive,Revive him.,100,0,0,25,Principal\r\n" + Row("ReviveWithHeart", "1,1,1,1");
    engine::LogCapture log;
    GameModel& model = Start(bad, &record);
    EXPECT_EQ(model.catalogues.weaponObjectiveStartIndex, 0);
    EXPECT_EQ(Find(model, 26), nullptr);
    EXPECT_EQ(Find(model, 6), nullptr);
    ASSERT_NE(Find(model, 27), nullptr);
    EXPECT_EQ(Find(model, 27)->rewardCoin, 100);  // the first row of the id
    EXPECT_EQ(Find(model, 27)->bossFace, 0);      // the carriage return is gone
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "lots"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "NotAnObjective"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "twice"), 1);

    Restart(std::nullopt);  // a missing table saves nothing over the objectives
    EXPECT_TRUE(model_->catalogues.objectiveInfoDict.empty());
    // By now two models without rows for 26 and 6 have saved over the slot. Their states can come
    // back here only if both saves carried the entries along.
    Restart(good);
    EXPECT_EQ(Find(*model_, 26)->objectiveState, kCollected);
    EXPECT_EQ(Find(*model_, 6)->objectiveState, kShowing);
    EXPECT_EQ(Find(*model_, 6)->objectiveCompleteCount, 3);
}

}  // namespace
