// The idle chooser and its gates, the short reactions (face, voice, lock and its release), the
// face revert and repeat level, chewing, hops and the stand-up force.

#include <map>

#include "tests/boss/BossFixture.h"

#include "game/toolkit/OrloConst.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteCollection.h"

namespace game::testing {
namespace {

// Calls a boss's reactions directly and checks the face, the sounds, the isPlayingAction lock and
// the idle timer they leave behind. Most tests take their boss from QuietBoss, which also empties
// the list of played sounds, then read the state at once or let simulated time run until the
// reaction should have ended. Loops that need a new boss for each case deactivate the last one
// before making the next. idleActionCount is static and so shared by bosses, which is why tests
// compare it with a value taken beforehand.
class BossReactions : public BossScene {
protected:
    /// A standing boss whose greeting is stopped, so only the reaction under test shows a face.
    BossScript& QuietBoss() {
        BossScript& boss = MakeBoss();
        // The greeting is stopped before the Step that would let it run on; its face or voice
        // could otherwise land in the middle of a check.
        boss.StopCoroutine("SayRandomBossTextStartUpSoon");
        Step();
        // Clearing comes after the step, so sounds from the setup and from that frame do not
        // count. The exact sound counts in the tests rely on this empty start.
        engine::Audio::Silent()->ClearPlayed();
        return boss;
    }
    static std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& sound : engine::Audio::Played()) names.push_back(sound.clip);
        return names;
    }
};

// Which row of the chooser ran, told by where the idle timer ends (idle time 5 s, timer at 0).
std::string RowFromTimer(const BossScript& boss) {
    // The timer values of the rows lie at least 0.5 apart, so the tolerance of 1e-3 absorbs
    // rounding without ever matching two rows.
    const float t = boss.idleTimer;
    if (std::abs(t - 9.0f) < 1e-3f) return "jump";
    if (std::abs(t - 9.5f) < 1e-3f) return "dance1";
    if (std::abs(t - 12.0f) < 1e-3f) return "dance2";
    if (std::abs(t - 15.0f) < 1e-3f) return "dance3";
    if (std::abs(t - 7.0f) < 1e-3f) return "hands";  // waving, flying, flapping
    if (std::abs(t - 2.0f) < 1e-3f) return "short";
    // An unexpected end value becomes a key of its own, such as "other 5.000000", which makes the
    // caller's check on the number of rows fail.
    return "other " + std::to_string(t);
}

TEST_F(BossReactions, IdleChooserFollowsItsTableOverSeededDraws) {
    BossScript& boss = QuietBoss();
    std::map<std::string, int> rows;
    constexpr int kDraws = 3000;
    const int countedBefore = BossScript::idleActionCount;
    for (int i = 0; i < kDraws; ++i) {
        // Lock and timer are put back by hand before each draw: a chosen action may leave the lock
        // set, and RowFromTimer reads the end value as counted from 0.
        boss.isPlayingAction = false;
        boss.idleTimer = 0.0f;
        boss.PlayNextRandomAction();
        ++rows[RowFromTimer(boss)];
    }
    // Asking for a row that never came up adds it with count 0. The size check below therefore
    // catches extra rows, while a missing one fails its share check, as 0 lies outside 0.03 ±
    // 0.01.
    const auto share = [&](const char* row) { return static_cast<double>(rows[row]) / kDraws; };
    // Over 3000 draws, 0.60 ± 0.03 allows 1710 to 1890 hits and 0.03 ± 0.01 allows 60 to 120. The
    // expected shares add up to 1.00, so the row that does nothing also ends at one of the named
    // timer values.
    EXPECT_NEAR(share("jump"), 0.60, 0.03);
    EXPECT_NEAR(share("dance1"), 0.03, 0.01);
    EXPECT_NEAR(share("dance2"), 0.03, 0.01);
    EXPECT_NEAR(share("dance3"), 0.03, 0.01);
    EXPECT_NEAR(share("hands"), 0.06, 0.015);
    EXPECT_NEAR(share("short"), 0.25, 0.03);
    EXPECT_EQ(rows.size(), 6u) << "a row left the idle timer somewhere unexpected";
    // The last row (16 %) does nothing and is not counted as an idle action.
    EXPECT_NEAR(static_cast<double>(BossScript::idleActionCount - countedBefore) / kDraws, 0.84, 0.03);
}

TEST_F(BossReactions, IdleChooserWaitsWhileBusyKnockedOutPlayingOrCovered) {
    PlayScene& play = AddPlayScene();
    struct Gate {
        const char* name;
        std::function<void(BossScript&)> close;
    };
    // Each case closes one gate on a new boss and leaves the others open, so a failure points at
    // that gate. The last one belongs to the scene rather than the boss, hence the captured play.
    const Gate gates[] = {
        {"busy", [](BossScript& b) { b.isBusy = true; }},
        {"knocked out", [](BossScript& b) { b.bossState = BossState::KnockedOut; }},
        {"recovering", [](BossScript& b) { b.bossState = BossState::Recovering; }},
        {"playing", [](BossScript& b) { b.isPlayingAction = true; }},
        {"covered", [&play](BossScript&) { play.isPlaySceneCovered = true; }},
    };
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.name);
        // The cover outlasts the boss it was set for, so it is lifted before each case; this keeps
        // the cases independent of their order.
        play.isPlaySceneCovered = false;
        BossScript& boss = QuietBoss();
        gate.close(boss);
        boss.idleTimer = 0.0f;
        const int before = BossScript::idleActionCount;
        boss.PlayNextRandomAction();
        EXPECT_EQ(boss.idleTimer, 0.0f);  // tried again next frame
        EXPECT_EQ(BossScript::idleActionCount, before);
        // A boss left active could pick an action of its own and raise the shared counter during
        // the stepping loop at the end.
        boss.gameObject().SetActive(false);
    }
    // Once the cover goes, the very next frame picks an action (the timer is still at 0).
    play.isPlaySceneCovered = false;
    BossScript& boss = QuietBoss();
    boss.idleTimer = 0.0f;
    const int before = BossScript::idleActionCount;
    // Several frames are allowed because a draw may hit the row that is not counted. At 16 % a
    // draw, ten such misses in a row have a chance of about 1 in 90 million.
    for (int i = 0; i < 10 && BossScript::idleActionCount == before; ++i) {
        boss.isPlayingAction = false;
        boss.idleTimer = 0.0f;
        Step();
    }
    EXPECT_GT(BossScript::idleActionCount, before);
    EXPECT_GT(boss.idleTimer, 0.0f);
}

TEST_F(BossReactions, AnIdleBossActsAgainAndAgainAndStaysWhole) {
    AddFloor();
    BossScript& boss = MakeBoss(200.0f, {0.0f, -0.2f, -0.5f});
    const int before = BossScript::idleActionCount;
    StepSeconds(90.0f);
    // Eight actions in 90 s is one every 11.25 s on average, which leaves room above the 9 s that
    // the most frequent row puts on the timer.
    EXPECT_GE(BossScript::idleActionCount - before, 8);
    EXPECT_EQ(boss.bossState, BossState::Alive);
    for (const auto& part : boss.bodyParts) {
        const float apart = (part->transform().position() - boss.body->transform().position()).magnitude();
        // The rig test measures 0.335 between head and body at full size, so 0.6 leaves room for
        // swinging but not for a part that has come off.
        EXPECT_LT(apart, 0.6f) << part->gameObject().name();
    }
}

// One row of the table below: the call to make and what it should show. An empty voices list means
// that no sound may play, not that any sound will do.
struct ShortReaction {
    const char* name;
    std::function<void(BossScript&)> play;
    BossExpression face;
    std::vector<std::string> voices;  // one of these plays; cartoon variants where they exist (the default)
    bool locks;
    float time;  // the face's time; after it the face reverts and the lock is free
};

TEST_F(BossReactions, ShortReactionsShowTheirFaceVoiceAndRelease) {
    const ShortReaction reactions[] = {
        {"puking", [](BossScript& b) { b.PlayPukingAction(); }, BossExpression::Sick, {"PukeToon"}, true, 2.0f},
        {"dizzy", [](BossScript& b) { b.PlayDizzyAction(); }, BossExpression::Dizzy, {"Dizzy"}, true, 2.8f},
        {"laugh 0", [](BossScript& b) { b.PlayLaughShort0Action(); }, BossExpression::Laughing, {"LaughShort0"}, true,
         0.5f},
        {"laugh 1", [](BossScript& b) { b.PlayLaughShort1Action(); }, BossExpression::Laughing, {"LaughShort1"}, true,
         0.5f},
        {"long laugh", [](BossScript& b) { b.PlayLaughLongAction(); }, BossExpression::Laughing, {"LaughLong"}, true,
         1.0f},
        {"surprise", [](BossScript& b) { b.PlaySurpriseAction(); }, BossExpression::Surprised, {"Surprise"}, true, 0.9f},
        {"cry", [](BossScript& b) { b.PlayBossCryAction(); }, BossExpression::Sick, {}, true, 2.0f},
        {"dazzled", [](BossScript& b) { b.PlayDazzledAction(); }, BossExpression::Dazzled, {"LaughShort0"}, false, 2.0f},
        {"hmm", [](BossScript& b) { b.PlayHmmAction(); }, BossExpression::Hmm, {}, false, 1.0f},
        {"dumb", [](BossScript& b) { b.PlayDumbAction(); }, BossExpression::Dumb, {"Dumb"}, false, 1.2f},
        {"whacked", [](BossScript& b) { b.PlayWhackedAction(); }, BossExpression::Whacked, {"Whacked"}, false, 1.2f},
        {"cash", [](BossScript& b) { b.PlayNeedCashAction(); }, BossExpression::Laughing, {"LaughShort1"}, false, 0.3f},
        {"possessed", [](BossScript& b) { b.PlayPossessedAction(); }, BossExpression::Possessed, {"Possessed", "Whacked"},
         true, 2.0f},
        {"ouch", [](BossScript& b) { b.PlayOuchAction(); }, BossExpression::Pain,
         {"Ouch0Toon", "Ouch1Toon", "Ouch2Toon", "Ouch3Toon"}, true, 0.5f},
    };
    for (const ShortReaction& r : reactions) {
        SCOPED_TRACE(r.name);
        BossScript& boss = QuietBoss();
        r.play(boss);
        EXPECT_EQ(boss.currentExpression, r.face);
        EXPECT_EQ(boss.isPlayingAction, r.locks);
        // The names are copied before time moves on, so sounds made during the wait are not held
        // against the reaction.
        const std::vector<std::string> played = Played();
        ASSERT_EQ(played.size(), r.voices.empty() ? 0u : 1u);
        if (!played.empty()) {
            EXPECT_NE(std::find(r.voices.begin(), r.voices.end(), played[0]), r.voices.end()) << played[0];
        }
        // The revert is checked from both sides: the 0.3 s cash face must still show after 0.2 s
        // and be gone after 0.4 s.
        StepSeconds(r.time - 0.1f);
        EXPECT_EQ(boss.currentExpression, r.face) << "reverted too early";
        StepSeconds(0.2f);
        EXPECT_EQ(boss.currentExpression, BossExpression::Normal);
        EXPECT_FALSE(boss.isPlayingAction);
        boss.gameObject().SetActive(false);
    }
}

TEST_F(BossReactions, EveryFaceHasArtOnEveryBoss) {
    for (const auto& boss : engine::EnumMembers<BossID>()) {
        const auto sprites = engine::Resources::Load<engine::SpriteCollection>("sprites/Boss_" + std::string(boss.name));
        ASSERT_TRUE(sprites) << boss.name;
        for (const auto& face : engine::EnumMembers<BossExpression>()) {
            // The sprite name comes from the head's own mapping at level 0, and id 0 counts as not
            // found. A new face or boss in the enums is picked up here without a change to the
            // test.
            EXPECT_NE(sprites->GetSpriteIdByName(BodyPartHead::GetExpressionByLevel(face.value, 0)), 0)
                << boss.name << " has no " << face.name << " face";
        }
    }
}

TEST_F(BossReactions, GuardsRefuseWhilePlayingOrBusy) {
    BossScript& boss = QuietBoss();
    boss.PlayLaughShort0Action();
    boss.PlayOuchAction();  // the action guard: the laugh keeps its face
    EXPECT_EQ(boss.currentExpression, BossExpression::Laughing);
    boss.PlayDazzledAction();  // the pose guard ignores the lock
    EXPECT_EQ(boss.currentExpression, BossExpression::Dazzled);
    // Each call refused from here on asks for a face other than the dazzled one, so a guard that
    // let it through would be seen.
    boss.isBusy = true;
    boss.PlayDumbAction();
    EXPECT_EQ(boss.currentExpression, BossExpression::Dazzled);
    boss.isBusy = false;
    boss.bossState = BossState::KnockedOut;
    boss.PlaySurpriseAction();
    EXPECT_EQ(boss.currentExpression, BossExpression::Dazzled);
    // The dazzled face lasts 2 s, so 2.1 s passes its end. The revert goes by the boss's state at
    // that moment, not by the state when the face was set.
    StepSeconds(2.1f);
    EXPECT_EQ(boss.currentExpression, BossExpression::KnockedOut);  // the revert of a knocked-out boss
}

TEST_F(BossReactions, TimedFacesRevertOnceAndRepeatsKeepLevelZero) {
    BossScript& boss = QuietBoss();
    boss.PlayLaughLongAction();  // 1 s, locked
    boss.SetBossExpression(BossExpression::Surprised);  // not forced: refused while locked
    EXPECT_EQ(boss.currentExpression, BossExpression::Laughing);
    boss.SetBossExpression(BossExpression::Surprised, true, 0.3f);  // replaces the laugh's revert
    // After 0.4 s the forced face's 0.3 s are over but the laugh's 1 s is not, so a free lock here
    // shows that the shorter revert also took over the release.
    StepSeconds(0.4f);
    EXPECT_EQ(boss.currentExpression, BossExpression::Normal);
    EXPECT_FALSE(boss.isPlayingAction);
    boss.SetBossExpression(BossExpression::Hmm, true);
    const int level = boss.expressionLevel;
    boss.SetBossExpression(BossExpression::Hmm, true);  // the same face again: the head shows level 0 still
    EXPECT_EQ(boss.expressionLevel, level);
}

TEST_F(BossReactions, ChewingReleasesTheLockWhateverTheBites) {
    for (const int bites : {0, 1, 2, 3}) {
        SCOPED_TRACE(bites);
        BossScript& boss = QuietBoss();
        boss.PlayChewingAction(bites);
        EXPECT_EQ(boss.isPlayingAction, bites > 0);
        // A bite takes 0.4 s, so three bites wait 1.3 s; with no bites 0.1 s is enough, as the
        // lock was never taken.
        StepSeconds(0.4f * static_cast<float>(bites) + 0.1f);
        EXPECT_FALSE(boss.isPlayingAction);
        EXPECT_EQ(boss.currentExpression, BossExpression::Normal);
        int chews = 0;
        for (const std::string& clip : Played()) chews += clip == "Chew";
        // The sound is capped at two chews: 0, 1, 2 and 3 bites give 0, 1, 2 and 2 sounds.
        EXPECT_EQ(chews, std::min(bites, 2));
        boss.gameObject().SetActive(false);
    }
}

TEST_F(BossReactions, ChewingFreesTheNextReactionDuringTheLastBite) {
    BossScript& boss = QuietBoss();
    boss.PlayChewingAction(3);
    // 0.5 s falls within the second bite, which runs from 0.4 to 0.8 s. The further 0.35 s below
    // ends at 0.85 s, early in the third bite and well before chewing would end at 1.2 s.
    StepSeconds(0.5f);
    EXPECT_TRUE(boss.isPlayingAction);
    StepSeconds(0.35f);  // the second bite is over: the third may be interrupted
    EXPECT_FALSE(boss.isPlayingAction);
    boss.PlaySurpriseAction();
    EXPECT_EQ(boss.currentExpression, BossExpression::Surprised);
}

TEST_F(BossReactions, ChewingThroughAKnockOutSkipsTheRestAndShowsTheKnockedOutFace) {
    BossScript& boss = QuietBoss();
    boss.PlayChewingAction(3);
    // The state is written directly instead of through KillBoss, so the face seen after the first
    // bite comes from the chewing and not from a knock-out routine.
    boss.bossState = BossState::KnockedOut;
    StepSeconds(0.5f);
    EXPECT_EQ(boss.currentExpression, BossExpression::KnockedOut);
    EXPECT_TRUE(boss.isPlayingAction);  // held until the next timed face reverts
}

TEST_F(BossReactions, HopsLockUntilTheyLand) {
    BossScript& boss = QuietBoss();
    std::vector<BodyPart*> landed;
    boss.onHoppingLanded.Subscribe([&](BodyPart* part) { landed.push_back(part); });
    boss.PlayHopAction({0.0f, 300.0f, 0.0f});
    EXPECT_TRUE(boss.isHopping);
    const float idle = boss.idleTimer;
    // An accepted hop sets the timer to idleTime. Moving it to 1 makes a second accepted hop
    // visible, while a refused one leaves the 1 alone.
    boss.idleTimer = 1.0f;
    boss.PlayHopAction({0.0f, 300.0f, 0.0f});  // refused: still in the air
    EXPECT_EQ(boss.idleTimer, 1.0f);
    EXPECT_EQ(idle, boss.idleTime);
    // The landing is reported by hand, with no steps run, so the release of the hop and of the
    // lock depends on this call alone.
    boss.HoppingLanded(boss.leftFoot.Get());
    EXPECT_FALSE(boss.isHopping);
    EXPECT_FALSE(boss.isPlayingAction);
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(landed[0], boss.leftFoot.Get());
}

TEST_F(BossReactions, HypnosisLoosensTheLimbsForItsTimeAndCountsTheObjectiveEvenWhenRefused) {
    const auto hypnotised = static_cast<ObjectiveID>(45);
    model_->playerInfo().level = OrloConst::objectivesUnlockLevel;
    model_->objectives.UnlockObjectiveIfLocked(hypnotised);
    model_->objectives.ShowObjective(hypnotised);
    BossScript& boss = QuietBoss();
    boss.isBusy = true;
    boss.PlayHypnotisedAction(1.0f);
    // The busy boss refuses the reaction, yet the objective is already completed by the same call.
    // The second call, with the boss free, then tests the reaction itself.
    EXPECT_NE(boss.currentExpression, BossExpression::Dizzy);
    EXPECT_EQ(model_->objectives.GetObjectiveState(hypnotised), ObjectiveState::Completed);
    boss.isBusy = false;
    boss.PlayHypnotisedAction(1.0f);
    auto* joint = boss.leftHand->GetComponent<engine::ConfigurableJoint>();
    EXPECT_FLOAT_EQ(joint->angularZLimit().limit, BossScript::kLooseHandLimit);
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(joint->angularZLimit().limit, BossScript::kTightHandLimit);
}

TEST_F(BossReactions, SandInTheEyesEitherRubsOrCries) {
    std::map<BossExpression, int> faces;
    // Which of the two comes is left to chance, so both are looked for over many rounds. If they
    // were equally likely, 20 rounds would miss one about once in 500,000 runs.
    for (int i = 0; i < 20; ++i) {
        BossScript& boss = QuietBoss();
        boss.PlaySandInEyesAction();
        // 100 s lies far beyond the 2.1 s wait, so no idle action can take the lock or change the
        // face before the checks.
        boss.idleTimer = 100.0f;  // a cry shortens the wait for the next idle action
        ++faces[boss.currentExpression];
        EXPECT_TRUE(boss.isPlayingAction);
        StepSeconds(2.1f);
        EXPECT_FALSE(boss.isPlayingAction);
        EXPECT_EQ(boss.currentExpression, BossExpression::Normal);
        boss.gameObject().SetActive(false);
    }
    EXPECT_GT(faces[BossExpression::KnockedOut], 0);  // eyes shut for a second
    EXPECT_GT(faces[BossExpression::Sick], 0);        // or a cry
}

TEST_F(BossReactions, ReviveSoundsEvenWhenTheSparkleIsRefused) {
    BossScript& boss = QuietBoss();
    boss.isPlayingAction = true;
    boss.idleTimer = 1.0f;
    boss.PlayReviveAction();
    EXPECT_EQ(Played(), std::vector<std::string>{"Revive"});
    // The untouched timer is the sign that the action itself was refused, although its sound
    // played.
    EXPECT_EQ(boss.idleTimer, 1.0f);
}

}  // namespace
}  // namespace game::testing
