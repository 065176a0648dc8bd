// The pumpkin boxer: the lattice links of both figures' prefabs, the walk through the gloves to the
// big punch on every tenth landed punch and back, the fruit left on the boss, and its manager.
#include "engine/base/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "game/weapons/handheld/BGEWeaponScript.h"
#include "game/weapons/handheld/PumpkinBGEWeaponManager.h"
#include "game/weapons/handheld/PumpkinBGEWeaponScript.h"
#include "tests/handheld/HandheldFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Runs the pumpkin figure step by step and reads its public state to pin down how landed punches
// choose the next glove, when the big punch comes and goes, and what is left behind on the boss. A
// punch lands when a collider is handed straight to OnTriggerEnter during an extension, so a
// figure placed far away hits nothing by accident. The hit count drives the sequence: half of it,
// rounded down, is the glove of the next extension, and the big punch sets it back to 1. Static
// flags changed along the way outlive the scene, so two of the tests put one back at their end.
class PumpkinBoxerTest : public HandheldFixture {
protected:
    void SetUp() override {
        HandheldFixture::SetUp();
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());  // the arm and the gloves move
    }
    /// The real figure at AT, punching on its own.
    PumpkinBGEWeaponScript& Pumpkin(const Vector3& at = {0.0f, -0.4f, -0.54f}) {
        engine::GameObject* prefab = engine::Resources::LoadPrefab("prefabs/weapons/handheld/PumpkinBoxerWeapon");
        EXPECT_NE(prefab, nullptr);
        // Each call makes a separate copy of the prefab, so damage, gloves and counts changed on
        // the returned figure stay with that test's instance.
        engine::GameObject* made = engine::Object::Instantiate(prefab, at, engine::Quaternion::identity);
        auto* pumpkin = made->GetComponent<PumpkinBGEWeaponScript>();
        pumpkin->damage = {1.0f, 1.0f};
        return *pumpkin;
    }
    // Steps until the figure is in the wanted state, or gives up silently after 200 steps, so a
    // caller that depends on the state has to check it. If the state already holds, no step is
    // made. To catch the start of a fresh extension, first wait for false and then for true.
    void StepUntil(const BGEWeaponScript& boxer, bool extended) {
        for (int i = 0; i < 200 && boxer.isPunching != extended; ++i) Step();
    }
    /// Lands one punch on PART during the current extension.
    static void Land(PumpkinBGEWeaponScript& pumpkin, engine::Collider& part) {
        const int before = pumpkin.hitCount;
        pumpkin.OnTriggerEnter(part);
        // A landed punch adds one to the count, but from 10 on it may restart at 1. Landing the
        // big punch at 10 therefore gives 1, neither 11 nor 0, and that 1 already counts towards
        // the next glove.
        EXPECT_TRUE(pumpkin.hitCount == before + 1 || (before >= 10 && pumpkin.hitCount == 1)) << before;
    }
};

TEST_F(PumpkinBoxerTest, EachFigureFindsItsOwnLatticeLinksInOrder) {
    struct Case {
        const char* prefab;
        std::size_t links;
    };
    for (const Case c : {Case{"prefabs/weapons/handheld/BoxerWeapon", 20}, Case{"prefabs/weapons/handheld/PumpkinBoxerWeapon", 18}}) {
        // The capture starts before the figure is made, so errors logged while it is instantiated
        // count as well as those from its first step.
        engine::LogCapture log;
        engine::GameObject* made = engine::Object::Instantiate(engine::Resources::LoadPrefab(c.prefab));
        ASSERT_NE(made, nullptr) << c.prefab;
        Step();
        const auto* boxer = made->GetComponent<BGEWeaponScript>();
        // The size has to be right before the loop indexes the list, hence an assertion that stops
        // the test.
        ASSERT_EQ(boxer->bones.size(), c.links) << c.prefab;
        for (std::size_t i = 0; i < c.links; ++i) {
            ASSERT_TRUE(boxer->bones[i]) << c.prefab << " " << i;
            // Link names count from 1 and the list from 0: bones[0] is Link_1P, and the pumpkin's
            // last, bones[17], is Link_18P.
            EXPECT_EQ(boxer->bones[i]->gameObject().name(), "Link_" + std::to_string(i + 1) + "P") << c.prefab;
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << c.prefab;
        // The step after Destroy lets the first figure go before the next one is made and looks
        // for its own links.
        engine::Object::Destroy(made);
        Step();
    }
}

TEST_F(PumpkinBoxerTest, EverySecondLandedPunchBringsTheNextGloveAndTheTenthMakesTheNextPunchBig) {
    BossScript& boss = StillBoss(1e6f);
    auto& body = *boss.body->GetComponent<engine::Collider>();
    PumpkinBGEWeaponScript& pumpkin = Pumpkin({1000.0f, 1000.0f, -0.54f});  // only the punches handed to it land
    // These heights are read before the first step, while the gloves are still where the prefab
    // put them. The resting check at the end of the loop measures from them.
    std::array<float, PumpkinBGEWeaponScript::kGloveCount> outY{};  // the prefab holds the gloves out
    for (std::size_t g = 0; g < outY.size(); ++g) outY[g] = pumpkin.gloveTransforms[g]->localPosition().y;
    auto* capsule = pumpkin.GetComponent<engine::CapsuleCollider>();
    engine::GameObject& burst = scene_->CreatePrefab("Burst");
    pumpkin.bigPunchEffectPrefab = &burst;
    // Without remains to show, the twelve landings leave nothing on the boss that this test does
    // not look at.
    pumpkin.fruitRemainsPrefabs.clear();
    // Waiting for the arm to be in makes the loop begin with a whole extension instead of one
    // already under way.
    StepUntil(pumpkin, false);
    // Twelve extensions, each landing: by the hits counted when it starts, the glove and whether it is big.
    struct Expect {
        int glove;
        bool big;
    };
    // The row number equals the hit count up to row 10: a count of 7 gives glove 3, and 10 gives
    // glove 5 and the big punch. Row 11 starts from a count of 1, since the big punch has reset
    // it, and so shows glove 0 once more.
    const Expect walk[] = {{0, false}, {0, false}, {1, false}, {1, false}, {2, false}, {2, false},
                           {3, false}, {3, false}, {4, false}, {4, false}, {5, true},  {0, false}};
    for (int n = 0; n < 12; ++n) {
        StepUntil(pumpkin, true);
        ASSERT_TRUE(pumpkin.isPunching) << n;
        EXPECT_EQ(pumpkin.gloveIndex, walk[n].glove) << n;
        EXPECT_EQ(pumpkin.isBigPunch, walk[n].big) << n;
        // The burst stays in the scene once made, so it is still found in round 11, although that
        // punch is an ordinary one.
        EXPECT_EQ(scene_->Find("Burst(Clone)") != nullptr, n >= 10) << "the burst comes on the way out of the big punch " << n;
        for (int g = 0; g < PumpkinBGEWeaponScript::kGloveCount; ++g) {
            EXPECT_EQ(pumpkin.gloves[static_cast<std::size_t>(g)]->activeSelf(), g == walk[n].glove) << n << " glove " << g;
        }
        // Glove 0 is left out here; the shape table is compared for gloves 1 to 5.
        if (walk[n].glove > 0) {
            const auto& shape = PumpkinBGEWeaponScript::GloveShapes()[static_cast<std::size_t>(walk[n].glove)];
            EXPECT_EQ(capsule->direction, shape.direction) << n;
            EXPECT_FLOAT_EQ(capsule->radius, shape.radius) << n;
            EXPECT_FLOAT_EQ(capsule->height, shape.height) << n;
            EXPECT_EQ(pumpkin.fist->localPosition(), shape.fist) << n;
        }
        // Neither this extension nor the one waited for next has landed at this point, so the
        // count stays 3 and the glove stays 1. The landing below then belongs to the second of
        // them.
        if (n == 3) {
            // A punch into the air in between changes nothing.
            StepUntil(pumpkin, false);
            StepUntil(pumpkin, true);
            EXPECT_EQ(pumpkin.gloveIndex, 1);
        }
        Land(pumpkin, body);
        StepUntil(pumpkin, false);
        // The big glove is put away as soon as the extension is over, before the retraction has
        // ended, so this is checked ahead of the steps below.
        if (walk[n].big) {
            EXPECT_EQ(pumpkin.gloveIndex, 0) << "the first glove is back after the big punch";
            EXPECT_TRUE(pumpkin.gloves[0]->activeSelf());
            EXPECT_FALSE(pumpkin.gloves[5]->activeSelf());
        }
        Step(12);  // the retraction has ended
        // The index is read afresh because the landing can move it on: after the big punch it is
        // 0, while walk[10] still says 5.
        const auto active = static_cast<std::size_t>(pumpkin.gloveIndex);
        const auto& glove = *pumpkin.gloveTransforms[active];
        // At rest a glove sits 0.54 below the height the prefab gave it. Both values are local, so
        // the figure's far position plays no part.
        EXPECT_NEAR(glove.localPosition().y, outY[active] - 0.54f, 1e-3f) << "the glove rests in its place after " << n;
        EXPECT_EQ(capsule->center, glove.localPosition()) << "the capsule follows the active glove";
    }
}

TEST_F(PumpkinBoxerTest, TheBigPunchThrowsHarderButSoundsOnlyOnTheWayOut) {
    BossScript& boss = StillBoss(1e6f);
    BodyPart* hand = StillPart(boss, "LeftHand", BodyPartType::LeftHand, {0.0f, -3.0f, -0.5f});
    auto* body = hand->GetComponent<engine::Rigidbody>();
    // The hand must be free to move, or the throw would leave no velocity to measure.
    body->isKinematic = false;
    GameModel::isRatedR = false;
    PumpkinBGEWeaponScript& pumpkin = Pumpkin({-0.6f, 0.35f, -0.54f});
    const float mass = body->mass;
    for (const bool big : {false, true}) {
        // Speed and place are both reset, so the second throw starts from the same state as the
        // first and the two can be compared.
        body->SetVelocity({});
        hand->transform().SetPosition({0.0f, -3.0f, -0.5f});
        StepUntil(pumpkin, false);
        StepUntil(pumpkin, true);
        // Set by hand after the extension has begun, which spares the ten landings that would
        // otherwise lead up to a big punch.
        pumpkin.isBigPunch = big;
        pumpkin.OnTriggerEnter(*hand->GetComponent<engine::Collider>());
        Step();
        // A force acting for one step changes the speed by force times step over mass. With a step
        // of 0.02 s and a mass of 10, say, 5000 gives 10 and 15000 gives 30.
        const float speed = (big ? 15000.0f : 5000.0f) * kStep / mass;
        EXPECT_NEAR(body->velocity().x, speed, speed * 0.1f) << big;
        // The big punch throws upward as hard as sideways. The ordinary one may drift vertically
        // by at most a tenth of its sideways speed.
        EXPECT_NEAR(body->velocity().y, big ? speed : 0.0f, speed * 0.1f) << big;
    }
    // The flag is static, so it would otherwise stay false for tests that run later in the same
    // process.
    GameModel::isRatedR = true;
}

TEST_F(PumpkinBoxerTest, FruitIsLeftOnTheHitPartOnlyAtAnEvenCountAndAboutHalfTheTime) {
    BossScript& boss = StillBoss(1e6f);
    auto& head = *boss.head->GetComponent<engine::Collider>();
    PumpkinBGEWeaponScript& pumpkin = Pumpkin({1000.0f, 1000.0f, -0.54f});
    engine::GameObject& bit = scene_->CreatePrefab("FruitBit");
    pumpkin.fruitRemainsPrefabs = {&bit};
    Step();
    const auto bits = [&] {
        int n = 0;
        // Remains are parented to the part that was hit, so counting the head's children by their
        // clone name finds them.
        for (engine::Transform* t : boss.head->transform().children()) n += t->gameObject().name() == "FruitBit(Clone)" ? 1 : 0;
        return n;
    };
    struct Case {
        int count;
        int least, most;  // fruit bits out of 100 landings
    };
    // An odd count never leaves fruit. At an even count an even chance gives 50 of 100 on average
    // with a standard deviation of 5, so 35 to 65 allows three deviations either way.
    for (const Case c : {Case{3, 0, 0}, Case{4, 35, 65}}) {
        const int before = bits();
        for (int i = 0; i < 100; ++i) {
            // A landing changes this state, so it is written again before each call. Otherwise the
            // punch would count as spent and the hit count would drift between odd and even.
            pumpkin.isPunching = true;
            pumpkin.hasHitThisPunch = false;
            pumpkin.isBigPunch = false;
            pumpkin.hitCount = c.count;
            pumpkin.OnTriggerEnter(head);
        }
        EXPECT_GE(bits() - before, c.least) << c.count;
        EXPECT_LE(bits() - before, c.most) << c.count;
    }
    // No step runs between the landings and this reading, so the head is still where it was when
    // the bits were placed around it.
    const Vector3 at = boss.head->transform().position();
    for (engine::Transform* t : boss.head->transform().children()) {
        if (t->gameObject().name() != "FruitBit(Clone)") continue;
        const Vector3 p = t->position();
        EXPECT_LE(std::fabs(p.x - at.x), 0.1f + 1e-4f);
        EXPECT_LE(std::fabs(p.y - at.y), 0.1f + 1e-4f);
        // The depth is a fixed world value, whereas x and y scatter by up to 0.1 around the head.
        EXPECT_FLOAT_EQ(p.z, -0.756f);
    }
    // Without remains to show, nothing is made.
    const int before = bits();
    pumpkin.ShowFruitRemains({}, at, &boss.head->gameObject(), 0.0f, 0.1f);
    EXPECT_EQ(bits(), before);
}

TEST_F(PumpkinBoxerTest, TheManagerKeepsOnlyAPumpkinAndFacesItWithItsOwnFlag) {
    StillBoss();
    engine::GameObject& plain = scene_->CreatePrefab("PlainBoxer");
    plain.AddComponent<engine::Rigidbody>()->isKinematic = true;
    plain.AddComponent<BGEWeaponScript>()->lifetime = 0.0f;
    engine::GameObject& managerObject = scene_->CreateGameObject("PumpkinManager");
    auto* manager = managerObject.AddComponent<PumpkinBGEWeaponManager>();
    manager->weaponPrefab = &plain;
    const Vector3 finger{-0.8f, 0.35f, 1.0f};
    manager->WeaponManagerAction(nullptr, finger, finger, TouchType::Began);
    // The refused prefab leaves the manager empty, so the next began tries again with whatever
    // prefab is set by then.
    EXPECT_FALSE(manager->boxer) << "a plain boxer is no pumpkin";
    manager->weaponPrefab = engine::Resources::LoadPrefab("prefabs/weapons/handheld/PumpkinBoxerWeapon");
    manager->WeaponManagerAction(nullptr, finger, finger, TouchType::Began);
    ASSERT_TRUE(manager->boxer);
    Step();
    // Both static flags are cleared so that the next began shows which of the two it raises.
    BGEWeaponScript::needsFacing = false;
    PumpkinBGEWeaponScript::needsFacing = false;
    manager->WeaponManagerAction(nullptr, finger, finger, TouchType::Began);
    EXPECT_TRUE(PumpkinBGEWeaponScript::needsFacing);
    EXPECT_FALSE(BGEWeaponScript::needsFacing) << "the boxer's flag is its own";
    for (int i = 0; i < 20; ++i) {
        // Facing is worked out while the finger is held, so the manager is called and the scene
        // stepped for twenty frames before the result is read.
        manager->WeaponManagerAction(nullptr, finger, finger, TouchType::Moved);
        Step();
    }
    // The downcast is valid because the manager takes no other kind of figure, as the plain boxer
    // showed above.
    auto* pumpkin = static_cast<PumpkinBGEWeaponScript*>(manager->boxer.Get());
    EXPECT_FALSE(PumpkinBGEWeaponScript::needsFacing);
    EXPECT_TRUE(pumpkin->facingRight);
    EXPECT_LT(pumpkin->gloves[static_cast<std::size_t>(pumpkin->gloveIndex)]->transform().localScale().x, 0.0f)
        << "the active glove mirrors toward the head";
    EXPECT_LT(pumpkin->armSprite->transform().localScale().x, 0.0f);
    // Puts the plain boxer's static flag back to true for tests that follow.
    BGEWeaponScript::needsFacing = true;
}

}  // namespace
}  // namespace game::testing
