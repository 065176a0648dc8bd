// The snowman bomb's burning fuse and snowball fan, the football's bounces, drop-out and wall
// spin, and the egg's variants and hatching.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/WeaponManager.h"
#include "game/weapons/thrown/EggWeaponManager.h"
#include "game/weapons/thrown/EggWeaponScript.h"
#include "game/weapons/thrown/FootBallWeaponScript.h"
#include "game/weapons/thrown/SnowmanWeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Tests three separate thrown weapons on one fixture. Unstarted makes a weapon from its prefab and
// lets the test change its fields before the first step; the tests then call the blast, collision
// or contact-check methods themselves, or let time run with Wait. What a weapon gives off is found
// again by name through Named, and a Ref tells when an object is gone. The rounds of a loop share
// one scene, so a round removes its leftovers before the next begins.
class SnowmanFootballEggTest : public ThrownFixture {
protected:
    /// The game's prefab NAME made at POINT, changed by SETUP before it starts, held still.
    template <class T, class F>
    T& Unstarted(const std::string& name, const Vector3& point, F setup, int level = 0) {
        GameObject* made = engine::Object::Instantiate(engine::Resources::LoadPrefab("prefabs/weapons/thrown/" + name),
                                                       point, engine::Quaternion::identity);
        // T has to be the script that the named prefab carries, as the pointer is used without a
        // check.
        auto& script = *made->GetComponent<T>();
        // Comes before SETUP, so that the test's own values are the last ones written. The Step at
        // the end then starts the script with them in place.
        script.InitWeaponScript(point, level);
        if (auto* body = made->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
        setup(script);
        Step();
        return script;
    }
    std::vector<WeaponScript*> Named(const std::string& part) {
        std::vector<WeaponScript*> out;
        for (auto* weapon : scene_->FindObjectsOfType<WeaponScript>()) {
            // Part of the name is enough, so a suffix added to a copy does no harm. Weapons marked
            // destroyed are passed over, or a round could count those of the round before.
            if (weapon->gameObject().name().find(part) != std::string::npos && !weapon->isDestroyed) out.push_back(weapon);
        }
        return out;
    }
    /// The test boss with both feet under his body.
    BossScript& BossWithFeet() {
        BossScript& boss = MakeBoss();
        // The feet hang on the boss's own object, 0.1 to either side, so he has to be made first.
        boss.leftFoot = MakePart(boss.gameObject(), boss, "LeftFoot", BodyPartType::LeftFoot, {-0.1f, -0.3f, -0.5f});
        boss.rightFoot = MakePart(boss.gameObject(), boss, "RightFoot", BodyPartType::RightFoot, {0.1f, -0.3f, -0.5f});
        return boss;
    }
};

// --- snowman -------------------------------------------------------------------------------------

TEST_F(SnowmanFootballEggTest, TheFusePiecesGoInTurnAndTheSparkIsTwoThirdsAlongAtTheBlast) {
    // With a fuse of 2 s and four pieces, one goes every 0.5 s from time zero. The last goes at
    // 1.5 s, and the spark travels on until the blast.
    auto& snowman = Unstarted<SnowmanWeaponScript>("SnowmanWeapon", {3.0f, 1.0f, -0.54f},
                                                   [](SnowmanWeaponScript& s) { s.fuseTime = 2.0f; });
    ASSERT_EQ(snowman.fuseSegments.size(), 4u);
    const auto hidden = [&] {
        int n = 0;
        // A burnt piece stays in the list with an alpha of 0, so the count looks at colours and
        // not at objects.
        for (const auto& piece : snowman.fuseSegments) n += piece->GetComponent<engine::SpriteRenderer>()->color.a == 0.0f;
        return n;
    };
    EXPECT_EQ(hidden(), 1) << "the first at once";
    const int expected[] = {2, 3, 4};
    for (int i = 0; i < 3; ++i) {
        Wait(0.5f);
        EXPECT_EQ(hidden(), expected[i]) << "at " << 0.5f * static_cast<float>(i + 1) << " s";
    }
    const engine::Ref<GameObject> object = &snowman.gameObject();
    // 1.5 s and 0.44 s, with the one step taken in Unstarted, end just short of the blast at 2 s;
    // the 0.1 s further down crosses it.
    Wait(0.44f);
    ASSERT_TRUE(object);
    const Vector3 spark = snowman.sparkObject->transform().localPosition();
    const Vector3 end = snowman.fuseEnd->transform().localPosition();
    // Both ends are local positions, so the comparison does not depend on where the snowman
    // stands.
    const Vector3 expectedSpark = Vector3::Lerp(snowman.sparkStart, end, 2.0f / 3.0f);
    EXPECT_NEAR(spark.y, expectedSpark.y, 0.01f);
    Wait(0.1f);
    EXPECT_FALSE(object);
}

TEST_F(SnowmanFootballEggTest, TheBlastFansTheSnowballsOverItsHeadAndTheUpgradedOneShootsAtTheHead) {
    BossScript& boss = MakeBoss();
    const Vector3 at{2.0f, 1.0f, -0.54f};
    for (const int level : {0, 1}) {
        SCOPED_TRACE(level);
        auto& snowman = Unstarted<SnowmanWeaponScript>("SnowmanWeapon", at, [](SnowmanWeaponScript&) {}, level);
        // Sets the blast off by hand instead of waiting for the fuse. The balls are measured
        // before the next Step, while they are still on the circle where they were made.
        snowman.DoExplosionWithDamage(snowman.explosionRadius, snowman.explosionForce, snowman.explosionUpwardsModifier,
                                      at);
        const auto balls = Named("Snowball");
        ASSERT_EQ(static_cast<int>(balls.size()), snowman.snowballCount);
        float lowest = 1.0f;
        for (auto* ball : balls) {
            const Vector3 d = ball->transform().position() - at;
            EXPECT_NEAR(std::hypot(d.x, d.y), SnowmanWeaponScript::kFanRadius, 1e-4f);
            lowest = std::min(lowest, d.y);
        }
        // The slack lets a ball level with the centre sit a rounding error below it.
        EXPECT_GT(lowest, -1e-4f) << "the upper half only";
        const auto shots = Named("SnowmanShot");
        ASSERT_EQ(shots.size(), level == 1 ? 1u : 0u);
        if (level == 1) {
            // The shot starts on the same circle as the fan, at the point that faces the head.
            const Vector3 toHead = (boss.head->transform().position() - at).normalized();
            const Vector3 d = shots.front()->transform().position() - at;
            EXPECT_NEAR(d.x, toHead.x * SnowmanWeaponScript::kFanRadius, 1e-3f);
            EXPECT_NEAR(d.y, toHead.y * SnowmanWeaponScript::kFanRadius, 1e-3f);
        }
        // Left in the scene, these would be counted by Named in the next level's round.
        for (auto* ball : balls) ball->DestroyWeapon();
        for (auto* shot : shots) shot->DestroyWeapon();
        Step();
    }
}

TEST_F(SnowmanFootballEggTest, FewerThanTwoSnowballsStillMakeAFanOfTwo) {
    for (const int count : {1, 0, -3}) {
        SCOPED_TRACE(count);
        const Vector3 at{2.0f, 1.0f, -0.54f};
        auto& snowman = Unstarted<SnowmanWeaponScript>("SnowmanWeapon", at,
                                                       [count](SnowmanWeaponScript& s) { s.snowballCount = count; });
        snowman.DoExplosionWithDamage(snowman.explosionRadius, snowman.explosionForce, snowman.explosionUpwardsModifier,
                                      at);
        const auto balls = Named("Snowball");
        ASSERT_EQ(balls.size(), 2u);
        for (auto* ball : balls) {
            const Vector3 p = ball->transform().position();
            // Catches a position that is infinite or not a number, as a spread divided by the
            // count less one would give for a count of 1.
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "a snowball at no place";
            ball->DestroyWeapon();
        }
        Step();
    }
}

// --- football ------------------------------------------------------------------------------------

TEST_F(SnowmanFootballEggTest, TheBallHurtsOnceAndDropsOutAtItsThirdHardHit) {
    BossScript& boss = MakeBoss();
    auto& ball = Unstarted<FootBallWeaponScript>("FootballWeapon", {1.0f, 1.0f, -0.54f}, [](FootBallWeaponScript&) {});
    const engine::Ref<GameObject> object = &ball.gameObject();
    GameObject& body = boss.body->gameObject();
    const float hp = boss.currentHP;
    ball.OnCollisionEnter(Hit(body, 4.0f));  // soft: nothing, but it was the first contact
    EXPECT_FLOAT_EQ(boss.currentHP, hp);
    EXPECT_TRUE(ball.hasTouched);
    EXPECT_EQ(ball.bossHitCount, 0);
    // 40 is a hard hit and 4 was not. The damage comes with the first hard hit, even though the
    // ball had already touched him softly.
    ball.OnCollisionEnter(Hit(body, 40.0f));
    const float afterFirst = boss.currentHP;
    EXPECT_LT(afterFirst, hp);
    ball.OnCollisionEnter(Hit(body, 40.0f));
    EXPECT_FLOAT_EQ(boss.currentHP, afterFirst) << "it hurts him once in its life";
    // After two hard hits the ball is still solid. The third takes the collider away, and the Step
    // lets that removal happen before it is checked.
    EXPECT_NE(ball.GetComponent<engine::Collider>(), nullptr);
    ball.OnCollisionEnter(Hit(body, 40.0f));
    Step();
    EXPECT_EQ(ball.GetComponent<engine::Collider>(), nullptr) << "it falls out of the stage";
    // The ball stays for about 2 s after it drops out: it is there at 1.9 s and gone by 2.1 s.
    Wait(1.9f);
    EXPECT_TRUE(object);
    Wait(0.2f);
    EXPECT_FALSE(object);
}

TEST_F(SnowmanFootballEggTest, ALooseBallGoesAfterFifteenSeconds) {
    auto& ball = Unstarted<FootBallWeaponScript>("FootballWeapon", {1.0f, 1.0f, -0.54f}, [](FootBallWeaponScript&) {});
    const engine::Ref<GameObject> object = &ball.gameObject();
    // With no hit at all, 14.9 s is still within the ball's time and 15.1 s is past it. The same 2
    // s of falling follow before the object goes.
    Wait(14.9f);
    EXPECT_NE(ball.GetComponent<engine::Collider>(), nullptr);
    Wait(0.2f);
    EXPECT_EQ(ball.GetComponent<engine::Collider>(), nullptr);
    Wait(2.0f);
    EXPECT_FALSE(object);
}

TEST_F(SnowmanFootballEggTest, ABallSpinningOnAWallForTenSecondsCompletesTheSpinObjective) {
    struct Case {
        float spin;
        float slowTo;  // the spin after 5 s
        bool completes;
    };
    // A spin of 25 is fast enough and 19 is not. The first case is fast for only 5 s, short of the
    // ten it needs, while the second stays fast for the whole 10.5 s.
    for (const Case c : {Case{25.0f, 19.0f, false}, Case{25.0f, 25.0f, true}, Case{19.0f, 19.0f, false}}) {
        SCOPED_TRACE(std::to_string(c.spin) + " then " + std::to_string(c.slowTo));
        // Shown afresh for each case, because the second completes it and the third expects it
        // open.
        ShowObjective(FootBallWeaponScript::kObjectiveSpin);
        auto& ball = Unstarted<FootBallWeaponScript>("FootballWeapon", {1.0f, 1.0f, -0.54f}, [](FootBallWeaponScript&) {});
        auto* body = ball.GetComponent<engine::Rigidbody>();
        body->isKinematic = false;
        body->useGravity = false;
        // With neither drag nor gravity the spin stays as set and the ball does not fall away from
        // the wall, so the loop alone decides when it slows.
        body->angularDrag = 0.0f;
        GameObject& wall = Wall(1.2f, 1.0f);
        body->SetAngularVelocity({0.0f, 0.0f, c.spin});
        ball.OnCollisionEnter(Hit(wall, 4.0f));
        for (float t = 0.0f; t < 10.5f; t += kStep) {
            if (t >= 5.0f) body->SetAngularVelocity({0.0f, 0.0f, c.slowTo});
            Step();
            // Stands for the unbroken contact that physics would report at each step; the spin has
            // to last while the ball touches the wall.
            ball.OnCollisionStay(Hit(wall, 0.1f));
        }
        EXPECT_EQ(ObjectiveStateOf(FootBallWeaponScript::kObjectiveSpin) == ObjectiveState::Completed, c.completes);
        ball.DestroyWeapon();
        Step();
    }
}

TEST_F(SnowmanFootballEggTest, AThrowGoesAtHalfForceAndATapStillSpinsTheBall) {
    handler_->SelectWeapon(WeaponID::Football);
    Step();
    WeaponManager* manager = handler_->currentWeaponManager.Get();
    ASSERT_NE(manager, nullptr);
    // Start and current lie one unit apart on x, which makes this a throw. In the next call they
    // are the same point, a tap with no direction to throw in.
    WeaponScript* thrown = manager->CreateWeapon(nullptr, {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, 100.0f, TouchType::Ended);
    WeaponScript* tapped = manager->CreateWeapon(nullptr, {3.0f, 1.0f, 0.0f}, {3.0f, 1.0f, 0.0f}, 100.0f, TouchType::Ended);
    ASSERT_NE(thrown, nullptr);
    ASSERT_NE(tapped, nullptr);
    thrown->GetComponent<engine::Rigidbody>()->useGravity = false;
    Step();
    // Half of the force of 100 is 50, and one step of it gives a body of mass 1 a speed of 50
    // times kStep.
    EXPECT_NEAR(thrown->GetComponent<engine::Rigidbody>()->velocity().x, 50.0f * kStep, 0.05f);
    EXPECT_GT(tapped->GetComponent<engine::Rigidbody>()->angularVelocity().magnitude(), 0.0f);
}

// --- egg -----------------------------------------------------------------------------------------

TEST_F(SnowmanFootballEggTest, AnEggHatchesAfterTenChecksThatFoundHisBodyAndBothFeet) {
    BossScript& boss = BossWithFeet();
    const std::string body = boss.body->gameObject().name();
    const std::string left = boss.leftFoot->gameObject().name();
    const std::string right = boss.rightFoot->gameObject().name();
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> checks;
        bool hatches;
    };
    // The floor is listed too, to show that a further contact does not stand in the way.
    const std::vector<std::string> all{body, left, right, "Floor"};
    // Nine full checks, one that writes no names, then a tenth full one: the count has to carry
    // over the gap and not start again.
    std::vector<std::vector<std::string>> nineThenPauseThenOne(9, all);
    nineThenPauseThenOne.push_back({});
    nineThenPauseThenOne.push_back(all);
    const Case cases[] = {
        {"body and left foot only", std::vector<std::vector<std::string>>(12, {body, left}), false},
        {"nine, a pause, one more", nineThenPauseThenOne, true},
        {"nine", std::vector<std::vector<std::string>>(9, all), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShowObjective(EggWeaponScript::kObjectiveHatch);
        auto& egg = Unstarted<EggWeaponScript>("EggWeapon", {4.0f, 1.0f, -0.54f}, [](EggWeaponScript& e) {
            // Fixed at ten so that the lengths in the table mean what they say: nine checks are
            // one too few, and twelve without the right foot still do nothing.
            e.hatchTicks = 10;
        });
        egg.StopAllCoroutines();  // the checks are driven here
        bool hatched = false;
        for (const auto& names : c.checks) {
            // Fills the slots from the front. A shorter list leaves the slots behind it as the
            // last check left them.
            for (std::size_t i = 0; i < names.size(); ++i) egg.recentContactNames[i] = names[i];
            hatched = egg.CheckContacts();
            // A hatched egg is marked destroyed, so it is neither checked again nor destroyed a
            // second time below.
            if (hatched) break;
        }
        EXPECT_EQ(hatched, c.hatches);
        EXPECT_EQ(egg.isDestroyed, c.hatches);
        EXPECT_EQ(ObjectiveStateOf(EggWeaponScript::kObjectiveHatch) == ObjectiveState::Completed, c.hatches);
        if (!hatched) egg.DestroyWeapon();
        Step();
    }
}

TEST_F(SnowmanFootballEggTest, AHatchLetsSomethingOutAndThrowsTheBossUpEvenWithNothingToLetOut) {
    for (const bool withChick : {true, false}) {
        SCOPED_TRACE(withChick ? "a chick" : "nothing inside");
        BossScript& boss = BossWithFeet();
        auto& egg = Unstarted<EggWeaponScript>("EggWeapon", {4.0f, 1.0f, -0.54f}, [withChick](EggWeaponScript& e) {
            // One good check is enough here, as the counting has its own test.
            e.hatchTicks = 1;
            if (!withChick) e.hatchPrefabs.clear();
        });
        // Keeps the egg's own checks from hatching it before the one that is measured.
        egg.StopAllCoroutines();
        egg.recentContactNames = {boss.body->gameObject().name(), boss.leftFoot->gameObject().name(),
                                  boss.rightFoot->gameObject().name(), "", ""};
        auto& body = *boss.body->GetComponent<engine::Rigidbody>();
        // The check runs inside ExtraRise, so that the lift is measured around the hatch itself. A
        // failed ASSERT leaves only the lambda, not the test.
        const float rise = ExtraRise(body, [&] { ASSERT_TRUE(egg.CheckContacts()); });
        EXPECT_GT(rise, 10.0f);
        const auto chicks = Named("Chick");
        EXPECT_EQ(chicks.size(), withChick ? 1u : 0u);
        if (withChick) {
            EXPECT_FLOAT_EQ(chicks.front()->transform().position().z, EggWeaponScript::kHatchDepth);
        }
        for (auto* chick : chicks) chick->DestroyWeapon();
        // Switched off at once, without relying on when the destruction takes place, so that he
        // does not share the scene with the next round's boss.
        boss.gameObject().SetActive(false);
        engine::Object::Destroy(&boss.gameObject());
        Step();
    }
}

TEST_F(SnowmanFootballEggTest, AnEggRemembersWhatTouchedItLastFiveAtATime) {
    auto& egg = Unstarted<EggWeaponScript>("EggWeapon", {4.0f, 1.0f, -0.54f}, [](EggWeaponScript&) {});
    std::vector<GameObject*> touching;
    // Six names for five slots: A to E fill 0 to 4, and F wraps round to 0 and leaves the cursor
    // at 1.
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
        GameObject& other = MakeBox(name, 4.0f, 1.0f);
        engine::Collision stay = Hit(other, 1.0f);
        // Points the contact at the box's own collider, so that the contact itself leads to the
        // name the egg is to remember.
        stay.contacts.front().otherCollider = other.GetComponent<engine::Collider>();
        egg.OnCollisionStay(stay);
    }
    EXPECT_EQ(egg.recentContactNames[0], "F") << "the sixth over the first";
    EXPECT_EQ(egg.recentContactNames[4], "E");
    // With no contacts there is no name to take, so the cursor has to stay at 1.
    engine::Collision empty;
    egg.OnCollisionStay(empty);
    EXPECT_EQ(egg.contactCursor, 1);
}

TEST_F(SnowmanFootballEggTest, TheVariantEggsComeByTheirChancesInTheGoreEditionOnly) {
    handler_->SelectWeapon(WeaponID::Egg);
    Step();
    auto* manager = dynamic_cast<EggWeaponManager*>(handler_->currentWeaponManager.Get());
    ASSERT_NE(manager, nullptr);
    manager->weaponLevel = WeaponLevel::Upgraded;
    const auto draw = [&] {
        int first = 0, second = 0;
        // Over 4000 draws a share near 0.1 scatters by about 0.005, so a band of 0.025 allows for
        // chance but not for a clearly different rate.
        for (int i = 0; i < 4000; ++i) {
            const GameObject* pick = manager->PickPrefab();
            first += pick == manager->firstVariantPrefab.Get();
            second += pick == manager->secondVariantPrefab.Get();
        }
        return std::pair{first, second};
    };
    const auto [first, second] = draw();
    EXPECT_NEAR(first / 4000.0, 0.1, 0.025);
    // 0.09 is 0.9 times 0.1, which fits a chance of one in ten tried only when the first variant
    // was not picked.
    EXPECT_NEAR(second / 4000.0, 0.09, 0.025);
    GameModel::isRatedR = false;
    const auto [plainFirst, plainSecond] = draw();
    // The flag is static and outlives this test, so it is put back as soon as the second draw is
    // done.
    GameModel::isRatedR = true;
    EXPECT_EQ(plainFirst + plainSecond, 0);
}

}  // namespace
}  // namespace game::testing
