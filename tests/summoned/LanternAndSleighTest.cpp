// The scary lantern's and Santa sleigh's ways in (swipe or tap, the corner by the touch's side),
// their mirroring and waving Santa, and the arming rule they share: the first wall is passed, a
// later one bursts them, a boss part bursts them at once.
#include <functional>

#include "engine/render/ParticleSystem.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/summoned/lantern/ScaryLanternWeaponManagerScript.h"
#include "game/weapons/summoned/lantern/ScaryLanternWeaponScript.h"
#include "game/weapons/summoned/sleigh/SantaSleighWeaponManagerScript.h"
#include "game/weapons/summoned/sleigh/SantaSleighWeaponScript.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Launches lanterns and sleighs through their weapon managers, as a finished touch would, and
// checks the flight and what ends it. The planning of a way in is also checked by itself, through
// static functions that need no scene. Contacts are staged by calling the weapon's trigger
// handler, so their order and timing are exact. Where a test goes round several cases, it destroys
// its weapon and manager and runs a frame before the next, and clears the boss handler if there
// was a boss.
class LanternAndSleighTest : public SummonedFixture {
protected:
    // The two points are the ends of the touch; passing the same point twice makes it a tap. The
    // launch must succeed, so a manager that has nothing left to give fails the test here.
    WeaponScript& Make(WeaponManager& manager, const Vector3& start, const Vector3& current) {
        WeaponScript* made = manager.CreateWeapon(nullptr, start, current, 0.0f, TouchType::Ended);
        EXPECT_NE(made, nullptr);
        return *made;
    }
    // The tag marks the box as a wall for the weapon. One collider can serve for several contacts,
    // since the handler is called by hand.
    engine::Collider& Wall() {
        engine::GameObject& wall = MakeBox("LeftWall", -3.0f, 0.0f);
        wall.SetTag(std::string(OrloConst::wallTag));
        return *wall.GetComponent<engine::Collider>();
    }
};

// The expected directions show the rule. A tap at (0.5, -0.5, 0) gives (0.5, -0.5, 10), from the
// camera to the tap. At (0.5, 0.5, 0) that line would rise, so it is reversed to (-0.5, -0.5,
// -10). Aimed at the head from (0, -0.5, 0), the line (0.5, 1, 0) rises too and becomes (-0.5, -1,
// 0).
TEST_F(LanternAndSleighTest, ALanternComesAlongASwipeOrTowardATapButNeverUpward) {
    const Vector3 camera{0.0f, 0.0f, -10.0f};
    struct Case {
        const char* name;
        Vector3 start, current;
        bool aimAtHead;
        Vector3 direction;  // normalised
    };
    const Vector3 head{0.5f, 0.5f, 0.0f};
    const Case cases[] = {
        {"a swipe", {-1, 0, 0}, {0, 0, 0}, false, {1, 0, 0}},
        {"a swipe upward", {0, -1, 0}, {0, 0, 0}, false, {0, 1, 0}},
        {"a swipe shorter than 0.03 is a tap", {0.48f, -0.5f, 0}, {0.5f, -0.5f, 0}, false, Vector3(-0.5f, 0.5f, -10).normalized() * -1.0f},
        {"a tap below the middle", {0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, false, Vector3(-0.5f, 0.5f, -10).normalized() * -1.0f},
        {"a tap above the middle", {0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, false, Vector3(-0.5f, -0.5f, -10).normalized()},
        {"a tap aimed at the boss", {0, -0.5f, 0}, {0, -0.5f, 0}, true, Vector3(0.5f, 1.0f, 0).normalized() * -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null head stands for a tap with no boss to aim at.
        const auto flight = ScaryLanternWeaponManagerScript::PlanFlight(c.start, c.current, camera, c.aimAtHead ? &head : nullptr);
        const Vector3 d = flight.direction.normalized();
        EXPECT_LT((d - c.direction).magnitude(), 1e-3f) << d.x << " " << d.y << " " << d.z;
        // The test for a tap here looks at the height alone, so the level swipe is held to the
        // strict bound as well and meets it with a y of 0.
        EXPECT_LE(d.y, std::abs(c.start.y - c.current.y) > 0.03f ? 1.0f : 0.0f) << "a tap never flies up";
        // A swipe's spawn is measured from where the finger ended, a tap's from the camera. The
        // 0.02 swipe falls under the 0.03 limit and so belongs with the taps.
        const Vector3 from = (c.current - c.start).magnitude() > 0.03f ? c.current : camera;
        EXPECT_NEAR((flight.spawn - from).magnitude(), 3.0f, 1e-3f);
        // Distance alone would allow a spawn in front. For the plain swipe, which flies along +x
        // and ends at the origin, (-3, 0, 0) meets both checks.
        EXPECT_LT(Vector3::Dot(flight.spawn - from, d), 0.0f) << "it starts behind where it flies";
    }
}

TEST_F(LanternAndSleighTest, ASleighComesFromTheUpperCornerAcrossTheMiddleAndFacesItsWay) {
    struct Case {
        float touchX;
        float cornerSign;
        bool mirrored;
    };
    // The touch at x = 0 settles the tie: it is treated like one on the left, with the sleigh
    // coming from the right and not mirrored.
    for (const Case c : {Case{0.5f, -1.0f, true}, Case{0.0f, 1.0f, false}, Case{-0.7f, 1.0f, false}}) {
        SCOPED_TRACE(c.touchX);
        const Vector3 corner = SantaSleighWeaponManagerScript::SpawnCorner(c.touchX, 1.0f, 1.5f);
        // 2.25 is the corner's height of 1.5 times the aspect of 1.5, so the corner lies beyond
        // the side of the view as well as its top.
        EXPECT_NEAR(corner.x, c.cornerSign * 2.25f, 1e-4f);
        EXPECT_NEAR(corner.y, 1.5f, 1e-4f) << "beyond the top of the view";
        auto& sleighs = FromData<SantaSleighWeaponManagerScript>("SantaSleigh");
        WeaponScript& sleigh = Make(sleighs, {c.touchX, -0.5f, 0}, {c.touchX, -0.5f, 0});
        EXPECT_NEAR(sleigh.transform().position().x, c.cornerSign * 2.25f, 1e-4f) << "the camera's 1.5 aspect";
        const Vector3 scale = sleigh.transform().localScale();
        EXPECT_EQ(scale, Vector3(c.mirrored ? -1.0f : 1.0f, 1.0f, 1.0f)) << "mirrored, not squashed";
        // The launch is a force, so the body has no speed to read until physics has stepped.
        Step(3);
        const Vector3 v = sleigh.GetComponent<engine::Rigidbody>()->velocity();
        EXPECT_GT(Vector3::Dot(v, Vector3(c.touchX, -0.5f, 0) - corner), 0.0f) << "it flies at the touch";
        engine::Object::Destroy(&sleigh.gameObject());
        engine::Object::Destroy(&sleighs.gameObject());
        Step();
    }
}

TEST_F(LanternAndSleighTest, OnlyUpgradedSleighsCarryTheWavingSantaAboutHalfTheTimeAndFlySlower) {
    for (const int level : {0, 1}) {
        SCOPED_TRACE(level);
        auto& sleighs = FromData<SantaSleighWeaponManagerScript>("SantaSleigh");
        sleighs.weaponLevel = level == 1 ? WeaponLevel::Upgraded : WeaponLevel::Owned;
        // Each of the sixty launches must yield a weapon, so the count is set for both levels
        // before the first of them.
        sleighs.maxWeaponCount = {-1, -1};
        int waving = 0;
        const int launches = 60;
        for (int i = 0; i < launches; ++i) {
            auto* sleigh = dynamic_cast<SantaSleighWeaponScript*>(&Make(sleighs, {0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}));
            ASSERT_NE(sleigh, nullptr);
            Step();
            // Read after exactly one frame, when the speed is the force times kStep. Later frames
            // would not fit the values expected below.
            const float speed = sleigh->GetComponent<engine::Rigidbody>()->velocity().magnitude();
            if (sleigh->HasWavingSanta()) {
                ++waving;
                EXPECT_TRUE(sleigh->wavingSantaFigure->activeSelf());
                EXPECT_FALSE(sleigh->santaFigure->activeSelf());
                // Dividing by 1.5 leaves two thirds of the full speed. The tolerance of 5 percent
                // is far smaller than that gap, so the two kinds of sleigh cannot pass for each
                // other.
                EXPECT_NEAR(speed, sleighs.launchForce / 1.5f * kStep, 0.05f * speed) << "two thirds of the force";
            } else {
                EXPECT_NEAR(speed, sleighs.launchForce * kStep, 0.05f * speed);
            }
            engine::Object::Destroy(&sleigh->gameObject());
        }
        if (level == 0) {
            EXPECT_EQ(waving, 0);
        } else {
            // Between 15 and 45 of 60. With even chances the mean is 30 and the standard deviation
            // about 3.9, so a chance failure is very rare.
            EXPECT_GT(waving, launches / 4);
            EXPECT_LT(waving, launches * 3 / 4);
        }
        engine::Object::Destroy(&sleighs.gameObject());
        Step();
    }
}

TEST_F(LanternAndSleighTest, TheWavingArmRocksToAndFro) {
    auto& sleighs = FromData<SantaSleighWeaponManagerScript>("SantaSleigh");
    auto* sleigh = dynamic_cast<SantaSleighWeaponScript*>(&Make(sleighs, {0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}));
    // Held in place, the sleigh stays in the scene for the whole second or so of waving.
    sleigh->GetComponent<engine::Rigidbody>()->isKinematic = true;
    // Called directly, so the test depends neither on the level nor on chance.
    sleigh->enableWavingSanta();
    float lowest = 0.0f;
    float highest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Step();
        float z = sleigh->wavingArm->transform().localEulerAngles().z;
        // Euler angles are read from 0 to 360, so a swing to -20 shows as 340 and must be brought
        // back to -20 before the extremes are compared.
        if (z > 180.0f) z -= 360.0f;
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    }
    EXPECT_NEAR(highest, sleigh->waveAngle, 1.0f);
    EXPECT_NEAR(lowest, -sleigh->waveAngle, 1.0f);
}

TEST_F(LanternAndSleighTest, TheFirstWallIsPassedALaterOneBurstsAndABossPartBurstsAtOnce) {
    struct Kind {
        const char* name;
        const char* manager;
        float armDelay;
        // A pointer to the tally's member lets one loop check either weapon's own counter.
        int SummonedTally::*count;
    };
    const Kind kinds[] = {{"lantern", "ScaryLantern", ScaryLanternWeaponScript::kWallArmDelay, &SummonedTally::lanternBursts},
                          {"sleigh", "SantaSleigh", 0.4f, &SummonedTally::sleighCrashes}};
    struct Case {
        const char* name;
        float secondWallAfter;  // < 0: no second wall
        bool bossFirst;
        bool bursts;
    };
    for (const Kind& kind : kinds) {
        // Built anew for each kind, because the waits hang on its arming delay. For the sleigh's
        // 0.4 s the second wall comes at 0.3 s, too soon, and at 0.45 s, armed.
        const Case cases[] = {
            {"one wall", -1.0f, false, false},
            {"a second wall too soon", kind.armDelay - 0.1f, false, false},
            {"a second wall once armed", kind.armDelay + 0.05f, false, true},
            {"the boss before any wall", -1.0f, true, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
            // All eight rounds share one test, so without this reset a burst from an earlier round
            // would still be counted.
            SummonedTally::Get() = {};
            BossScript& boss = StillBoss(2.0f, 0.0f);
            auto& manager = FromData(kind.manager);
            WeaponScript& weapon = Make(manager, {0.5f, -0.5f, 0}, {0.5f, -0.5f, 0});
            // Kept from flying, the weapon meets no other wall or part on its way, and the
            // contacts made by hand decide the outcome.
            weapon.GetComponent<engine::Rigidbody>()->isKinematic = true;
            Step();
            // Taken while the weapon exists, since a burst may remove it before the checks.
            const engine::Ref<engine::GameObject> object = &weapon.gameObject();
            float hurt = 0.0f;
            if (c.bossFirst) {
                hurt = Damage(boss, [&] { weapon.OnTriggerEnter(*boss.body->GetComponent<engine::Collider>()); });
            } else {
                engine::Collider& wall = Wall();
                weapon.OnTriggerEnter(wall);
                if (c.secondWallAfter >= 0.0f) {
                    StepSeconds(c.secondWallAfter);
                    // The same wall again: what arms the weapon is the time since the first
                    // contact, not a different wall.
                    weapon.OnTriggerEnter(wall);
                }
            }
            Step();
            EXPECT_EQ(!object || object->IsMarkedForDestroy(), c.bursts);
            EXPECT_EQ(SummonedTally::Get().*kind.count, c.bursts ? 1 : 0);
            EXPECT_EQ(hurt > 0.0f, c.bossFirst);
            // A weapon that did not burst has to be removed here, or it would live on into the
            // next round.
            if (object && !object->IsMarkedForDestroy()) engine::Object::Destroy(object.Get());
            engine::Object::Destroy(&manager.gameObject());
            engine::Object::Destroy(&boss.gameObject());
            bossHandler_->currentBoss = nullptr;
            Step();
        }
    }
}

TEST_F(LanternAndSleighTest, TheLanternsTrailStaysBehindAfterTheBurstAndStopsEmitting) {
    BossScript& boss = StillBoss(2.0f, 0.0f);
    auto& lanterns = FromData<ScaryLanternWeaponManagerScript>("ScaryLantern");
    auto* lantern = dynamic_cast<ScaryLanternWeaponScript*>(&Make(lanterns, {0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}));
    ASSERT_NE(lantern, nullptr);
    ASSERT_TRUE(lantern->trailParticles);
    // Copied out first, because the lantern that holds the trail is destroyed by the burst. The
    // trail must outlive it, which takes being detached; otherwise it would go with its parent.
    const engine::Ref<engine::ParticleSystem> trail = lantern->trailParticles;
    Step();
    lantern->OnTriggerEnter(*boss.body->GetComponent<engine::Collider>());
    Step();
    ASSERT_TRUE(trail);
    EXPECT_FALSE(trail->enableEmission);
    EXPECT_EQ(trail->transform().parent(), nullptr);
}

}  // namespace
}  // namespace game::testing
