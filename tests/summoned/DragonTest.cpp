// The dragon: its flight by level and its end, the breath it chooses and aims, the head snatch
// window and the release, and the side its bullets push the boss toward.
#include <algorithm>

#include "engine/physics/FixedJoint.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/tween/TweenPath.h"
#include "game/weapons/summoned/dragon/DragonBulletScript.h"
#include "game/weapons/summoned/dragon/DragonScript.h"
#include "game/weapons/summoned/dragon/DragonWeaponManager.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Each test gets its dragon through the Dragon helper, already launched and one frame old, then
// drives it by stepping time or by calling its contact and touch methods directly.
class DragonTest : public SummonedFixture {
protected:
    // Makes the dragon through InstantiateWeapon, as a weapon rather than a bare prefab, and steps
    // one frame after InitWeaponScript. Timings measured from here therefore start one frame into
    // the flight. The scene holds the object, so a loop that makes several has to destroy each one
    // itself.
    DragonScript& Dragon(int level = 0) {
        engine::GameObject* made = WeaponManagerHandler::InstantiateWeapon(Prefab("Dragon"));
        EXPECT_NE(made, nullptr);
        auto* dragon = made->GetComponent<DragonScript>();
        dragon->InitWeaponScript(Vector3::zero, level);
        Step();
        return *dragon;
    }
    static engine::Collider& ColliderOf(BodyPart* part) { return *part->GetComponent<engine::Collider>(); }
};

// Level 0 flies 20 s and lives 21 s, level 1 flies 30 s and lives 31 s. The checks fall one second
// before the flight ends and 2.2 s later: at about 19 s and 21.2 s for level 0, on either side of
// its lifetime.
TEST_F(DragonTest, TheFlightLastsByLevelAndNothingEndsItEarly) {
    struct Case {
        int level;
        float flight;
    };
    for (const Case c : {Case{0, 20.0f}, Case{1, 30.0f}}) {
        SCOPED_TRACE(c.level);
        DragonScript& dragon = Dragon(c.level);
        // The Ref turns false once the dragon is destroyed. After the last wait only this handle
        // is read, because the plain reference may then refer to a dead object.
        const engine::Ref<DragonScript> alive = &dragon;
        EXPECT_FLOAT_EQ(dragon.flightTime, c.flight);
        EXPECT_FLOAT_EQ(dragon.lifetime, c.flight + 1.0f);
        // The dragon may come from either side, so only the distance from the middle is compared.
        EXPECT_NEAR(std::fabs(dragon.startPosition.x), DragonScript::kStartX, 1e-4f);
        EXPECT_TRUE(engine::PathTween::IsRunning(dragon.gameObject()));
        StepSeconds(c.flight - 1.0f);
        dragon.DestroyWeapon();  // a full ring evicting it mid-flight
        Step();
        EXPECT_TRUE(alive) << "a dragon in flight stays";
        StepSeconds(2.2f);
        EXPECT_FALSE(alive) << "gone a second after its flight";
    }
}

TEST_F(DragonTest, ItStartsAtTheWidestViewsEdgeOnItsPathsFirstNode) {
    DragonScript& dragon = Dragon();
    // Half the view's height is taken as 1, so half its width at 21:9 is 21 / 9 = 2.333.
    const float halfWidth21by9 = 1.0f * 21.0f / 9.0f;
    const Vector3 at = dragon.startPosition;
    EXPECT_NEAR(std::fabs(at.x), halfWidth21by9, 0.01f) << "enters at a 21:9 view's edge";
    EXPECT_FLOAT_EQ(at.y, DragonScript::kStartY);
    const std::vector<Vector3> nodes = engine::TweenPath::GetPath(dragon.PathName());
    // A shorter path has to stop the test here, because the first and last nodes are read below.
    ASSERT_GE(nodes.size(), 10u);
    EXPECT_NEAR((nodes[0] - at).magnitude(), 0.0f, 1e-4f) << "the path is re-based on the start";
    // The sign turns both directions into one check: from the left the last node must lie beyond
    // +2.34, from the right beyond -2.34, each just outside the 2.333 edge.
    EXPECT_GT(nodes.back().x * (dragon.fromLeft ? 1.0f : -1.0f), 2.34f) << "and leaves past the far edge";
}

// The wound is drawn at random for each dragon, so the upgraded count is held to a band. Three in
// ten of 40 is 12, and 5 to 21 pass. Level 0 has no such spread: a single ice dragon among its 40
// fails.
TEST_F(DragonTest, OnlyAnUpgradedDragonBreathesIceAboutThreeTimesInTen) {
    int ice[2] = {0, 0};
    constexpr int kDragons = 40;
    for (int level = 0; level < 2; ++level) {
        for (int i = 0; i < kDragons; ++i) {
            DragonScript& dragon = Dragon(level);
            const bool isIce = dragon.bulletWoundKind == DragonScript::kIceWound;
            // The two settings must agree on every dragon: an ice breath carries wound 10 and
            // spawns no hit effects, the other carries wound 2 and does.
            EXPECT_EQ(dragon.breathHitsSpawnEffects, !isIce);
            EXPECT_EQ(dragon.bulletWoundKind, isIce ? 10 : 2);
            ice[level] += isIce ? 1 : 0;
            engine::Object::Destroy(&dragon.gameObject());
        }
    }
    EXPECT_EQ(ice[0], 0);
    EXPECT_GT(ice[1], 4);
    EXPECT_LT(ice[1], 22);
}

// Forward is +x for a dragon from the left and -x for one from the right. ClampAim limits each
// axis separately against the head: a finger behind gets the head's x, a finger above gets the
// head's y, and the other coordinate stays as it was.
TEST_F(DragonTest, TheBreathAimsOnlyForwardAndDown) {
    DragonScript& dragon = Dragon();
    // Read once for all cases. No frame is stepped after this, so the head stays where the
    // expected aims assume it is.
    const Vector3 head = dragon.dragonHead->transform().position();
    struct Case {
        bool fromLeft;
        Vector3 finger;
        Vector3 aim;
    };
    const Case cases[] = {
        {true, head + Vector3{0.5f, -0.5f, 0}, head + Vector3{0.5f, -0.5f, 0}},
        {true, head + Vector3{-0.5f, -0.5f, 0}, head + Vector3{0.0f, -0.5f, 0}},  // behind: level with the head
        {true, head + Vector3{0.5f, 0.5f, 0}, head + Vector3{0.5f, 0.0f, 0}},     // above: straight ahead
        {false, head + Vector3{0.5f, -0.5f, 0}, head + Vector3{0.0f, -0.5f, 0}},
        {false, head + Vector3{-0.5f, 0.2f, 0}, head + Vector3{-0.5f, 0.0f, 0}},
    };
    for (const Case& c : cases) {
        // Overwriting the side lets one dragon serve both directions, whichever side it really
        // came from.
        dragon.fromLeft = c.fromLeft;
        const Vector3 aim = dragon.ClampAim(c.finger);
        EXPECT_NEAR(aim.x, c.aim.x, 1e-4f);
        EXPECT_NEAR(aim.y, c.aim.y, 1e-4f);
    }
}

// The touch turns the breath on at once, but bullets follow only after half a second. Ending the
// touch turns it off and gives up the finger's aim for a fixed point on the path.
TEST_F(DragonTest, ATouchBreathesBulletsAfterAWarmUpAndItsEndLooksAtTheTenthNode) {
    DragonScript& dragon = Dragon();
    ASSERT_FALSE(dragon.breathEmitters.empty());
    EXPECT_FALSE(dragon.IsBreathing());
    dragon.WeaponAction(nullptr, Vector3::zero, {0, -0.5f, 0}, TouchType::Began);
    EXPECT_TRUE(dragon.IsBreathing());
    StepSeconds(0.4f);
    EXPECT_TRUE(Live<DragonBulletScript>().empty()) << "no bullet in the first half second";
    StepSeconds(0.5f);
    // By now 0.9 s have passed, about 0.4 s of them after the warm-up. The count is a range
    // because the exact number depends on how the shots fall on the frames.
    const std::size_t bullets = Live<DragonBulletScript>().size();
    EXPECT_GE(bullets, 3u);
    EXPECT_LE(bullets, 5u);
    for (DragonBulletScript* bullet : Live<DragonBulletScript>()) EXPECT_EQ(bullet->pushesRight, dragon.fromLeft);
    dragon.WeaponAction(nullptr, Vector3::zero, {0, -0.5f, 0}, TouchType::Ended);
    EXPECT_FALSE(dragon.IsBreathing());
    // Index 9 is the tenth node. The touch ended at a different point, so a match shows that the
    // aim no longer follows the finger.
    const Vector3 tenth = engine::TweenPath::GetPath(dragon.PathName())[9];
    EXPECT_NEAR((dragon.aimTarget - tenth).magnitude(), 0.0f, 1e-4f);
}

// Half of the level 0 flight of 20 s is 10 s, so contacts at 9.8 s and 10.05 s lie on either side
// of the limit. The other cases come early, at 1 s, so that only the boss's state or the bonus
// kill can refuse the snatch.
TEST_F(DragonTest, TheHeadIsSnatchedOnlyInTheFirstHalfOfTheFlightFromABossThatIsUp) {
    struct Case {
        const char* when;
        float elapsed;
        BossState state;
        bool bonusKill;
        bool snatched;
    };
    const Case cases[] = {
        {"early", 1.0f, BossState::Alive, false, true},
        {"just before half", 9.8f, BossState::Alive, false, true},
        {"at half", 10.05f, BossState::Alive, false, false},
        {"knocked out", 1.0f, BossState::KnockedOut, false, false},
        {"recovering", 1.0f, BossState::Recovering, false, false},
        {"bonus kill", 1.0f, BossState::Alive, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        BossScript& boss = StillBoss(0.0f, 3.0f);  // above the flight: only the contact below reaches him
        DragonScript& dragon = Dragon();
        StepSeconds(c.elapsed);
        // Set after the flight has been stepped, right before the contact, so that no frame runs
        // in between and changes them.
        boss.bossState = c.state;
        boss.isFruitNinjaKill = c.bonusKill;
        // The contact is with the body, yet it is the head that must be taken: touching any one
        // part of him is not required to mean the head.
        dragon.OnTriggerEnter(ColliderOf(boss.body.Get()));
        EXPECT_EQ(dragon.isCarryingHead, c.snatched);
        EXPECT_EQ(static_cast<bool>(dragon.grabJoint), c.snatched);
        EXPECT_NEAR(boss.head->transform().localScale().x, c.snatched ? DragonScript::kHeldHeadScale : 1.0f, 1e-4f);
        // A second contact, this time with the head itself. It must add nothing after a snatch,
        // and must be refused as well where the first one was.
        dragon.OnTriggerEnter(ColliderOf(boss.head.Get()));
        EXPECT_EQ(SummonedTally::Get().headSnatches, c.snatched ? 1 : 0) << "one snatch per dragon";
        // The tally is shared by all the cases, so it is cleared for the next one to count from
        // zero.
        SummonedTally::Get() = {};
        engine::Object::Destroy(&dragon.gameObject());
        engine::Object::Destroy(&boss.gameObject());
        // The boss is destroyed directly here, so the handler's pointer to him is cleared by hand
        // before the next round makes another. The step after it lets the destruction take effect.
        bossHandler_->currentBoss = nullptr;
        Step();
    }
}

TEST_F(DragonTest, AnUpgradedDragonCarriesAHeadSnatchedAt20sLeftUntil9sLeft) {
    BossScript& boss = StillBoss(0.0f, 3.0f);
    DragonScript& dragon = Dragon(1);
    // Dragon() has already used one frame, hence the kStep taken off: 30 - 20 = 10 s flown and 20
    // s left. That is still inside the first half of a 30 s flight.
    StepSeconds(dragon.flightTime - 20.0f - kStep);
    dragon.OnTriggerEnter(ColliderOf(boss.head.Get()));
    ASSERT_TRUE(dragon.isCarryingHead);
    dragon.WeaponAction(nullptr, Vector3::zero, {0, -0.5f, 0}, TouchType::Began);
    EXPECT_FALSE(dragon.IsBreathing()) << "a dragon with a head in its mouth does not breathe";
    // 20 - 10.8 leaves 9.2 s, so the head is still held. The next 0.4 s bring it to 8.8 s, past
    // the release at 9 s.
    StepSeconds(10.8f);
    EXPECT_TRUE(dragon.isCarryingHead);
    StepSeconds(0.4f);
    EXPECT_FALSE(dragon.isCarryingHead);
    EXPECT_NEAR(dragon.timeLeft, 9.0f, 0.5f);
    EXPECT_NEAR(boss.head->transform().localScale().x, 1.0f, 1e-4f) << "the head has its size back";
    // Both outcomes are allowed: the joint may already be gone, or it may remain with so little
    // break force that it cannot hold.
    if (dragon.grabJoint) {
        EXPECT_LE(dragon.grabJoint->breakForce, 0.01f) << "the joint gives way";
    }
}

// Snatched while it looked ahead, the head is held under the mouth, where the dragon carries it
// looking down, on either side (a quarter of a second on).
TEST_F(DragonTest, TheSnatchedHeadIsHeldUnderTheMouthOnEitherSide) {
    bool seen[2] = {false, false};
    // The dragon's side is not chosen by the test, so dragons are sent until both sides have been
    // seen, eight at most. The last check fails if one side never came.
    for (int i = 0; i < 8 && !(seen[0] && seen[1]); ++i) {
        BossScript& boss = StillBoss(0.0f, 3.0f);  // above the flight: only the snatch below reaches him
        DragonScript& dragon = Dragon();
        SCOPED_TRACE(dragon.fromLeft ? "from the left" : "from the right");
        seen[dragon.fromLeft ? 0 : 1] = true;
        StepSeconds(1.0f);
        boss.head->GetComponent<engine::Rigidbody>()->isKinematic = false;  // free to be carried
        dragon.OnTriggerEnter(ColliderOf(boss.head.Get()));
        ASSERT_TRUE(dragon.isCarryingHead);
        Step(15);
        const Vector3 held = boss.head->transform().position() - dragon.grabPoint->position();
        // Depth is left out: only the distance in x and y counts as hanging away from the mouth.
        EXPECT_LT(Vector3(held.x, held.y, 0.0f).magnitude(), 0.08f) << "the head hangs away from the mouth";
        EXPECT_LT(dragon.grabPoint->position().y, dragon.dragonHead->transform().position().y) << "looking down";
        engine::Object::Destroy(&dragon.gameObject());
        engine::Object::Destroy(&boss.gameObject());
        bossHandler_->currentBoss = nullptr;
        Step();
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

// The whole boss hangs from the snatched head as the dragon flies on: once the hold has settled
// the head stays in the mouth. Before, his stand-up push and idle jumps went on as if he stood,
// lifting the head out of the mouth by 0.1 to 1 as the flight went on. A dragon gone mid-carry
// lets him stand again.
TEST_F(DragonTest, TheCarriedHeadStaysInTheMouthWhileTheBodyHangsFromIt) {
    BossScript& boss = MakeBoss(100000.0f);
    DragonScript& dragon = Dragon();
    StepSeconds(1.0f);
    // The boss taken up to the mouth whole, as a finger drags his head into it.
    const Vector3 lift = dragon.grabPoint->position() - boss.head->transform().position();
    for (const auto& part : boss.bodyParts) {
        if (!part) continue;
        const Vector3 at = part->transform().position();
        part->transform().SetPosition({at.x + lift.x, at.y + lift.y, at.z});
    }
    Step();
    dragon.OnTriggerEnter(ColliderOf(boss.head.Get()));
    ASSERT_TRUE(dragon.isCarryingHead);
    EXPECT_TRUE(boss.isCarried);
    StepSeconds(0.5f);  // the hold settles
    float worst = 0.0f;
    // Follows up to 120 frames and keeps the largest distance seen, so a brief slip counts too.
    // The loop stops when the carry ends, which is why isCarryingHead is checked after it: an
    // early release would otherwise pass with a small distance.
    for (int frame = 0; frame < 120 && dragon.isCarryingHead; ++frame) {
        Step();
        const Vector3 held = boss.head->transform().position() - dragon.grabPoint->position();
        worst = std::max(worst, Vector3(held.x, held.y, 0.0f).magnitude());
    }
    EXPECT_TRUE(dragon.isCarryingHead) << "the carry outlasts the check";
    EXPECT_LT(worst, 0.03f) << "the head drifted out of the mouth";
    engine::Object::Destroy(&dragon.gameObject());
    Step();
    EXPECT_FALSE(boss.isCarried) << "a dragon gone mid-carry lets him stand again";
}

// The head belongs to the boss and outlives the dragon, so its held scale has to be undone when
// the dragon is destroyed, and not only at the timed release.
TEST_F(DragonTest, ADragonGoneWhileHoldingTheHeadGivesItBackAtItsSize) {
    BossScript& boss = StillBoss();
    DragonScript& dragon = Dragon();
    dragon.OnTriggerEnter(ColliderOf(boss.head.Get()));
    ASSERT_TRUE(dragon.isCarryingHead);
    engine::Object::Destroy(&dragon.gameObject());  // a stage reset in mid-flight
    Step();
    EXPECT_NEAR(boss.head->transform().localScale().x, 1.0f, 1e-4f);
}

// Each contact is compared with the speed after the one before, so all three must add to the push,
// not just the first. The sign makes a push to the left count as positive when the bullet pushes
// left.
TEST_F(DragonTest, BulletsPushEveryHitTowardTheDragonsFlightSide) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        BossScript& boss = MakeBoss();
        engine::Rigidbody* part = boss.body->GetComponent<engine::Rigidbody>();
        engine::GameObject* made = engine::Object::Instantiate(Prefab("DragonBullet"));
        auto* bullet = made->GetComponent<DragonBulletScript>();
        bullet->InitWeaponScript({3.0f, 3.0f, 0.0f}, 0);
        bullet->pushesRight = right;
        // With these two off the same bullet stays loose and alive for all three contacts.
        bullet->destroyAfterHit = false;  // one bullet, several contacts
        bullet->stickToBoss = false;
        Step();
        float last = part->velocity().x;
        for (int contact = 0; contact < 3; ++contact) {
            bullet->OnCollisionEnter(Contact(boss.body->gameObject()));
            Step();
            const float now = part->velocity().x;
            EXPECT_GT((now - last) * (right ? 1.0f : -1.0f), 0.0f) << "contact " << contact;
            last = now;
        }
        EXPECT_EQ(static_cast<int>(bullet->woundType), 2) << "the breath's wound from the first contact";
        engine::Object::Destroy(&boss.gameObject());
        bossHandler_->currentBoss = nullptr;
        Step();
    }
}

// The manager sends its first dragon without a touch, within one step. Once that one has flown, a
// touch brings the next.
TEST_F(DragonTest, TheManagerSendsANewDragonWhenTheLastHasFlown) {
    auto& manager = FromData<DragonWeaponManager>("Dragon");
    Step();
    ASSERT_TRUE(manager.vehicle);
    const engine::Ref<engine::GameObject> first = manager.vehicle;
    manager.DeselectWeaponManager();
    EXPECT_TRUE(first) << "put away, the dragon flies on";
    // 21.5 s is just past the 21 s that a level 0 dragon lives, so the first must be gone by
    // itself.
    StepSeconds(21.5f);
    EXPECT_FALSE(first);
    manager.WeaponManagerAction(nullptr, Vector3::zero, Vector3::zero, TouchType::Began);
    EXPECT_TRUE(manager.vehicle);
    EXPECT_NE(manager.vehicle.Get(), first.Get());
}

}  // namespace
}  // namespace game::testing
