// The Christmas tree: its growth from the bottom edge, the hits on the boss and their cool-down,
// the fire shortly before its time is up, and the upgraded tree's decoration.
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/WeaponManager.h"
#include "game/weapons/thrown/ChristmasTreeWeaponManagerScript.h"
#include "game/weapons/thrown/ChristmasTreeWeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Makes trees through the weapon manager with a finished touch, then steps simulated time and
// reads back position, sprite, collider and damage. Contacts are handed to OnCollisionEnter
// directly, so a test decides when a hit arrives. Time spent in one check adds to the tree's age
// in the next, so the waits within a test depend on each other.
class ChristmasTreeTest : public ThrownFixture {
protected:
    ChristmasTreeWeaponScript& Tree(float x, WeaponLevel level = WeaponLevel::Owned) {
        handler_->SelectWeapon(WeaponID::ChristmasTree);
        Step();
        WeaponManager* manager = handler_->currentWeaponManager.Get();
        EXPECT_NE(manager, nullptr);
        manager->weaponLevel = level;
        WeaponScript* made = manager->CreateWeapon(nullptr, {x, 0.3f, 0.0f}, {x, 0.3f, 0.0f}, 0.0f, TouchType::Ended);
        EXPECT_NE(made, nullptr);
        return *dynamic_cast<ChristmasTreeWeaponScript*>(made);
    }
    static std::string Sprite(const ChristmasTreeWeaponScript& tree) {
        return tree.GetComponent<engine::SpriteRenderer>()->spriteName();
    }
};

TEST_F(ChristmasTreeTest, ItSproutsAtTheBottomEdgeGrowsInThreeStepsAndSettlesAfterItsOvershoot) {
    auto& tree = Tree(0.6f);
    const float edge = ChristmasTreeWeaponManagerScript::BottomEdge();
    EXPECT_NEAR(tree.transform().position().x, 0.6f, 1e-4f) << "under the finger";
    Step();
    EXPECT_FLOAT_EQ(tree.floorY, edge);
    EXPECT_EQ(Sprite(tree), "TreeSprout");
    EXPECT_FALSE(tree.GetComponent<engine::CapsuleCollider>()->enabled);
    // The pictures it shows frame by frame, each once, in order.
    std::vector<std::string> seen{Sprite(tree)};
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        // A sprite is noted when it differs from the last one noted, so a picture held for several
        // frames gives one entry, and a return to an earlier picture would show up as an extra
        // one.
        if (Sprite(tree) != seen.back()) seen.push_back(Sprite(tree));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"TreeSprout", "TreeSapling", "ChristmasTree"}));
    const float rest = edge + tree.treeHeight / 2.0f;
    // Seven steps have passed since the tree was made, one before the loop and six in it, so
    // taking them off ends this wait 1.03 s after its creation.
    Wait(1.03f - 7.0f * kStep);
    EXPECT_NEAR(tree.transform().position().y, rest + tree.overshoot, 0.02f) << "at the top of the overshoot";
    Wait(0.2f);
    EXPECT_NEAR(tree.transform().position().y, rest, 1e-3f) << "resting on the bottom edge";
    EXPECT_TRUE(tree.GetComponent<engine::CapsuleCollider>()->enabled);
}

TEST_F(ChristmasTreeTest, HitsComeOncePerCoolDownAndFiveTimesFasterOnceItBurns) {
    auto& tree = Tree(0.0f);
    const engine::Ref<GameObject> object = &tree.gameObject();
    // Small hits, so that he is never knocked out.
    tree.damage = {0.5f, 0.5f};
    tree.burnDamage = {0.25f, 0.25f};
    Wait(1.3f);
    // He comes once the tree stands, held still (the contacts are made by hand).
    BossScript& boss = MakeBoss();
    for (BodyPart* part : {boss.head.Get(), boss.body.Get()}) part->GetComponent<engine::Rigidbody>()->isKinematic = true;
    // Offers a contact in every step for the given time and counts those that cost him health, so
    // the cool-down alone decides the result. The contact comes before the step, which puts the
    // first one at 0 s.
    const auto hitsAfter = [&](float seconds) {
        int hits = 0;
        const float end = seconds;
        for (float t = 0.0f; t < end; t += kStep) {
            const float hp = boss.currentHP;
            tree.OnCollisionEnter(Hit(boss.body->gameObject(), 4.0f));
            if (boss.currentHP < hp) ++hits;
            Step();
        }
        return hits;
    };
    EXPECT_EQ(hitsAfter(2.05f), 3) << "at 0, 1 and 2 s";
    EXPECT_FALSE(tree.burning);
    const int burnt = ChristmasTreeWeaponScript::burnCount;
    // The tree's age so far is taken off: 1.3 s of growing and 2.1 s for the 2.05 s of hits above.
    // The extra 0.1 s carries the clock just past the moment it catches fire.
    Wait(tree.lifetime - tree.burnLeadTime - 1.3f - 2.1f + 0.1f);
    ASSERT_TRUE(tree.burning) << "it burns only its last 0.4 s";
    EXPECT_EQ(ChristmasTreeWeaponScript::burnCount, burnt + 1) << "counted once as it catches fire";
    EXPECT_FLOAT_EQ(tree.damage[0], tree.burnDamage[0]);
    EXPECT_EQ(hitsAfter(0.3f), 2) << "every 0.2 s";
    // The 0.3 s of hits and this 0.2 s add up to 0.5 s, longer than the 0.4 s burn.
    Wait(0.2f);
    EXPECT_FALSE(object) << "gone at its time";
}

TEST_F(ChristmasTreeTest, OnlyAnUpgradedTreeEverShowsItsStar) {
    int starred = 0;
    for (int i = 0; i < 12; ++i) {
        auto& plain = Tree(-1.0f + 0.15f * static_cast<float>(i));
        auto& upgraded = Tree(-1.0f + 0.15f * static_cast<float>(i), WeaponLevel::Upgraded);
        Wait(0.1f);
        EXPECT_FALSE(plain.upgradeExtra->activeSelf());
        if (upgraded.upgradeExtra->activeSelf()) ++starred;
        plain.DestroyWeapon();
        upgraded.DestroyWeapon();
        Step();
    }
    // The star is a matter of chance, so only the two extremes are ruled out. At even odds, twelve
    // trees that all agree come up in 2 of 4096 runs.
    EXPECT_GT(starred, 0);
    EXPECT_LT(starred, 12) << "about half of them";
}

}  // namespace
}  // namespace game::testing
