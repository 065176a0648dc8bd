// Contacts to damage: damage and coins by level, the coin-drop roll, the effect limit.
#include "engine/physics/Collision.h"
#include "tests/play/PlayFixture.h"

namespace game::testing {
namespace {

// Follows a hit from the contact to the boss's health and the player's coins. The tests build a
// weapon with known numbers, hand it a contact or call its damage methods directly, then compare
// currentHP and CoinsGained. Health and coins carry over from hit to hit within a test, so the
// expected values are running totals. The last two tests cover the effects made through the play
// scene, which are counted and limited there.
class DamagePathTest : public PlayFixture {
protected:
    engine::Collision ContactWith(engine::GameObject& other) {
        engine::Collision contact;
        contact.gameObject = &other;
        contact.collider = other.GetComponent<engine::Collider>();
        return contact;
    }
    WeaponScript& Weapon(float normal, float upgraded, int level) {
        engine::GameObject& go = MakeBox("Weapon", 2, 2);
        auto* weapon = go.AddComponent<WeaponScript>();
        // The first value of each pair applies at level 0 and the second at level 1, so a level 1
        // weapon pays 1.5 coins.
        weapon->damage = {normal, upgraded};
        weapon->coins = {1.0f, 1.5f};
        weapon->SetWeaponLevelInInt(level);
        return *weapon;
    }
};

TEST_F(DamagePathTest, DamageAndCoinsFollowTheLevel) {
    BossScript& boss = MakeBoss(200.0f);
    Step();
    struct Case {
        int level;
        float damage;
        float coins;
    };
    // Both totals run through the two cases: health 200, 197, 192 and coins 1, 2.5. No frame is
    // stepped in the loop, so the hits alone move the health.
    float hp = boss.currentHP;
    float coins = 0.0f;
    for (const Case c : {Case{0, 3.0f, 1.0f}, Case{1, 5.0f, 1.5f}}) {
        // A new weapon is needed for the second case, since a used one ignores further contacts.
        WeaponScript& weapon = Weapon(3.0f, 5.0f, c.level);
        weapon.OnCollisionEnter(ContactWith(boss.head->gameObject()));
        hp -= c.damage;
        coins += c.coins;
        EXPECT_FLOAT_EQ(boss.currentHP, hp) << c.level;
        EXPECT_NEAR(CoinsGained(), coins, 1e-3f) << c.level;
        // Only the first contact counts.
        weapon.OnCollisionEnter(ContactWith(boss.head->gameObject()));
        EXPECT_FLOAT_EQ(boss.currentHP, hp);
    }
}

TEST_F(DamagePathTest, TheCoinDropRollFollowsTheDamage) {
    for (int i = 0; i < 200; ++i) {
        // The amount is random, so its bounds are checked over many draws; a damage of 200 must
        // drop something each time.
        const float big = WeaponScript::RollCoinDrops(200.0f);
        EXPECT_GE(big, 2.0f);
        EXPECT_LE(big, 10.0f);
        EXPECT_EQ(WeaponScript::RollCoinDrops(0.0f), 0.0f);
    }
    int drops = 0;
    for (int i = 0; i < 4000; ++i) drops += WeaponScript::RollCoinDrops(50.0f) > 0.0f ? 1 : 0;
    // A damage of 50 drops coins in a quarter of the rolls, about 1000 of 4000. The share's
    // standard deviation is near 0.007, so a margin of 0.03 leaves over four of them.
    EXPECT_NEAR(drops / 4000.0, 0.25, 0.03);
}

TEST_F(DamagePathTest, AnAlternateSkinMultipliesOnlyWhenPositive) {
    BossScript& boss = MakeBoss(200.0f);
    Step();
    for (const auto& [multiplier, expected] : {std::pair{1.5f, 6.0f}, std::pair{0.0f, 4.0f}, std::pair{-1.0f, 4.0f}}) {
        WeaponScript& weapon = Weapon(4.0f, 4.0f, 1);
        // Index 2 picks the third entry. With 1.5 the damage is 4 * 1.5 = 6; with 0 or -1 it stays
        // at 4 and neither cancels the hit nor heals the boss.
        weapon.alternateDamageMultipliers = {1.0f, 1.0f, multiplier};
        weapon.alternateImageIndex = 2;
        const float before = boss.currentHP;
        weapon.SendBossDamage(boss.head.Get());
        EXPECT_FLOAT_EQ(before - boss.currentHP, expected) << multiplier;
    }
}

TEST_F(DamagePathTest, AMeleeHitIsFullWhenDraggedAndATenthOtherwise) {
    BossScript& boss = MakeBoss(200.0f);
    Step();
    WeaponScript& weapon = Weapon(10.0f, 10.0f, 0);
    weapon.SendBossMeleeDamage(ContactWith(boss.body->gameObject()), true);
    EXPECT_FLOAT_EQ(boss.currentHP, 190.0f);
    weapon.SendBossMeleeDamage(ContactWith(boss.body->gameObject()), false);
    EXPECT_FLOAT_EQ(boss.currentHP, 189.0f);
    // The coins shrink with the damage: 1 for the dragged hit and 0.1 for the other.
    EXPECT_NEAR(CoinsGained(), 1.1f, 1e-3f);
    // A part without a boss, and an object that is no part, take nothing.
    engine::GameObject& wall = MakeBox("Wall", 3, 3);
    weapon.SendBossMeleeDamage(ContactWith(wall), true);
    EXPECT_FLOAT_EQ(boss.currentHP, 189.0f);
}

TEST_F(DamagePathTest, EffectsAreLimitedToTenPerWindow) {
    Step();
    engine::GameObject& spark = scene_->CreatePrefab("Spark");
    int made = 0;
    // All eleven calls fall within one frame, so they share a window and the eleventh gets null.
    for (int i = 0; i < 11; ++i) made += play_scene_->InstantiateManagedGO(&spark, {0, 0, 0}, {}) != nullptr ? 1 : 0;
    EXPECT_EQ(made, 10);
    EXPECT_EQ(play_scene_->InstantiateManagedGO(nullptr, {0, 0, 0}, {}), nullptr);
    StepSeconds(0.12f);
    EXPECT_NE(play_scene_->InstantiateManagedGO(&spark, {0, 0, 0}, {}), nullptr);
}

TEST_F(DamagePathTest, DestroyWeaponActsOnceAndTellsItsListenersOnce) {
    Step();
    engine::GameObject& effect = scene_->CreatePrefab("Poof");
    WeaponScript& weapon = Weapon(1.0f, 1.0f, 0);
    weapon.destroyEffectPrefab = &effect;
    int told = 0;
    weapon.destroyWeaponEvent.Subscribe([&](WeaponScript*) { ++told; });
    weapon.DestroyWeapon();
    weapon.DestroyWeapon();
    // The effect is made through the play scene, so its managed count shows that the second call
    // made no second effect.
    EXPECT_EQ(play_scene_->managedObjectCount, 1);
    Step();
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace game::testing
