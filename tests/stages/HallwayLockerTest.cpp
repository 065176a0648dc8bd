// The hallway's lockers: made by their spots, locked until tapped, swung by the boss's bumps,
// filled at their first opening, hiding the key and the bell, the nerd's locker and its boom.
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/stages/StageKit.h"
#include "game/stages/hallway/HallwayGenerateLockerScript.h"
#include "game/ui/MapStageActions.h"
#include "tests/stages/HallwayFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Drives lockers through Locked, Shut and Open and checks the door, the contents and the hidden
// items at each step. SetUp spawns a hallway, the fixture's helpers pick a locker by its role, and
// a tap, a drag, a bump or a direct call to Open or Close moves it on. Checks after a swing wait
// on StepSeconds, because a door blocks further moves while it is animating. The nerd's locker,
// the locker list and nerdIsOut are static, so tests that need a fresh start spawn again and set
// the flags afterwards.
class HallwayLocker : public HallwayFixture {
protected:
    void SetUp() override {
        HallwayFixture::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // stage.
        ASSERT_TRUE(SpawnHallway());
    }
};

TEST_F(HallwayLocker, TheHallwayEntersFromTheMapWithFourteenLockersTheKeyAndTheBellHidden) {
    EXPECT_TRUE(MapStageActions::HasStageScene(StageID::Hallway));
    EXPECT_EQ(play_scene_->GetCurrentStageID(), engine::ToInt(StageID::Hallway));
    const auto lockers = Lockers();
    ASSERT_EQ(lockers.size(), 14u);
    EXPECT_EQ(HallwayLockerScript::allLockers.size(), 14u);
    ASSERT_NE(NerdLocker(), nullptr);
    EXPECT_TRUE(NerdLocker()->holdsNerd);
    EXPECT_TRUE(NerdLocker()->nerdFigure) << "his picture is on his door";
    EXPECT_EQ(NerdLocker()->lockerDoor->GetComponentsInChildren<engine::SpriteRenderer>().size(), 2u)
        << "one picture of the nerd, though the spot and the locker both mark it";
    ASSERT_NE(HidingKey(), nullptr);
    EXPECT_NE(HidingKey(), NerdLocker()) << "the key never hides behind the lock it opens";
    ASSERT_NE(HidingBell(), nullptr);
    EXPECT_EQ(HidingKey()->hiddenKey->GetComponent<HallwayKeyScript>()->dragToObject.Get(), NerdLocker());
    // Hidden items wait at the parking point, not inside the locker; opening the door is what
    // brings them in.
    EXPECT_EQ(HidingKey()->hiddenKey->transform().position(), stages::kParkingPoint);
    EXPECT_EQ(HidingBell()->hiddenBell->transform().position(), stages::kParkingPoint);
    for (auto* locker : lockers) {
        EXPECT_EQ(locker->state, LockerState::Locked);
        EXPECT_TRUE(locker->boomWeapon && locker->nerdPrefab && locker->lockerDoor && locker->contentAnchor4);
    }
}

TEST_F(HallwayLocker, ATapUnlocksAndSetsTheDoorAjarButTheNerdsNeedsTheKeyUntilHeHasBeenSentAway) {
    HallwayLockerScript& plain = *Plain();
    Tap(plain);
    EXPECT_EQ(plain.state, LockerState::Shut);
    EXPECT_TRUE(plain.isAnimating);
    EXPECT_FALSE(plain.isClickable);
    const auto* box = plain.GetComponent<engine::BoxCollider>();
    EXPECT_EQ(box->size, HallwayLockerScript::kUnlockedSize);
    StepSeconds(0.95f);
    // The two waits bracket the end at 0.7 + 0.3 = 1.0 s: still blocked at 0.95 s, free at 1.05 s.
    EXPECT_TRUE(plain.isAnimating) << "0.7 s of turning and 0.3 s after";
    StepSeconds(0.1f);
    EXPECT_FALSE(plain.isAnimating);
    // Euler angles read back within 0..360, so a door turned by minus the ajar angle shows as 360
    // minus it; a turn of -10 would read 350.
    EXPECT_NEAR(plain.lockerDoor->transform().localEulerAngles().y, 360.0f - HallwayLockerScript::ajarAngle, 0.5f);

    HallwayLockerScript& nerds = *NerdLocker();
    Tap(nerds);
    EXPECT_EQ(nerds.state, LockerState::Locked) << "a tap on the nerd's locker does nothing";
    // The Ref turns empty once the key is destroyed, so testing it as a bool tells whether the key
    // still exists.
    engine::Ref<HallwayKeyScript> key = HidingKey()->hiddenKey->GetComponent<HallwayKeyScript>();
    Drag(*key, &plain.gameObject());
    EXPECT_TRUE(key) << "a drop on another locker leaves the key";
    Drag(*key, &nerds.gameObject());
    EXPECT_EQ(nerds.state, LockerState::Shut);
    Step();
    EXPECT_FALSE(key) << "used up";

    // Once he has been sent away in an earlier visit, no key hides and a tap opens his locker.
    SetSaved(hallway::kNerdSlot, 1);
    // Where the key hides is settled while the hallway starts up, so the saved value has to be set
    // before this spawn.
    ASSERT_TRUE(SpawnHallway());
    EXPECT_EQ(HidingKey(), nullptr);
    Tap(*NerdLocker());
    EXPECT_EQ(NerdLocker()->state, LockerState::Shut);
}

TEST_F(HallwayLocker, BumpsOpenMovingRightAndShutMovingLeftFasterAtHigherSpeeds) {
    // The values fit a line from 0.4 s at speed 4.5 down to 0.06 s at 7, which is 0.34 / 2.5 =
    // 0.136 s per unit: 4.6 gives 0.4 - 0.0136 = 0.3864. Above 7 the time stays at 0.06.
    EXPECT_NEAR(HallwayLockerScript::SwingTime(4.6f), 0.3864f, 1e-3f);
    EXPECT_NEAR(HallwayLockerScript::SwingTime(7.0f), 0.06f, 1e-5f);
    EXPECT_NEAR(HallwayLockerScript::SwingTime(20.0f), 0.06f, 1e-5f);
    struct Case {
        const char* what;
        LockerState before;
        bool animating;
        Vector3 velocity;
        LockerState after;
    };
    for (const Case c : {
             Case{"at 4.5 nothing moves", LockerState::Shut, false, {4.5f, 0, 0}, LockerState::Shut},
             Case{"4.6 rightwards opens", LockerState::Shut, false, {4.6f, 0, 0}, LockerState::Open},
             Case{"4.6 leftwards shuts", LockerState::Open, false, {-4.6f, 0, 0}, LockerState::Shut},
             Case{"straight down counts as rightwards", LockerState::Shut, false, {0, -7, 0}, LockerState::Open},
             Case{"a locked locker stays locked", LockerState::Locked, false, {7, 0, 0}, LockerState::Locked},
             Case{"leftwards on an ajar one does nothing", LockerState::Shut, false, {-7, 0, 0}, LockerState::Shut},
             Case{"rightwards on an open one does nothing", LockerState::Open, false, {7, 0, 0}, LockerState::Open},
             Case{"a turning door refuses", LockerState::Shut, true, {7, 0, 0}, LockerState::Shut},
         }) {
        SCOPED_TRACE(c.what);
        // Each case gets its own hallway, so a door moved by one case cannot affect the next.
        ASSERT_TRUE(SpawnHallway());
        HallwayLockerScript& locker = *Plain();
        if (c.before != LockerState::Locked) UnlockAndSettle(locker);
        if (c.before == LockerState::Open) OpenAndSettle(locker);
        ASSERT_EQ(locker.state, c.before);
        // The flag is set by hand, so the refusal of a turning door is tested without having to
        // hit the middle of a real swing.
        locker.isAnimating = c.animating;
        Bump(locker, c.velocity);
        EXPECT_EQ(locker.state, c.after);
    }
    // The swing's time: shut by a bump at 4.6, the door turns for 0.39 s and blocks 0.3 s more.
    ASSERT_TRUE(SpawnHallway());
    HallwayLockerScript& locker = *Plain();
    OpenAndSettle(locker);
    Bump(locker, {-4.6f, 0, 0});
    // The swing takes about 0.386 s, so the door is still turning at 0.36 s and at rest by 0.41 s.
    // The block ends near 0.686 s, which the last wait passes at 0.71 s.
    StepSeconds(0.36f);
    EXPECT_GT(std::abs(locker.lockerDoor->transform().localEulerAngles().y - (360.0f - HallwayLockerScript::ajarAngle)), 1.0f);
    StepSeconds(0.05f);
    // Shutting brings the door back to its ajar angle, not to zero: an unlocked locker never looks
    // locked again here.
    EXPECT_NEAR(locker.lockerDoor->transform().localEulerAngles().y, 360.0f - HallwayLockerScript::ajarAngle, 0.5f);
    EXPECT_TRUE(locker.isAnimating);
    StepSeconds(0.3f);
    EXPECT_FALSE(locker.isAnimating);
}

TEST_F(HallwayLocker, ContentsComeAtTheFirstOpeningOnlyAndSlotThreeStaysEmptyWhereAnItemHides) {
    // The chances must be raised before a locker is opened, since its slots are drawn at the first
    // opening.
    for (auto* locker : Lockers()) {
        locker->contentChance1 = locker->contentChance2 = locker->contentChance3 = locker->contentChance4 = 1.0f;
    }
    HallwayLockerScript& plain = *Plain();
    // The locker already has children such as its door, so the contents are counted as a
    // difference.
    const std::size_t before = plain.transform().childCount();
    OpenAndSettle(plain);
    EXPECT_EQ(plain.transform().childCount(), before + 4) << "every slot filled at a chance of 1";
    EXPECT_TRUE(plain.hasSecondContent);
    plain.Close(0.1f);
    StepSeconds(0.5f);
    plain.Open(0.1f);
    StepSeconds(0.5f);
    EXPECT_EQ(plain.transform().childCount(), before + 4) << "a second opening adds nothing";

    HallwayLockerScript& hiding = *HidingBell();
    const std::size_t held = hiding.transform().childCount();
    OpenAndSettle(hiding);
    // Slots 1, 2 and 4 add a child each; the bell is only moved into place and adds none.
    EXPECT_EQ(hiding.transform().childCount(), held + 3) << "slot 3 holds the bell";
    EXPECT_EQ(hiding.hiddenBell->transform().position(), hiding.hiddenBellPosition);
    // Close parks the bell at once, so no step is needed before the check.
    hiding.Close(0.1f);
    EXPECT_EQ(hiding.hiddenBell->transform().position(), stages::kParkingPoint) << "hidden again when shut";

    // A chance of 0 leaves a slot empty; the contents draw within 0..1, so 0.5 fills some and not others.
    int filled = 0;
    for (auto* locker : Lockers()) {
        if (locker->holdsItem || locker == NerdLocker() || locker == &plain) continue;
        // With the other slots at 0, slot 2 is the one left to chance, and hasSecondContent
        // reports its outcome.
        locker->contentChance1 = locker->contentChance3 = locker->contentChance4 = 0.0f;
        locker->contentChance2 = 0.5f;
        locker->PopulateLockerWithContents();
        filled += locker->hasSecondContent ? 1 : 0;
    }
    EXPECT_GT(filled, 0);
    EXPECT_LT(filled, 11);
}

TEST_F(HallwayLocker, OnceTheNerdIsOutHeMayTurnUpInALockerWithoutASecondContent) {
    struct Case {
        int perMille;
        bool secondContent, nerdOut, expected;
    };
    // The chance is in thousandths: 1000 is certain and 0 is never. The last two cases show that a
    // filled slot 2, or a nerd not yet out, keeps him away even at 1000.
    for (const Case c : {Case{1000, false, true, true}, Case{0, false, true, false}, Case{1000, true, true, false},
                         Case{1000, false, false, false}}) {
        SCOPED_TRACE(c.perMille);
        ASSERT_TRUE(SpawnHallway());
        // Set after the spawn, so that nothing the spawn does to this shared flag can undo it.
        HallwayLockerScript::nerdIsOut = c.nerdOut;
        HallwayLockerScript& locker = *Plain();
        locker.nerdChancePerMille = c.perMille;
        locker.contentChance2 = c.secondContent ? 1.0f : 0.0f;
        OpenAndSettle(locker);
        EXPECT_EQ(static_cast<bool>(locker.nerd), c.expected);
        EXPECT_EQ(locker.holdsNerd, c.expected);
    }
    // Fifty-fifty at the prefab's chance.
    int nerds = 0;
    HallwayLockerScript::nerdIsOut = true;
    // Forty even draws average 20 with a standard deviation of about 3.2. The bounds accept 9 to
    // 31, roughly 3.5 deviations either way, so a fair draw seldom fails.
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(SpawnHallway());
        HallwayLockerScript::nerdIsOut = true;
        HallwayLockerScript& locker = *Plain();
        locker.contentChance2 = 0.0f;
        OpenAndSettle(locker);
        nerds += locker.nerd ? 1 : 0;
    }
    EXPECT_GT(nerds, 8);
    EXPECT_LT(nerds, 32);
}

}  // namespace
}  // namespace game::testing
