// The vase pair break and its objective; the liquor bottles: a smash while held is a drink (no
// damage below the threshold, a drink against a wall too), the drink cycle that makes the boss
// dizzy and then sick, and bullets on lying bottles for their objective.
#include "game/weapons/guns/GunWeaponScript.h"
#include "game/weapons/thrown/LiquorBottleWeaponManager.h"
#include "game/weapons/thrown/LiquorBottlesWeaponScript.h"
#include "game/weapons/thrown/MingVaseWeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Vases and bottles are spawned in the air and spaced along x so that they meet only through the
// contacts the tests hand them. Drinks and bullet hits are counted in statics of the bottle
// manager, so tests set those to a known value first.
class BottleAndVaseTest : public ThrownFixture {
protected:
    MingVaseWeaponScript& Vase(float x) { return Spawn<MingVaseWeaponScript>("MingVaseWeapon", {x, 3.0f, -0.54f}); }
    LiquorBottlesWeaponScript& Bottle(float x, bool held) {
        auto& bottle = Spawn<LiquorBottlesWeaponScript>("LiquorBottleGreen", {x, 3.0f, -0.54f});
        // Being dragged is what makes a bottle held: the same smash then counts as a drink.
        bottle.GetComponent<DraggableObject>()->isBeingDragged = held;
        return bottle;
    }
    LiquorBottleWeaponManager& Manager() {
        handler_->SelectWeapon(WeaponID::LiquorBottles);
        Step();
        auto* manager = dynamic_cast<LiquorBottleWeaponManager*>(handler_->currentWeaponManager.Get());
        // An ASSERT can't be used in a function that returns a value, so this reports a missing
        // manager as a plain expectation.
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
};

TEST_F(BottleAndVaseTest, TwoFreshVasesBreakTogetherEvenAtACrawl) {
    ShowObjective(MingVaseWeaponScript::kObjectivePairBreak);
    MingVaseWeaponScript& a = Vase(2.0f);
    MingVaseWeaponScript& b = Vase(4.0f);
    // One contact, reported to one vase, must break both. The speed is far too low to matter, so
    // it is the pairing that breaks them.
    a.OnCollisionEnter(Hit(b.gameObject(), 0.01f));
    EXPECT_TRUE(a.isExploded);
    EXPECT_TRUE(b.isExploded);
    EXPECT_TRUE(a.gameObject().IsMarkedForDestroy());
    EXPECT_TRUE(b.gameObject().IsMarkedForDestroy());
    // The other side of the same contact finds the pair already broken.
    b.OnCollisionEnter(Hit(a.gameObject(), 0.01f));
    EXPECT_EQ(ObjectiveStateOf(MingVaseWeaponScript::kObjectivePairBreak), ObjectiveState::Completed);
}

TEST_F(BottleAndVaseTest, AVaseWhoseFirstContactWasTheFloorNeverPairs) {
    MingVaseWeaponScript& a = Vase(2.0f);
    MingVaseWeaponScript& b = Vase(4.0f);
    // Uses up the first contact on something that isn't a vase. The next line repeats the crawl
    // that broke the pair in the test above, so this contact is the whole difference.
    a.OnCollisionEnter(Hit(MakeBox("Floor", 2.0f, -2.0f), 0.01f));
    a.OnCollisionEnter(Hit(b.gameObject(), 0.01f));
    EXPECT_FALSE(a.isExploded);
    EXPECT_FALSE(b.isExploded);
}

TEST_F(BottleAndVaseTest, AHeldBottleIsADrinkALyingOneABreakable) {
    struct Case {
        const char* what;
        bool held;
        bool onBoss;
        float sqrSpeed;
        bool hurts;
        bool breaks;
        int drinks;
    };
    // The breaking speed lies between 1 and 3, given as a square. Held and soft does nothing at
    // all, while lying and soft still hurts the boss without breaking. A held bottle on a wall
    // counts a drink though he takes no damage.
    const Case cases[] = {
        {"held, on the boss, hard", true, true, 3.0f, true, true, 1},
        {"held, on the boss, soft", true, true, 1.0f, false, false, 0},
        {"held, on a wall, hard", true, false, 3.0f, false, true, 1},
        {"lying, on the boss, soft", false, true, 1.0f, true, false, 0},
        {"lying, on a wall, hard", false, false, 3.0f, false, true, 0},
    };
    BossScript& boss = MakeBoss();
    GameObject& wall = Wall(-9.0f, 3.0f);
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count is static and carries over between cases, so it starts from zero each time.
        LiquorBottleWeaponManager::drinkCount = 0;
        LiquorBottlesWeaponScript& bottle = Bottle(x += 3.0f, c.held);
        // Read for each case, because the boss keeps the damage of the cases before.
        const float hp = boss.currentHP;
        bottle.OnCollisionEnter(Hit(c.onBoss ? boss.head->gameObject() : wall, c.sqrSpeed));
        EXPECT_EQ(boss.currentHP < hp, c.hurts);
        EXPECT_EQ(bottle.isExploded, c.breaks);
        EXPECT_EQ(LiquorBottleWeaponManager::drinkCount, c.drinks);
    }
}

TEST_F(BottleAndVaseTest, DrinksMakeTheBossDizzyThenSickAndAPauseForgetsThem) {
    BossScript& boss = MakeBoss();
    LiquorBottleWeaponManager& manager = Manager();
    manager.boss = &boss;
    // Fixed at the low end of its range, 5 to 9, so that the drink that makes him sick is known to
    // be the sixth.
    manager.pukeThreshold = 5;
    // Five smashes in one frame are handled one a frame.
    LiquorBottleWeaponManager::drinkCount = 5;
    Step();
    EXPECT_EQ(manager.drinksHandled, 1);
    Step(4);
    EXPECT_EQ(manager.drinksHandled, 5);
    // The sixth goes past the threshold of 5. Both counters return to zero together; if just one
    // did, old drinks would be handled again or new ones missed.
    LiquorBottleWeaponManager::drinkCount = 6;
    Step();
    EXPECT_EQ(manager.drinksHandled, 0) << "the sixth makes him sick and starts a new cycle";
    EXPECT_EQ(LiquorBottleWeaponManager::drinkCount, 0);
    EXPECT_GE(manager.pukeThreshold, 5);
    EXPECT_LE(manager.pukeThreshold, 9);
    LiquorBottleWeaponManager::drinkCount = 2;
    Step(2);
    EXPECT_EQ(manager.drinksHandled, 2);
    // With no new drink for this long, the two already handled are forgotten, so drinks far apart
    // don't add up to sickness.
    Wait(LiquorBottleWeaponManager::kForgetSeconds + 0.1f);
    EXPECT_EQ(manager.drinksHandled, 0);
    EXPECT_EQ(LiquorBottleWeaponManager::drinkCount, 0);
}

TEST_F(BottleAndVaseTest, TheFourthBulletOnALyingBottleCompletesItsObjective) {
    ShowObjective(LiquorBottlesWeaponScript::kObjectiveBulletHits);
    LiquorBottleWeaponManager::bulletHitCount = 0;
    GameObject& bullet = MakeBox("Bullet", -8.0f, 8.0f);
    // The gun script is what marks this box as a bullet; a box without it would be an ordinary
    // contact.
    bullet.AddComponent<GunWeaponScript>();
    Bottle(2.0f, true).OnCollisionEnter(Hit(bullet, 0.1f));
    EXPECT_EQ(LiquorBottleWeaponManager::bulletHitCount, 0) << "bullets on held bottles do not count";
    LiquorBottlesWeaponScript& lying = Bottle(5.0f, false);
    // Three hits on the same bottle, too slow to break it, leave the objective open. The count
    // starts at zero because the hit on the held bottle wasn't added, so the next one is the
    // fourth.
    for (int i = 0; i < 3; ++i) lying.OnCollisionEnter(Hit(bullet, 0.1f));
    EXPECT_EQ(ObjectiveStateOf(LiquorBottlesWeaponScript::kObjectiveBulletHits), ObjectiveState::Showing);
    lying.OnCollisionEnter(Hit(bullet, 0.1f));
    EXPECT_EQ(ObjectiveStateOf(LiquorBottlesWeaponScript::kObjectiveBulletHits), ObjectiveState::Completed);
}

}  // namespace
}  // namespace game::testing
