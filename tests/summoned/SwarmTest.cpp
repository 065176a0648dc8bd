// The bees' and petals' flocking: the three steering terms by neighbour distance (a neighbour on
// top of a bee gives a zero push, never a NaN), downed members counted but never neighbours, the
// 1 % brake, the two swarms apart; the sting and going down; the hive's release rule and magazine;
// the flowers shedding petals.
#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/WeaponManager.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/AutoDestroyObject.h"
#include "game/weapons/handheld/FlowersWeaponScript.h"
#include "game/weapons/summoned/bees/BeeWeaponManager.h"
#include "game/weapons/summoned/bees/BeeWeaponScript.h"
#include "game/weapons/summoned/petals/FlowerPetalScript.h"
#include "game/weapons/summoned/swarm/SwarmState.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class SwarmTest : public SummonedFixture {
protected:
    template <class T = BeeWeaponScript>
    T& Member(const char* prefab, float x, float y = 0.0f) {
        engine::GameObject* made = engine::Object::Instantiate(Prefab(prefab));
        EXPECT_NE(made, nullptr) << prefab;
        made->transform().SetPosition({x, y, WeaponScript::kFrontDepth});
        auto* member = made->GetComponent<T>();
        member->Start();  // joins its swarm now, so a test can place the members before a frame runs
        made->transform().SetPosition({x, y, WeaponScript::kFrontDepth});
        return *member;
    }
    void Clear() {
        for (auto* m : scene_->FindObjectsOfType<SwarmMemberScript>()) engine::Object::Destroy(&m->gameObject());
        Step();
    }
    static bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
};

TEST_F(SwarmTest, SteeringTermsByNeighbourDistanceWithoutABoss) {
    struct Neighbour {
        float x;
        bool downed = false;
    };
    struct Case {
        const char* name;
        std::vector<Neighbour> neighbours;
        Vector3 force;  // on the bee at the origin, steering strength 10
    };
    const Case cases[] = {
        {"alone", {}, {0, 0, 0}},
        {"one at 0.5 draws it", {{0.5f}}, {6.0f, 0, 0}},
        {"one at 0.1 pushes it away", {{0.1f}}, {-7.0f, 0, 0}},
        {"both at once, each its fixed size", {{0.5f}, {-0.1f}}, {13.0f, 0, 0}},
        {"exactly at the separation radius: neither", {{0.15f}}, {0, 0, 0}},
        {"at the neighbour radius: nothing", {{0.9f}}, {0, 0, 0}},
        {"right on top: a zero separation", {{0.0f}}, {0, 0, 0}},
        {"right on top beside a near one: still zero", {{0.0f}, {0.1f}, {0.5f}}, {6.0f, 0, 0}},
        {"a downed one is no neighbour", {{0.5f, true}, {0.1f, true}}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& bee = Member("Bee", 0.0f);
        for (const Neighbour& n : c.neighbours) {
            auto& other = Member("Bee", n.x);
            other.isFlying = !n.downed;
        }
        bee.CalculateSwarmBehaviour();
        ASSERT_TRUE(Finite(bee.steeringForce));
        EXPECT_NEAR(bee.steeringForce.x, c.force.x, 1e-4f);
        EXPECT_NEAR(bee.steeringForce.y, c.force.y, 1e-4f);
        Clear();
    }
}

TEST_F(SwarmTest, WithABossEachBeeAlsoSeeksAPointRoundHisHeadAndBeesNeverSeePetals) {
    StillBoss(1.0f, 0.0f);
    const Vector3 head = PlayScene::CurrentBoss()->headTransform()->position();
    auto& bee = Member("Bee", 0.0f);
    auto& petal = Member<FlowerPetalScript>("FlowerPetal", 0.5f);
    for (int i = 0; i < 20; ++i) {
        bee.CalculateSwarmBehaviour();
        const Vector3 off = bee.targetPoint - head;
        EXPECT_LE(std::fabs(off.x), 0.6f);
        EXPECT_GE(off.y, -0.03f);
        EXPECT_LE(off.y, 0.6f);
        // The seek term alone: the petal at a neighbour's distance adds nothing.
        EXPECT_NEAR(bee.steeringForce.magnitude(), 10.0f * 0.2f, 1e-4f);
        EXPECT_NEAR(Vector3::Angle(bee.steeringForce, bee.targetPoint - bee.transform().position()), 0.0f, 0.1f);
        petal.CalculateSwarmBehaviour();
        EXPECT_NEAR(petal.steeringForce.magnitude(), 2.0f, 1e-4f);
    }
    EXPECT_EQ(BeeWeaponScript::Bees().members.size(), 1u);
    EXPECT_EQ(FlowerPetalScript::Petals().members.size(), 1u);
}

TEST_F(SwarmTest, AFastMemberIsBrakedOnePerCentAFrameNotClamped) {
    for (const float speed : {2.0f, 1.0f, 0.9f}) {
        SCOPED_TRACE(speed);
        auto& bee = Member("Bee", 0.0f);
        bee.body->SetVelocity({speed, 0.0f, 0.0f});
        bee.Update();
        EXPECT_NEAR(bee.body->velocity().x, speed > 0.99f ? speed * 0.99f : speed, 1e-5f);
        Clear();
    }
}

// Turning to face its travel mirrors only the drawing: the transform keeps its scale, so the
// physics never has to rebuild the member's collider for a turn.
TEST_F(SwarmTest, AMemberFacesItsTravelByMirroringItsDrawingOnly) {
    for (const char* prefab : {"Bee", "FlowerPetal"}) {
        SCOPED_TRACE(prefab);
        auto& member = Member<SwarmMemberScript>(prefab, 0.0f);
        const auto* sprite = member.GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        const Vector3 scale = member.transform().localScale();
        for (const float vx : {0.5f, -0.5f, 0.3f, 0.0f}) {
            SCOPED_TRACE(vx);
            member.body->SetVelocity({vx, 0.0f, 0.0f});
            member.Update();
            EXPECT_EQ(sprite->FlipX(), vx > 0.0f);
            EXPECT_FLOAT_EQ(std::fabs(sprite->scale.x), 1.0f);
            EXPECT_EQ(member.transform().localScale(), scale);
        }
        Clear();
    }
}

TEST_F(SwarmTest, TheTurnComesRoundOnceEveryListedMemberHasUpdatedDownedOnesIncluded) {
    SwarmState& bees = BeeWeaponScript::Bees();
    auto& a = Member("Bee", 0.0f);
    auto& b = Member("Bee", 0.5f);
    b.isFlying = false;
    const int group = bees.currentUpdateGroup;
    bees.updatedThisCycle = 0;
    a.Update();
    EXPECT_EQ(bees.currentUpdateGroup, group);
    b.Update();  // the downed bee completes the cycle
    EXPECT_EQ(bees.currentUpdateGroup, (group + 1) % 3);
    EXPECT_NE(a.updateGroup, b.updateGroup);
}

TEST_F(SwarmTest, ABeeStingsOnceThenLiesDownAndIsFadedAwayLater) {
    struct Case {
        int stage;
        bool dropsAway;
    };
    for (const Case c : {Case{1, true}, Case{BeeWeaponScript::kNoGravityStage, false}}) {
        SCOPED_TRACE(c.stage);
        Stage(c.stage);
        BossScript& boss = StillBoss();
        auto& bee = Member("Bee", 0.3f);
        const float hurt = Damage(boss, [&] { bee.OnCollisionEnter(Contact(boss.head->gameObject())); });
        EXPECT_GT(hurt, 0.0f);
        EXPECT_FALSE(bee.isFlying);
        EXPECT_TRUE(bee.body->useGravity);
        EXPECT_FLOAT_EQ(bee.body->mass, 0.8f);
        EXPECT_FLOAT_EQ(bee.GetComponent<engine::SpriteRenderer>()->color.r, 0.6f);
        EXPECT_FLOAT_EQ(Damage(boss, [&] { bee.OnCollisionEnter(Contact(boss.head->gameObject())); }), 0.0f);
        EXPECT_EQ(SummonedTally::Get().beesStung, 1);
        StepSeconds(1.9f);
        EXPECT_EQ(bee.GetComponent<AutoDestroyObject>(), nullptr);
        StepSeconds(0.2f);
        auto* removal = bee.GetComponent<AutoDestroyObject>();
        ASSERT_NE(removal, nullptr);
        EXPECT_TRUE(removal->fadeOut);
        EXPECT_EQ(removal->dropAway, c.dropsAway);
        SummonedTally::Get() = {};
        Clear();
        engine::Object::Destroy(&boss.gameObject());
        bossHandler_->currentBoss = nullptr;
        Step();
    }
}

TEST_F(SwarmTest, AOneStingMemberGoesDownAtAnotherWeaponObjectWithoutHurtingAnyone) {
    BossScript& boss = StillBoss();
    auto& bee = Member("Bee", 0.3f);
    auto& other = Member("Bee", 0.35f);
    engine::GameObject& crate = MakeBox("Crate", 0.4f, 0.0f);
    bee.OnCollisionEnter(Contact(crate));
    EXPECT_TRUE(bee.isFlying) << "a plain object is no weapon";
    EXPECT_FLOAT_EQ(Damage(boss, [&] { bee.OnCollisionEnter(Contact(other.gameObject())); }), 0.0f);
    EXPECT_FALSE(bee.isFlying);
    EXPECT_TRUE(other.isFlying);
}

TEST_F(SwarmTest, ADownedPetalIsGoneTheNextFrame) {
    BossScript& boss = StillBoss();
    auto& petal = Member<FlowerPetalScript>("FlowerPetal", 0.3f);
    EXPECT_GT(Damage(boss, [&] { petal.OnCollisionEnter(Contact(boss.head->gameObject())); }), 0.0f);
    EXPECT_EQ(SummonedTally::Get().petalStings, 1);
    Step();
    EXPECT_TRUE(Live<FlowerPetalScript>().empty());
    EXPECT_TRUE(FlowerPetalScript::Petals().members.empty());
}

// A sting's glow, the one a petal makes going down at another weapon and a strike of the flowers
// puff and end: none is left hanging where it was.
TEST_F(SwarmTest, TheGlowOfAPetalOrAFlowerStrikePuffsAndEnds) {
    BossScript& boss = StillBoss();
    const std::size_t glowsBefore = Live<engine::ParticleEmitter>().size();
    auto& stinger = Member<FlowerPetalScript>("FlowerPetal", 0.3f);
    auto& faller = Member<FlowerPetalScript>("FlowerPetal", -0.3f);
    auto& other = Member<FlowerPetalScript>("FlowerPetal", -0.35f);
    stinger.OnCollisionEnter(Contact(boss.head->gameObject()));
    faller.OnCollisionEnter(Contact(other.gameObject()));
    // The flowers' own strikes on him glow alike, at every level and in both ratings.
    engine::GameObject* bunch = engine::Resources::LoadPrefab("prefabs/weapons/handheld/FlowersWeapon");
    ASSERT_NE(bunch, nullptr);
    const auto* flowers = bunch->GetComponent<FlowersWeaponScript>();
    ASSERT_NE(flowers, nullptr);
    int made = 2;
    for (const auto& effects : {flowers->explosionPrefabsOnBoss, flowers->ratedRExplosionPrefabsOnBoss}) {
        for (const auto& effect : effects) {
            ASSERT_TRUE(effect);
            engine::Object::Instantiate(effect.Get(), {0.0f, 0.5f, 0.0f}, engine::Quaternion::identity);
            ++made;
        }
    }
    EXPECT_GE(Live<engine::ParticleEmitter>().size(), glowsBefore + made);
    StepSeconds(1.5f);
    EXPECT_EQ(Live<engine::ParticleEmitter>().size(), glowsBefore);
}

TEST_F(SwarmTest, TheSwungFlowersShedSwarmingPetalsCountedAsTheirOwnWeapon) {
    engine::GameObject* flowers = engine::Resources::LoadPrefab("prefabs/weapons/handheld/FlowersWeapon");
    ASSERT_NE(flowers, nullptr);
    auto* script = flowers->GetComponent<FlowersWeaponScript>();
    ASSERT_NE(script, nullptr);
    ASSERT_TRUE(script->releasedObjectPrefab);
    auto* petal = script->releasedObjectPrefab->GetComponent<FlowerPetalScript>();
    ASSERT_NE(petal, nullptr);
    EXPECT_EQ(petal->weaponID, WeaponID::FlowerPetals);
}

class HiveTest : public SwarmTest {
protected:
    BeeWeaponManager& Hive(int clip, float reload) {
        auto& hive = FromData<BeeWeaponManager>("BeeSwarm");
        hive.clipSize = {clip, clip};
        hive.reloadTime = {reload, reload};
        hive.beesLeft = clip;
        Step();
        return hive;
    }
    /// Holds a finger for SECONDS and gives the times (from the touch) at which bees left.
    std::vector<float> HoldFor(BeeWeaponManager& hive, float seconds) {
        std::vector<float> out;
        const Vector3 at{-0.8f, 0.2f, 0.0f};
        Touch(hive, TouchType::Began, at);
        std::size_t seen = Live<BeeWeaponScript>().size();
        for (int frame = 1; frame * kStep <= seconds + 1e-4f; ++frame) {
            Step();
            Touch(hive, TouchType::Moved, at);
            const std::size_t now = Live<BeeWeaponScript>().size();
            if (now > seen) out.push_back(frame * kStep);
            seen = now;
        }
        Touch(hive, TouchType::Ended, at);
        return out;
    }
};

TEST_F(HiveTest, OnlyAHeldTouchReleasesBeesAndAnEmptyMagazineReloads) {
    StillBoss();
    auto& hive = Hive(3, 1.0f);
    // A tap: no bee, no cool-down.
    Touch(hive, TouchType::Began, {-0.8f, 0.2f, 0.0f});
    Step();
    Touch(hive, TouchType::Ended, {-0.8f, 0.2f, 0.0f});
    EXPECT_TRUE(Live<BeeWeaponScript>().empty());
    EXPECT_LE(hive.cooldownTimer, 0.0f);
    EXPECT_EQ(hive.transform().position(), OrloConst::offScreenPosition);

    // Held: after the hold delay one bee per interval, three; the next touch event finds the
    // magazine empty and reloads, which holds the next bee back for the reload time.
    const std::vector<float> times = HoldFor(hive, 2.4f);
    ASSERT_GE(times.size(), 4u);
    EXPECT_NEAR(times[0], hive.holdDelay, 2.5f * kStep);
    EXPECT_NEAR(times[1] - times[0], hive.holdFireInterval, 1.5f * kStep);
    EXPECT_NEAR(times[2] - times[1], hive.holdFireInterval, 1.5f * kStep);
    EXPECT_NEAR(times[3] - times[2], 1.0f, 2.5f * kStep);

    // A long touch that ends once the cool-down has run out sets the release cool-down.
    const Vector3 at{-0.8f, 0.2f, 0.0f};
    Touch(hive, TouchType::Began, at);
    StepSeconds(1.5f);
    ASSERT_LE(hive.cooldownTimer, 0.0f);
    Touch(hive, TouchType::Ended, at);
    EXPECT_NEAR(hive.cooldownTimer, hive.releaseCooldown, 1e-4f);
}

TEST_F(HiveTest, WithoutAMagazineBeesKeepComingAndNeverAReload) {
    StillBoss();
    auto& hive = Hive(0, 5.0f);
    const std::vector<float> times = HoldFor(hive, 3.0f);
    ASSERT_GE(times.size(), 8u);
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_NEAR(times[i] - times[i - 1], hive.holdFireInterval, 1.5f * kStep) << i;
    }
    EXPECT_LT(hive.beesLeft, 0);
}

}  // namespace
}  // namespace game::testing
