// The zombie hand: a boss part coming near makes it swipe from the floor (lower on the 4:3
// screen) once per cool-down, its hurting part counts each hit; a drink is snatched only when the
// hand is idle and the drink still in reach; past ten hits a hit may pull the boss under for ten
// seconds, refused and halved while he is knocked out, busy or armed; a pull cut short leaves the
// hand able to pull again and frees the boss it held.
#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/haunted_house/HauntedHouseCryptFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class CryptZombieHand : public HauntedHouseCryptFixture {
protected:
    void SetUp() override {
        HauntedHouseCryptFixture::SetUp();
        zombie_ = &ZombieHand();
        boss_ = &DraggableBoss();
        Step();
    }
    engine::Collider& Head() const { return *boss_->head->GetComponent<engine::Collider>(); }
    Vector3 HandAt() const { return zombie_->hand->transform().position(); }
    /// The highest the hand gets over SECONDS.
    float HighestOver(float seconds) {
        float top = HandAt().y;
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            Step();
            top = std::max(top, HandAt().y);
        }
        return top;
    }
    void PinBoss() const {
        for (BodyPart* part : {boss_->head.Get(), boss_->body.Get()}) part->GetComponent<engine::Rigidbody>()->isKinematic = true;
    }
    /// Hits until a pull starts (at most LIMIT); the hit count it started at, or -1.
    int HitUntilPull(int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            const int before = zombie_->hitCount;
            zombie_->RegisterHitHandler();
            if (!zombie_->canPull) return before + 1;
        }
        return -1;
    }

    HauntedHouseZombieHandScript* zombie_ = nullptr;
    BossScript* boss_ = nullptr;
};

TEST_F(CryptZombieHand, ABossPartComingNearMakesItSwipeFromTheFloorOncePerCoolDown) {
    for (const auto& [layout, low] : {std::pair{0, HauntedHouseZombieHandScript::kLowY}, std::pair{2, HauntedHouseZombieHandScript::kLowY43}}) {
        SCOPED_TRACE(layout);
        GameModel::screenRatio = layout;
        zombie_->isCoolingDown = false;
        const int swipes = hauntedhouse::cryptTally.zombieSwipes;
        zombie_->hand->transform().SetPosition({0.0f, 0.3f, -0.5f});
        zombie_->OnTriggerEnter(Head());
        EXPECT_TRUE(zombie_->isBusy);
        EXPECT_TRUE(zombie_->isCoolingDown);
        EXPECT_NEAR(HandAt().x, boss_->head->transform().position().x - 0.4f, 1e-4f);
        EXPECT_NEAR(HandAt().y, low, 1e-4f) << "from the floor";
        zombie_->OnTriggerEnter(Head());  // cooling down: no second swipe
        zombie_->OnTriggerStay(Head());
        EXPECT_EQ(hauntedhouse::cryptTally.zombieSwipes, swipes + 1);
        EXPECT_NEAR(HighestOver(1.0f), low + zombie_->reachHeight, 0.02f);
        EXPECT_LT(zombie_->hand->transform().localEulerAngles().z, 300.0f) << "turned toward him";
        StepSeconds(1.2f);
        EXPECT_FALSE(zombie_->isBusy) << "free again 2.1 s after the start";
        EXPECT_NEAR(zombie_->hand->transform().rotation().z, 0.0f, 1e-5f) << "its turn taken back";
        StepSeconds(3.3f);
        EXPECT_NEAR(HandAt().y, low, 1e-3f) << "back down after 5.3 s";
    }
    // The cool-down lasts 5 to 15 s.
    zombie_->isCoolingDown = false;
    zombie_->OnTriggerStay(Head());
    StepSeconds(4.9f);
    EXPECT_TRUE(zombie_->isCoolingDown);
    StepSeconds(10.2f);
    EXPECT_FALSE(zombie_->isCoolingDown);
}

TEST_F(CryptZombieHand, ItsHurtingPartCountsEveryHitItSends) {
    auto* hurt = zombie_->weaponObject->GetComponent<HauntedHouseZombieHandWeaponScript>();
    const float hp = boss_->currentHP;
    hurt->OnTriggerEnter(Head());
    EXPECT_LT(boss_->currentHP, hp);
    EXPECT_EQ(zombie_->hitCount, 1);
    hurt->OnTriggerEnter(Head());  // the weapon's own cool-down
    EXPECT_EQ(zombie_->hitCount, 1);
    StepSeconds(0.6f);
    hurt->OnTriggerEnter(Head());
    EXPECT_EQ(zombie_->hitCount, 2);
}

TEST_F(CryptZombieHand, ADrinkIsTakenOnlyByAnIdleHandAndOnlyWhileItIsStillInReach) {
    Show(HauntedHouseZombieHandScript::kDrinkObjective);
    // While it swipes at the boss a drink is ignored; a part entering while it snatches too,
    // but a part resting in the zone swipes then.
    zombie_->OnTriggerEnter(Head());
    engine::GameObject& first = Drink({0.5f, -0.4f, -0.54f});
    zombie_->OnTriggerEnter(*first.GetComponent<engine::Collider>());
    StepSeconds(2.2f);
    ASSERT_FALSE(zombie_->isBusy);
    EXPECT_FALSE(first.transform().parent()) << "not taken during the swipe";
    zombie_->OnTriggerEnter(*first.GetComponent<engine::Collider>());
    EXPECT_TRUE(zombie_->isBusy);
    EXPECT_NEAR(HandAt().x, 0.1f, 1e-4f);
    zombie_->isCoolingDown = false;
    const int swipes = hauntedhouse::cryptTally.zombieSwipes;
    zombie_->OnTriggerEnter(Head());
    EXPECT_EQ(hauntedhouse::cryptTally.zombieSwipes, swipes);
    zombie_->OnTriggerStay(Head());
    EXPECT_EQ(hauntedhouse::cryptTally.zombieSwipes, swipes + 1) << "a resting part swipes even then";
    zombie_->StopCoroutine("ZombieHandAttack");
    zombie_->hand->transform().SetPosition({0.1f, HauntedHouseZombieHandScript::kLowY, -0.5f});

    // The snatch from start to end: held in the hand at 1.6 s, gone at 3.1 s.
    StepSeconds(1.7f);
    ASSERT_TRUE(first.transform().parent());
    EXPECT_EQ(&first.transform().parent()->gameObject(), zombie_->hand.Get());
    EXPECT_EQ(first.GetComponent<engine::Collider>(), nullptr);
    EXPECT_EQ(first.GetComponent<engine::Rigidbody>(), nullptr);
    StepSeconds(1.6f);
    EXPECT_EQ(hauntedhouse::cryptTally.drinksSnatched, 1);
    EXPECT_EQ(StateOf(HauntedHouseZombieHandScript::kDrinkObjective), ObjectiveState::Completed);
    EXPECT_EQ(PropHits("ZombieHand"), hauntedhouse::cryptTally.zombieSwipes + 1) << "each swipe and the snatch";
    StepSeconds(3.0f);

    // Taken out of reach before the grab, or gone before the reach.
    struct Case {
        const char* what;
        bool destroy;
    };
    for (const Case c : {Case{"moved away", false}, Case{"gone", true}}) {
        SCOPED_TRACE(c.what);
        zombie_->isBusy = false;
        const engine::Ref<engine::GameObject> drink = &Drink({0.5f, -0.3f, -0.54f});
        zombie_->OnTriggerEnter(*drink->GetComponent<engine::Collider>());
        const float low = HandAt().y;
        // Gone before the hand sets off (at 1 s), or taken away once it reaches for where it was
        // (moved sooner, the hand would reach for its new place).
        StepSeconds(c.destroy ? 0.5f : 1.2f);
        if (c.destroy) {
            engine::Object::Destroy(*drink);
        } else {
            drink->transform().SetPosition({3.0f, 1.0f, -0.54f});
        }
        StepSeconds(c.destroy ? 0.5f : 0.0f);
        const float top = HighestOver(2.5f);
        if (c.destroy) {
            EXPECT_NEAR(top, low + zombie_->reachHeight, 0.02f) << "rises by its reach only";
        } else {
            ASSERT_TRUE(drink);
            EXPECT_FALSE(drink->transform().parent());
            EXPECT_NE(drink->GetComponent<engine::Collider>(), nullptr);
        }
        StepSeconds(3.0f);
        EXPECT_EQ(hauntedhouse::cryptTally.drinksSnatched, 1);
    }
}

// A drink where two hands' reach zones overlap sets both off; the first to close on it has it, the
// other comes up empty, and it counts once. The hands reach up at their own depth.
TEST_F(CryptZombieHand, ADrinkTwoHandsReachForIsTakenByOneAndCountsOnce) {
    Show(HauntedHouseZombieHandScript::kDrinkObjective);
    HauntedHouseZombieHandScript& other = ZombieHand(0.5f);
    Step();
    engine::GameObject& drink = Drink({0.3f, -0.9f, -0.54f});
    zombie_->OnTriggerEnter(*drink.GetComponent<engine::Collider>());
    other.OnTriggerEnter(*drink.GetComponent<engine::Collider>());
    ASSERT_TRUE(zombie_->isBusy && other.isBusy) << "both reach for it";
    // Reaching up, a hand keeps to its own depth behind the floorboards (the drink hangs nearer).
    const float depth = HandAt().z;
    float drift = 0.0f;
    for (int i = 0; i < static_cast<int>(1.7f / kStep); ++i) {
        Step();
        drift = std::max(drift, std::abs(HandAt().z - depth));
    }
    EXPECT_LT(drift, 1e-4f);
    ASSERT_TRUE(drink.transform().parent());
    EXPECT_EQ(&drink.transform().parent()->gameObject(), zombie_->hand.Get()) << "the first hand keeps it";
    StepSeconds(1.6f);
    EXPECT_EQ(hauntedhouse::cryptTally.drinksSnatched, 1);
    EXPECT_EQ(PropHits("ZombieHand"), hauntedhouse::cryptTally.zombieSwipes + 1);
    EXPECT_EQ(StateOf(HauntedHouseZombieHandScript::kDrinkObjective), ObjectiveState::Completed);
}

TEST_F(CryptZombieHand, PullsComeOnlyPastTenHitsAndARefusedOneHalvesTheCount) {
    zombie_->isCoolingDown = true;  // no swipes in the way
    for (int i = 0; i < 10; ++i) zombie_->RegisterHitHandler();
    EXPECT_TRUE(zombie_->canPull) << "ten hits never pull";
    const int at = HitUntilPull();
    EXPECT_GE(at, 11);
    Step();  // the grab comes on the frame after the hit
    EXPECT_EQ(hauntedhouse::cryptTally.zombiePulls, 1);
    zombie_->StopAllCoroutines();
    boss_->UnlockBoss();
    PinBoss();

    struct Case {
        const char* what;
        bool knockedOut, busy, armed;
    };
    for (const Case c : {Case{"knocked out", true, false, false}, Case{"busy", false, true, false}, Case{"armed", false, false, true}}) {
        SCOPED_TRACE(c.what);
        zombie_->canPull = true;
        boss_->bossState = c.knockedOut ? BossState::KnockedOut : BossState::Alive;
        boss_->isBusy = c.busy;
        boss_->isFNArmed = c.armed;
        bool halved = false;
        for (int i = 0; i < 2000 && !halved; ++i) {
            zombie_->hitCount = 10;
            zombie_->RegisterHitHandler();
            halved = zombie_->hitCount != 11;
            if (halved) {
                EXPECT_EQ(zombie_->hitCount, 5) << "11 halved";
            }
        }
        EXPECT_TRUE(halved);
        EXPECT_TRUE(zombie_->canPull);
    }
}

TEST_F(CryptZombieHand, APullTakesTheBossUnderForTenSecondsAndLetsHimGoToTheRight) {
    zombie_->isCoolingDown = true;
    zombie_->hitCount = 30;
    ASSERT_GT(HitUntilPull(), 0);
    EXPECT_FALSE(boss_->isBusy) << "not grabbed inside the hit's own contact callback";
    Step();
    EXPECT_TRUE(boss_->isBusy) << "locked";
    const float groundY = zombie_->groundPoint->transform().position().y;
    StepSeconds(3.5f);
    EXPECT_NEAR(boss_->transform().position().y, groundY - zombie_->pullDepth, 0.09f) << "taken about 0.8 under";
    EXPECT_LT(boss_->transform().position().y, groundY - 0.7f);
    EXPECT_TRUE(boss_->isBusy);
    const float x = boss_->transform().position().x;
    StepSeconds(6.6f);
    EXPECT_FALSE(boss_->isBusy);
    EXPECT_TRUE(zombie_->canPull);
    EXPECT_EQ(zombie_->hitCount, 0);
    StepSeconds(0.2f);
    EXPECT_NEAR(boss_->transform().position().x, x + 0.4f, 1e-3f);
    EXPECT_NEAR(boss_->transform().position().z, -0.5f, 1e-4f);
}

// The earth over him comes up from the floor of the room's layout (the 4:3 room stands lower), and
// a puff marks his head when he is let go.
TEST_F(CryptZombieHand, TheEarthOverAPulledBossSitsOnTheFloorOfEachLayoutAndAPuffMarksHisRelease) {
    zombie_->burialPrefab = &scene_->CreatePrefab("Mound");
    zombie_->releasePrefab = &scene_->CreatePrefab("Puff");
    zombie_->isCoolingDown = true;
    for (const auto& [layout, y] : {std::pair{0, -1.0f}, std::pair{2, -1.0f + HauntedHouseZombieHandScript::kLowY43 -
                                                                          HauntedHouseZombieHandScript::kLowY}}) {
        SCOPED_TRACE(layout);
        GameModel::screenRatio = layout;
        zombie_->hitCount = 30;
        ASSERT_GT(HitUntilPull(), 0);
        Step();
        engine::GameObject* mound = scene_->Find("Mound(Clone)");
        ASSERT_NE(mound, nullptr);
        EXPECT_NEAR(mound->transform().position().y, y, 1e-4f);
        EXPECT_NEAR(mound->transform().position().z, -0.5f, 1e-4f);
        EXPECT_EQ(scene_->Find("Puff(Clone)"), nullptr);
        StepSeconds(10.1f);
        engine::GameObject* puff = scene_->Find("Puff(Clone)");
        ASSERT_NE(puff, nullptr) << "made at his release";
        EXPECT_LT(Vector3::Distance(puff->transform().position(), boss_->head->transform().position()), 0.45f);
        engine::Object::Destroy(*mound);
        engine::Object::Destroy(*puff);
        StepSeconds(0.5f);
        PinBoss();
    }
}

TEST_F(CryptZombieHand, APullCutShortLeavesTheHandAbleToPullAgainAndFreesTheBoss) {
    // No boss when the pull starts.
    bossHandler_->RemoveAllBosses();
    Step();
    zombie_->canPull = false;
    zombie_->hitCount = 12;
    zombie_->StartCoroutine(zombie_->PullBossToGround());
    Step();
    EXPECT_TRUE(zombie_->canPull);
    EXPECT_EQ(zombie_->hitCount, 0);

    // The boss gone during the hold.
    BossScript& boss = DraggableBoss();
    Step();
    zombie_->hitCount = 30;
    ASSERT_GT(HitUntilPull(), 0);
    StepSeconds(2.0f);
    bossHandler_->RemoveAllBosses();
    StepSeconds(8.5f);
    EXPECT_TRUE(zombie_->canPull);
    EXPECT_EQ(zombie_->hitCount, 0);
    EXPECT_EQ(zombie_->PulledBoss(), nullptr);
    (void)boss;

    // The stage left during the hold: the boss is freed.
    BossScript& held = DraggableBoss();
    Step();
    zombie_->hitCount = 30;
    ASSERT_GT(HitUntilPull(), 0);
    StepSeconds(1.0f);
    ASSERT_TRUE(held.isBusy);
    engine::Object::Destroy(zombie_->gameObject());
    Step(2);
    EXPECT_FALSE(held.isBusy);
    EXPECT_FALSE(held.body->GetComponent<engine::Rigidbody>()->isKinematic);
}

}  // namespace
}  // namespace game::testing
