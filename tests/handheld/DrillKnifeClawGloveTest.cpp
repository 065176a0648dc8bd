// The drill's plain hits and its boring into the head (ticks, release, a broken hold), its
// facing; the craft knife's tools, fold-back, upgraded cool-down and severing; the claw glove's
// one strike per glove and a new glove for every touch.
#include <cmath>
#include <limits>
#include <memory>

#include "engine/base/Random.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/handheld/DrillWeaponManager.h"
#include "game/weapons/handheld/DrillWeaponScript.h"
#include "game/weapons/handheld/ExactoKnifeWeaponScript.h"
#include "game/weapons/handheld/WolverineClawsWeaponManager.h"
#include "game/weapons/handheld/WolverineClawsWeaponScript.h"
#include "tests/handheld/ThrownHandheldFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Hands touches and contacts straight to the drill, the craft knife and the claw glove, steps the
// simulated scene, and reads the outcome from the boss's hit points and the weapons' own fields.
// Each weapon has its own fixture class, and the helpers finish a weapon's setup with one step
// before a test uses it. Hit points are read right before and after a contact, because the boss
// heals while time passes. GameModel::isRatedR and DrillWeaponScript::needsFacing are static, so a
// test sets them itself before relying on them.
class DrillKnifeClawGloveTest : public ThrownHandheldFixture {
protected:
    /// A drill with its bit (kinematic, so it can hold the head) and the bit's target 0.1 further.
    DrillWeaponScript& Drill(float stickChance) {
        auto& drill = Tool<DrillWeaponScript>("Drill", 1.0f, 0.35f);
        drill.GetComponent<engine::Rigidbody>()->isKinematic = true;
        engine::GameObject& bit = scene_->CreateGameObject("Bit");
        bit.transform().SetParent(&drill.transform(), false);
        // Both offsets are local to the drill, so the bit starts at 0.2 and its target at 0.3
        // along the drill's own y axis, wherever the drill is moved or turned.
        bit.transform().SetLocalPosition({0.0f, 0.2f, 0.0f});
        bit.AddComponent<engine::Rigidbody>()->isKinematic = true;
        engine::GameObject& target = scene_->CreateGameObject("BitTarget");
        target.transform().SetParent(&drill.transform(), false);
        target.transform().SetLocalPosition({0.0f, 0.3f, 0.0f});
        drill.drillBit = &bit;
        drill.bitHolder = &bit;
        drill.bitTarget = &target;
        drill.stickChance = stickChance;
        // Both entries are equal, so a plain hit costs 2 whichever of them the drill uses.
        drill.damage = {2.0f, 2.0f};
        Step();
        return drill;
    }
    // Dereferences the lookup directly, so the part must exist and carry a collider.
    static engine::Collider& ColliderOf(BodyPart* part) { return *part->GetComponent<engine::Collider>(); }
};

TEST_F(DrillKnifeClawGloveTest, ADrillHitCoolsDownOneTickAndOnlyTheHeadBoresIn) {
    BossScript& boss = StillBoss(100000.0f);
    // A stick chance of 1 takes luck out: if the body is not bored into, the touched part is the
    // reason, not the roll.
    auto& drill = Drill(1.0f);
    // Counts any drop in hit points as a hit. The two readings enclose nothing but the contact, so
    // healing during a step can't blur the answer.
    const auto hits = [&](BodyPart* part) {
        const float before = boss.currentHP;
        drill.OnTriggerEnter(ColliderOf(part));
        return boss.currentHP < before;
    };
    EXPECT_TRUE(hits(boss.body.Get()));
    EXPECT_FALSE(drill.bitJoint) << "a body hit never bores, however sure the chance";
    EXPECT_FALSE(hits(boss.body.Get())) << "cooling down";
    // The ticks are half a second apart, so 0.55 s is just past one of them.
    StepSeconds(0.55f);
    EXPECT_TRUE(hits(boss.body.Get())) << "one tick later it hits again";
}

TEST_F(DrillKnifeClawGloveTest, ABoredHeadIsGroundEveryTickAndLetGoAfterTheLast) {
    BossScript& boss = StillBoss(100000.0f);
    auto& drill = Drill(1.0f);
    // The head's pull on the hold comes near the prefab's break force, so a run could tear it
    // free; this test is about the ticks (a torn hold has its own test below).
    drill.jointBreakForce = std::numeric_limits<float>::infinity();
    // Has to be read before the contact, since boring moves the bit; the end of the test compares
    // against it.
    const Vector3 rest = drill.drillBit->transform().localPosition();
    drill.OnTriggerEnter(ColliderOf(boss.head.Get()));
    // Must stop the test on failure, because the next line follows the joint.
    ASSERT_TRUE(drill.bitJoint);
    EXPECT_EQ(drill.bitJoint->connectedBody.Get(), boss.head->GetComponent<engine::Rigidbody>());
    // Shifts the readings to the middle between ticks. With ticks at 0.5, 1.0, 1.5 and 2.0 s, the
    // loop reads at 0.75, 1.25, 1.75 and 2.25 s, so each round holds exactly one tick and a small
    // timing error can't move it into another round.
    StepSeconds(0.25f);
    for (int tick = 1; tick <= 4; ++tick) {
        const float before = boss.currentHP;
        StepSeconds(0.5f);
        EXPECT_LT(boss.currentHP, before) << "tick " << tick;
        // Looked at halfway only: by the end of the fourth round the hold is gone and the bit is
        // back at rest.
        if (tick == 2) {
            EXPECT_GT(drill.drillBit->transform().localPosition().y, rest.y) << "the bit is pushed in";
        }
    }
    EXPECT_FALSE(drill.bitJoint) << "four ticks, then it lets go";
    EXPECT_EQ(drill.tickCount, 0);
    EXPECT_EQ(drill.drillBit->transform().localPosition(), rest);
    const float after = boss.currentHP;
    // Longer than one more tick, so a fifth grind would show up as a loss of hit points.
    StepSeconds(0.6f);
    EXPECT_FALSE(drill.hasCollided) << "free to hit again";
    EXPECT_GE(boss.currentHP, after) << "no more grinding (the boss heals meanwhile)";
}

TEST_F(DrillKnifeClawGloveTest, ABrokenHoldEndsTheDrillingAtTheNextTick) {
    BossScript& boss = StillBoss(100000.0f);
    auto& drill = Drill(1.0f);
    const Vector3 rest = drill.drillBit->transform().localPosition();
    drill.OnTriggerEnter(ColliderOf(boss.head.Get()));
    // Puts the first tick, at 0.5 s, behind and the second, at 1.0 s, still ahead. The next 0.6 s
    // reach 1.2 s, so the second tick falls due after the hold is gone.
    StepSeconds(0.6f);
    const float afterTick = boss.currentHP;
    // Only the joint is destroyed and the drill is told nothing; it has to notice the missing hold
    // itself when its next tick comes.
    engine::Object::Destroy(drill.bitJoint.Get());  // the boss tore free
    StepSeconds(0.6f);
    EXPECT_GE(boss.currentHP, afterTick) << "no grind and no blast without the hold";
    EXPECT_FALSE(drill.hasCollided);
    EXPECT_EQ(drill.drillBit->transform().localPosition(), rest) << "the bit comes back out";
}

TEST_F(DrillKnifeClawGloveTest, TheDrillTurnsAfreshOnlyAfterATouchBringsItBack) {
    BossScript& boss = StillBoss();
    auto& drill = Drill(0.0f);
    const Vector3 head = boss.head->transform().position();
    // The flag is static and so shared by every drill; it is set here rather than taken as an
    // earlier test left it.
    DrillWeaponScript::needsFacing = true;
    drill.transform().SetPosition({head.x - 1.0f, head.y, -0.48f});
    drill.MoveAndLook(nullptr, {}, {head.x - 1.0f, head.y, 0.0f});
    EXPECT_TRUE(drill.facingRight);
    EXPECT_LT(drill.transform().localScale().x, 0.0f) << "mirrored while the head lies right";
    // The drill crosses to the other side of the head while the flag stays as the first
    // MoveAndLook left it. The unchanged facing shows that this call used the flag up.
    drill.transform().SetPosition({head.x + 1.0f, head.y, -0.48f});
    drill.MoveAndLook(nullptr, {}, {head.x + 1.0f, head.y, 0.0f});
    EXPECT_TRUE(drill.facingRight) << "no new facing without a new touch";
    DrillWeaponScript::needsFacing = true;
    drill.MoveAndLook(nullptr, {}, {head.x + 1.0f, head.y, 0.0f});
    EXPECT_FALSE(drill.facingRight);
    EXPECT_GT(drill.transform().localScale().x, 0.0f);
}

TEST_F(DrillKnifeClawGloveTest, TheDrillManagerKeepsOneDrillAndFacesItAgainOnEveryTouch) {
    StillBoss();
    auto& prefab = TriggerPrefab<DrillWeaponScript>("DrillPrefab", WeaponID::Drill);
    auto* manager = scene_->CreateGameObject("DrillManager").AddComponent<DrillWeaponManager>();
    manager->weaponPrefab = &prefab.gameObject();
    manager->weaponID = WeaponID::Drill;
    handler_->currentWeaponID = WeaponID::Drill;
    Step();
    manager->WeaponManagerAction(nullptr, {}, {0.5f, 0.2f, 0.0f}, TouchType::Began);
    ASSERT_TRUE(manager->drill);
    // A Ref turns false once its object is destroyed, so the later comparison can't succeed on a
    // stale pointer.
    const engine::Ref<DrillWeaponScript> first = manager->drill;
    // Cleared by hand, so that the true found at the end can only come from the second touch.
    DrillWeaponScript::needsFacing = false;
    manager->WeaponManagerAction(nullptr, {}, {0.5f, 0.2f, 0.0f}, TouchType::Ended);
    EXPECT_EQ(first->transform().position(), OrloConst::offScreenPosition);
    manager->WeaponManagerAction(nullptr, {}, {0.6f, 0.2f, 0.0f}, TouchType::Began);
    EXPECT_EQ(manager->drill.Get(), first.Get());
    EXPECT_TRUE(DrillWeaponScript::needsFacing);
    EXPECT_EQ(first->transform().position(), Vector3(0.6f, 0.2f, 0.0f));
}

// Builds craft knives with a blade and scissors as child objects. Knife() may be called more than
// once in a test; each call adds another knife to the scene.
class CraftKnifeTest : public ThrownHandheldFixture {
protected:
    ExactoKnifeWeaponScript& Knife(WeaponLevel level = WeaponLevel::Owned) {
        engine::GameObject& go = MakeBox("Knife", 1.0f, 0.3f);
        engine::GameObject& blade = scene_->CreateGameObject("Blade");
        blade.transform().SetParent(&go.transform(), false);
        blade.AddComponent<engine::SpriteRenderer>();
        engine::GameObject& scissors = scene_->CreateGameObject("Scissors");
        scissors.transform().SetParent(&go.transform(), false);
        auto* knife = go.AddComponent<ExactoKnifeWeaponScript>();
        knife->damage = {3.0f, 3.0f};
        // With a lifetime of 0 the knife outlasts the 400 touches of the first test, which step
        // through more than 120 s.
        knife->lifetime = 0.0f;
        knife->blade = &blade;
        knife->scissors = &scissors;
        knife->pivot = &go;
        knife->SetWeaponLevelInInt(level == WeaponLevel::Upgraded ? 1 : 0);
        // The blade is created unrotated, yet it stands at 180 degrees after this step: the knife
        // folds it while starting up. The parts therefore have to be assigned before the step.
        Step();
        return *knife;
    }
    // Reads the local angle, so a turn of the whole knife doesn't count as folding or unfolding.
    static float BladeAngle(const ExactoKnifeWeaponScript& knife) {
        return knife.blade->transform().localEulerAngles().z;
    }
};

TEST_F(CraftKnifeTest, AToolUnfoldsOnTheFirstSlashAndFoldsBackWhenParked) {
    StillBoss();
    auto& knife = Knife();
    EXPECT_NEAR(BladeAngle(knife), 180.0f, 0.01f) << "folded at the start";
    // A fixed seed makes the tool rolls, and with them the scissors count below, the same on every
    // run.
    engine::Random::InitState(11);
    int scissors = 0;
    constexpr int kTouches = 400;
    for (int i = 0; i < kTouches; ++i) {
        knife.DoSlash(nullptr, {}, {1.0f, 0.3f, 0.0f});
        ASSERT_TRUE(knife.isDeployed);
        scissors += knife.isScissors ? 1 : 0;
        StepSeconds(0.3f);
        if (!knife.isScissors) {
            // Taking the remainder makes a full turn count as zero: a reading of 360 gives 720,
            // which leaves 0.
            EXPECT_NEAR(std::fmod(BladeAngle(knife) + 360.0f, 360.0f), 0.0f, 0.01f) << "out";
        }
        knife.DoSlash(nullptr, {}, {1.0f, 0.3f, 0.0f});
        // The knife is only moved. It finds itself at the parking position during the step and
        // folds at once, without the gradual turn of the unfolding.
        knife.transform().SetPosition(OrloConst::offScreenPosition);
        Step();
        ASSERT_FALSE(knife.isDeployed);
        EXPECT_FALSE(knife.isScissors);
        EXPECT_NEAR(BladeAngle(knife), 180.0f, 0.01f) << "folded back";
    }
    // One touch in five should bring the scissors: 400 / 5 = 80, so 51 to 109 pass. The standard
    // deviation is the square root of 400 * 0.2 * 0.8, which is 8, so the margin of 30 is nearly
    // four of them.
    EXPECT_GT(scissors, kTouches / 5 - 30);
    EXPECT_LT(scissors, kTouches / 5 + 30);
}

TEST_F(CraftKnifeTest, AFoldBackMidUnfoldLandsFolded) {
    StillBoss();
    auto& knife = Knife();
    engine::Random::InitState(3);
    // Clearing isDeployed makes the next slash choose a tool again. This repeats until the blade
    // comes out, because the angle checked below says nothing about the scissors.
    do {
        knife.isDeployed = false;
        knife.DoSlash(nullptr, {}, {1.0f, 0.3f, 0.0f});
    } while (knife.isScissors);
    Step(2);
    knife.transform().SetPosition(OrloConst::offScreenPosition);
    // Longer than the 0.3 s that the test above allows for unfolding. If the unfolding were still
    // running after the fold, it would have carried the blade out to 0 by now.
    StepSeconds(0.4f);
    EXPECT_NEAR(BladeAngle(knife), 180.0f, 0.01f) << "the unfolding stopped at the fold";
}

TEST_F(CraftKnifeTest, AnUpgradedKnifeCutsEveryEightHundredthsAndSeversNeverTheHead) {
    BossScript& boss = StillBoss(100000.0f);
    OwnHand(boss);
    auto& upgraded = Knife(WeaponLevel::Upgraded);
    upgraded.DoSlash(nullptr, {}, {1.0f, 0.3f, 0.0f});
    EXPECT_FLOAT_EQ(upgraded.hitCooldown, 0.08f);
    auto& knife = Knife();
    knife.DoSlash(nullptr, {}, {1.0f, 0.3f, 0.0f});
    EXPECT_FLOAT_EQ(knife.hitCooldown, 0.3f);
    knife.severChance = 1.0f;
    struct Case {
        BodyPart* part;
        bool rated;
        bool severs;
    };
    // The same hand is tried without and with the rating, then the head with it, so each refusal
    // has one cause. The head comes after a successful sever, so SeverAsked has to answer for the
    // latest contact alone.
    for (const Case c : {Case{boss.leftHand.Get(), false, false}, Case{boss.leftHand.Get(), true, true},
                         Case{boss.head.Get(), true, false}}) {
        GameModel::isRatedR = c.rated;
        knife.isSlashing = false;  // the roll does not wait for a hit
        knife.OnTriggerEnter(*c.part->GetComponent<engine::Collider>());
        EXPECT_EQ(SeverAsked(boss), c.severs) << c.part->gameObject().name() << (c.rated ? " rated" : "");
    }
    GameModel::isRatedR = true;
}

// Adds nothing to the shared fixture; it gives the glove test a suite name of its own.
class ClawGloveTest : public ThrownHandheldFixture {};

TEST_F(ClawGloveTest, EveryTouchMakesAGloveThatStrikesOnceAQuarterSecondLater) {
    BossScript& boss = StillBoss(100000.0f);
    auto& prefab = TriggerPrefab<WolverineClawsWeaponScript>("GlovePrefab", WeaponID::GardenClaw, 6.0f);
    engine::GameObject& strike = scene_->CreatePrefab("Strike");
    prefab.strikeEffectPrefab = &strike;
    auto* manager = scene_->CreateGameObject("GloveManager").AddComponent<WolverineClawsWeaponManager>();
    manager->weaponPrefab = &prefab.gameObject();
    manager->weaponID = WeaponID::GardenClaw;
    handler_->currentWeaponID = WeaponID::GardenClaw;
    Step();
    const Vector3 body = boss.body->transform().position();
    manager->WeaponManagerAction(nullptr, body, body, TouchType::Began);
    manager->WeaponManagerAction(nullptr, body, body, TouchType::Ended);
    manager->WeaponManagerAction(nullptr, body, body, TouchType::Began);
    EXPECT_FALSE(manager->slashWeapon) << "a glove is no slash object: nothing is kept";
    // Began, Ended, Began leaves two gloves: each Began makes one, and the Ended between them
    // neither makes nor removes any.
    EXPECT_EQ(manager->GetWeaponCount(), 2);
    Step();
    auto gloves = scene_->FindObjectsOfType<WolverineClawsWeaponScript>();
    // The search returns the prefab as well, which would make three; it is dropped by its address.
    std::erase_if(gloves, [&](auto* g) { return g == &prefab; });
    ASSERT_EQ(gloves.size(), 2u);
    const engine::Ref<WolverineClawsWeaponScript> glove = gloves.front();
    EXPECT_NEAR(glove->transform().position().x, body.x, 1e-4f) << "at the finger";
    auto& part = *boss.body->GetComponent<engine::Collider>();
    const float hp = boss.currentHP;
    glove->OnTriggerStay(part);
    EXPECT_EQ(boss.currentHP, hp) << "not ready yet";
    StepSeconds(0.3f);
    // The gloves may have struck through the physics by now: give this one its strike back.
    glove->isReady = true;
    // Read again after the wait, since either glove may have cost the boss hit points in the
    // meantime.
    const float ready = boss.currentHP;
    glove->OnTriggerStay(part);
    const float struck = boss.currentHP;
    EXPECT_LT(struck, ready);
    glove->OnTriggerStay(part);
    EXPECT_EQ(boss.currentHP, struck) << "one strike per glove";
    StepSeconds(2.0f);
    EXPECT_GE(boss.currentHP, struck) << "and never again (the boss heals meanwhile)";
}

}  // namespace
}  // namespace game::testing
