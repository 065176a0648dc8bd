// The trigger and explosive weapon bases and detonatable objects, on the real physics: trigger
// entries and stays against the boss's parts, blasts by distance, fuses, the drag block and
// chained detonations.
#include "engine/physics/Collision.h"
#include "game/play/DetonatableObjectScript.h"
#include "game/play/GrenadeWeaponScript.h"
#include "game/play/PassThroughWeaponScript.h"
#include "tests/play/PlayFixture.h"

namespace game::testing {
namespace {

// Places trigger weapons and explosives around a boss, lets the real physics run, and reads the
// outcome from hit points, coins, velocities and counts of named objects. The helpers remove what
// would blur those readings: the boss does not heal, its head and body are pinned, damage ranges
// have equal ends, and loose bodies have no gravity. Trigger weapons start far away and hit by
// being moved in, while explosives are set off by a direct call, by their fuse or by another
// blast. Delays are checked from both sides, just before and just after they should end.
class WeaponBasesTest : public PlayFixture {
protected:
    /// A boss that does not heal, so every hit shows in its hit points.
    BossScript& Boss(float hp = 200.0f) {
        BossScript& boss = MakeBoss(hp);
        // Both the flag and the rate are cleared, so a drop from 200 to 193 can be read as exactly
        // 7 damage even after seconds of stepping.
        boss.isHealing = false;
        boss.healRate = 0.0f;
        Pin(*boss.head);
        Pin(*boss.body);
        return boss;
    }
    /// Hit reactions and blasts would move the part out of place between two checks.
    static void Pin(BodyPart& part) { part.GetComponent<engine::Rigidbody>()->isKinematic = true; }
    /// Hits taken so far: every hit pays one coin.
    float Hits() const { return CoinsGained(); }
    /// A trigger weapon (kinematic body, trigger sphere) parked away from the boss.
    PassThroughWeaponScript& TriggerWeapon(float damage, float radius = 0.2f) {
        engine::GameObject& go = scene_->CreateGameObject("Blade");
        // Starting out of reach means the first entry happens when a test moves the weapon, not
        // while it is being set up.
        go.transform().SetPosition({3.0f, 3.0f, -0.5f});
        // A kinematic body stays where the test puts it, as forces and gravity do not move it.
        go.AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* sphere = go.AddComponent<engine::SphereCollider>();
        sphere->radius = radius;
        sphere->isTrigger = true;
        auto* weapon = go.AddComponent<PassThroughWeaponScript>();
        // Both ends of the range are equal, so the damage is an exact number and not a random one.
        weapon->damage = {damage, damage};
        // Exactly one coin per hit is what lets Hits() read the coins gained as a number of hits.
        weapon->coins = {1.0f, 1.0f};
        weapon->lifetime = 0.0f;
        return *weapon;
    }
    /// An explosive lying at a point (no body of its own, so it never drifts).
    GrenadeWeaponScript& Grenade(const engine::Vector3& at, float force, float radius, float damage = 7.0f) {
        engine::GameObject& go = scene_->CreateGameObject("Bomb");
        go.transform().SetPosition(at);
        auto* grenade = go.AddComponent<GrenadeWeaponScript>();
        grenade->damage = {damage, damage};
        grenade->explosionForce = force;
        grenade->explosionRadius = radius;
        // With no upward share the push points straight away from the blast, so the sign of a
        // body's x velocity tells which side it was pushed to.
        grenade->explosionUpwardsModifier = 0.0f;
        // A lifetime of 0 does not end the explosive: the fuse test expects it to be there still
        // after 5 seconds.
        grenade->lifetime = 0.0f;
        return *grenade;
    }
    engine::Rigidbody& LooseBody(const char* name, const engine::Vector3& at) {
        engine::GameObject& go = scene_->CreateGameObject(name);
        go.transform().SetPosition(at);
        auto* body = go.AddComponent<engine::Rigidbody>();
        // Nothing else sets the body moving, so a velocity seen later comes from a blast, and
        // exactly 0 means that no blast pushed it.
        body->useGravity = false;
        go.AddComponent<engine::SphereCollider>()->radius = 0.05f;
        return *body;
    }
    // The depth stays at -0.5, the plane in which the tests place their parts, bombs and bodies.
    static void MoveTo(WeaponScript& weapon, float x, float y) { weapon.transform().SetPosition({x, y, -0.5f}); }
    /// Live root objects of this name or copies of a prefab of this name.
    int CountNamed(const std::string& name) const {
        int count = 0;
        // Children are not searched. An object already marked for destruction counts as gone, even
        // if the scene still lists it.
        for (engine::GameObject* go : scene_->RootObjects()) {
            const bool match = go->name() == name || go->name() == name + "(Clone)";
            count += match && !go->IsMarkedForDestroy() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(WeaponBasesTest, ATriggerWeaponHitsOnEntryOncePerCoolDownAndAgainAfterLeaving) {
    BossScript& boss = Boss(200.0f);
    PassThroughWeaponScript& blade = TriggerWeapon(5.0f);
    Step();
    // Between head and body: both parts enter in the same step, only the first is hit.
    MoveTo(blade, 0.0f, 0.175f);
    Step();
    // The first part's hit starts the cool-down, which swallows the second part's entry in the
    // same step: one coin, not two.
    EXPECT_FLOAT_EQ(Hits(), 1.0f);
    EXPECT_LT(boss.currentHP, 200.0f);
    EXPECT_TRUE(blade.isHitCoolingDown);
    // Staying inside does nothing without damageOnStay, however long.
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Hits(), 1.0f);
    EXPECT_FALSE(blade.isHitCoolingDown);
    // Out and in again: a fresh entry is a fresh hit.
    MoveTo(blade, 3.0f, 3.0f);
    // The weapon has to spend steps outside so that the next move is a new entry and not a
    // continued stay.
    Step(2);
    MoveTo(blade, 0.0f, 0.35f);
    Step();
    EXPECT_FLOAT_EQ(Hits(), 2.0f);
    // Something that is no boss part never counts.
    engine::GameObject& crate = MakeBox("Crate", 2.0f, -2.0f);
    crate.AddComponent<engine::Rigidbody>()->useGravity = false;
    // Lets the cool-down of the second hit run out first. Otherwise the final check could not tell
    // that hit's cool-down from one started by the crate.
    StepSeconds(0.6f);
    MoveTo(blade, 2.0f, -2.0f);
    Step(2);
    EXPECT_FLOAT_EQ(Hits(), 2.0f);
    EXPECT_FALSE(blade.isHitCoolingDown);
}

TEST_F(WeaponBasesTest, DamageOnStayHitsOncePerCoolDownWhileAPartRestsInside) {
    Boss(200.0f);
    PassThroughWeaponScript& blade = TriggerWeapon(2.0f);
    blade.damageOnStay = true;
    blade.hitCoolDown = 0.5f;
    Step();
    MoveTo(blade, 0.0f, 0.35f);
    // The extra 0.1 s leaves room for the late frames, and a sixth hit would not be due before 2.5
    // s.
    StepSeconds(2.1f);
    // Hits at 0, 0.5, 1.0, 1.5 and 2.0 s (each a frame late).
    EXPECT_FLOAT_EQ(Hits(), 5.0f);
}

TEST_F(WeaponBasesTest, TriggerHitEffectsGoThroughTheRateLimit) {
    Boss(500.0f);
    engine::GameObject& spark = scene_->CreatePrefab("Spark");
    std::vector<PassThroughWeaponScript*> blades;
    // Eleven is one more than the ten effects expected below, the smallest number that shows the
    // limit at work.
    for (int i = 0; i < 11; ++i) {
        blades.push_back(&TriggerWeapon(1.0f));
        // The same prefab fills both entries, so the count by name holds whichever entry is used.
        blades.back()->explosionPrefabsOnBoss = {&spark, &spark};
    }
    Step();
    for (auto* blade : blades) MoveTo(*blade, 0.0f, 0.35f);
    Step();
    // Every blade hits; only ten effects are made in the window.
    EXPECT_FLOAT_EQ(Hits(), 11.0f);
    EXPECT_EQ(CountNamed("Spark"), 10);
}

TEST_F(WeaponBasesTest, ABlastHurtsTheBossOnlyThroughItsHead) {
    struct Case {
        const char* what;
        engine::Vector3 at;
        float radius;
        // The expected loss is either 7, the default damage of Grenade, or 0. A blast that reaches
        // several parts still costs 7 once, and one that reaches the body or a foot without the
        // head costs nothing.
        float hpLost;
    };
    const Case cases[] = {
        {"head and body in the radius", {0.0f, 0.2f, -0.5f}, 0.5f, 7.0f},
        {"only the feet", {0.0f, -0.9f, -0.5f}, 0.4f, 0.0f},
        {"only the body", {0.3f, -0.05f, -0.5f}, 0.25f, 0.0f},
        {"nothing", {2.0f, 2.0f, -0.5f}, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        BossScript& boss = Boss(200.0f);
        Pin(*MakePart(boss.gameObject(), boss, "LeftFoot", BodyPartType::LeftFoot, {0.0f, -0.45f, -0.5f}));
        GrenadeWeaponScript& bomb = Grenade(c.at, 50.0f, c.radius);
        Step();
        bomb.DoExplosionWithDamage(c.radius, 50.0f, 0.0f, c.at);
        EXPECT_FLOAT_EQ(boss.currentHP, 200.0f - c.hpLost) << c.what;
        // The explosive is used up even when its blast reached nothing.
        EXPECT_TRUE(bomb.isDestroyed) << c.what;
        // The handler lets go of the boss before it is destroyed, and the step afterwards
        // completes the removal, so the next case starts with a single fresh boss.
        bossHandler_->currentBoss = nullptr;
        engine::GameObject::Destroy(&boss.gameObject());
        Step();
    }
}

TEST_F(WeaponBasesTest, ABlastPushesBodiesLessWithDistanceAndNotBeyondItsRadius) {
    // The distances are 0.3, 0.7 and 1.5 against a radius of 1. With a fall-off linear in
    // distance, 0.7 of the force is left for the near body and 0.3 for the far one, a ratio of
    // about 2.3, which clears the factor of 2 checked below.
    engine::Rigidbody& near = LooseBody("Near", {0.3f, 0.0f, -0.5f});
    engine::Rigidbody& far = LooseBody("Far", {-0.7f, 0.0f, -0.5f});
    engine::Rigidbody& outside = LooseBody("Outside", {0.0f, 1.5f, -0.5f});
    GrenadeWeaponScript& bomb = Grenade({0.0f, 0.0f, -0.5f}, 20.0f, 1.0f);
    Step();
    // The two bodies fly apart along x, which fits a blast at the bomb's own position. From (9, 9,
    // 9) neither would be within the radius.
    bomb.DoExplosion(engine::Vector3{9.0f, 9.0f, 9.0f});  // the point given is not used
    Step();
    EXPECT_GT(near.velocity().x, 0.0f);
    EXPECT_LT(far.velocity().x, 0.0f);
    EXPECT_GT(near.velocity().magnitude(), 2.0f * far.velocity().magnitude());
    EXPECT_FLOAT_EQ(outside.velocity().magnitude(), 0.0f);
    // Gone, once.
    EXPECT_EQ(CountNamed("Bomb"), 0);
}

TEST_F(WeaponBasesTest, AWeakExplosiveOnlyShowsItsBlastAndBlastEffectsAreNotRateLimited) {
    BossScript& boss = Boss(200.0f);
    engine::Rigidbody& crate = LooseBody("Crate", {0.2f, 0.35f, -0.5f});
    engine::GameObject& flash = scene_->CreatePrefab("Flash");
    std::vector<GrenadeWeaponScript*> bombs;
    // Twelve bombs go beyond the ten effects that trigger hits are allowed, so twelve flashes show
    // that blasts do not share that limit.
    for (int i = 0; i < 12; ++i) {
        bombs.push_back(&Grenade({0.0f, 0.35f, -0.5f}, 1.0f, 1.0f));
        bombs.back()->blastEffectPrefabs = {&flash, &flash};
    }
    Step();
    // A force of 1 is the weak case: the head and the crate are well within the radius, yet
    // neither damage nor push follows. Elsewhere forces of 20 and 50 do take effect.
    for (auto* bomb : bombs) bomb->DoExplosionWithDamage(1.0f, 1.0f, 0.0f, {0.0f, 0.35f, -0.5f});
    Step();
    EXPECT_EQ(CountNamed("Flash"), 12);
    EXPECT_EQ(CountNamed("Bomb"), 0);
    EXPECT_FLOAT_EQ(boss.currentHP, 200.0f);
    EXPECT_FLOAT_EQ(crate.velocity().magnitude(), 0.0f);
}

TEST_F(WeaponBasesTest, AnExplosiveGoesOffOnceWhateverSetsItOff) {
    BossScript& boss = Boss(200.0f);
    GrenadeWeaponScript& bomb = Grenade({0.0f, 0.35f, -0.5f}, 50.0f, 0.5f);
    Step();
    bomb.DoExplosionWithDamage(0.5f, 50.0f, 0.0f, {0.0f, 0.35f, -0.5f});
    bomb.DoExplosion(engine::Vector3::zero);
    // One blast of 7 leaves 193; had the second call counted too, it would be 186.
    EXPECT_FLOAT_EQ(boss.currentHP, 193.0f);
}

TEST_F(WeaponBasesTest, TheFuseDecidesWhenAnExplosiveGoesOffByItself) {
    struct Case {
        float fuse;
        float aliveAt;
        float goneBy;  // 0: never
    };
    // A fuse of -1 or 0 never fires by itself. A fuse of 1 is bracketed: still there at 0.9 s,
    // gone by 1.1 s.
    for (const Case c : {Case{-1.0f, 5.0f, 0.0f}, Case{0.0f, 5.0f, 0.0f}, Case{1.0f, 0.9f, 1.1f}}) {
        BossScript& boss = Boss(200.0f);
        GrenadeWeaponScript& bomb = Grenade({0.0f, 0.35f, -0.5f}, 50.0f, 0.5f);
        // In the last case the bomb has already gone off when the clean-up runs, and a plain
        // reference would then dangle.
        const engine::Ref<engine::GameObject> bombObject = &bomb.gameObject();
        // Set before the first step, so the explosive starts its life with this fuse.
        bomb.fuseTime = c.fuse;
        StepSeconds(c.aliveAt);
        EXPECT_EQ(CountNamed("Bomb"), 1) << c.fuse;
        EXPECT_FLOAT_EQ(boss.currentHP, 200.0f) << c.fuse;
        if (c.goneBy > 0.0f) {
            StepSeconds(c.goneBy - c.aliveAt);
            EXPECT_EQ(CountNamed("Bomb"), 0) << c.fuse;
            EXPECT_FLOAT_EQ(boss.currentHP, 193.0f) << c.fuse;
        }
        bossHandler_->currentBoss = nullptr;
        engine::GameObject::Destroy(&boss.gameObject());
        engine::GameObject::Destroy(bombObject.Get());
        Step();
    }
}

TEST_F(WeaponBasesTest, AFreshExplosiveCannotBeGrabbedForItsDragDelay) {
    GrenadeWeaponScript& bomb = Grenade({1.0f, 1.0f, -0.5f}, 50.0f, 0.5f);
    auto* draggable = bomb.gameObject().AddComponent<DraggableObject>();
    Step();
    // One step is enough to switch dragging off, although the draggable was added after the
    // explosive's own script.
    EXPECT_FALSE(draggable->enabled());
    StepSeconds(0.7f);
    EXPECT_FALSE(draggable->enabled());
    // The block thus ends somewhere between about 0.7 and 0.9 seconds after creation.
    StepSeconds(0.2f);
    EXPECT_TRUE(draggable->enabled());
}

TEST_F(WeaponBasesTest, AContactOfAnExplosiveNeverHurts) {
    BossScript& boss = Boss(200.0f);
    GrenadeWeaponScript& bomb = Grenade({0.0f, 0.35f, -0.5f}, 50.0f, 0.5f);
    engine::GameObject& remains = scene_->CreatePrefab("Remains");
    bomb.remainsPrefabs = {&remains};
    Step();
    // The contact is built by hand and passed in directly, so the result does not depend on how
    // the physics would bring the two together.
    engine::Collision contact;
    contact.gameObject = &boss.head->gameObject();
    bomb.OnCollisionEnter(contact);
    // The second contact checks that the first one did not use up or change the explosive.
    bomb.OnCollisionEnter(contact);
    Step();
    EXPECT_FLOAT_EQ(boss.currentHP, 200.0f);
    EXPECT_EQ(CountNamed("Remains"), 0);
    EXPECT_EQ(CountNamed("Bomb"), 1);
}

TEST_F(WeaponBasesTest, ADetonatablePropRaisesItsEventOnEveryBlastThatReachesIt) {
    engine::GameObject& prop = MakeBox("Speaker", 0.3f, 0.0f);
    auto* detonatable = prop.AddComponent<DetonatableObjectScript>();
    // The prop has to survive the first blast to hear the second.
    detonatable->destroyOnDetonate = false;
    int raised = 0;
    detonatable->detonateEvent.Subscribe([&] { ++raised; });
    Step();
    for (int blast = 1; blast <= 2; ++blast) {
        // Each round needs a new bomb, since an explosive goes off once.
        GrenadeWeaponScript& bomb = Grenade({0.0f, 0.0f, -0.5f}, 50.0f, 1.0f);
        bomb.detonatesObjects = true;
        Step();
        bomb.DoExplosion(engine::Vector3::zero);
        StepSeconds(0.3f);
        // The event comes late on purpose: nothing new at 0.3 s after the blast, raised by 0.5 s.
        EXPECT_EQ(raised, blast - 1);
        StepSeconds(0.2f);
        EXPECT_EQ(raised, blast);
    }
    EXPECT_EQ(CountNamed("Speaker"), 1);
}

TEST_F(WeaponBasesTest, ADestroyingDetonatableGoesOffOnceAndChainsItsOwnBlast) {
    BossScript& boss = Boss(200.0f);
    // The second explosive sits by the head but out of the first blast's reach of the head.
    GrenadeWeaponScript& chained = Grenade({0.45f, 0.35f, -0.5f}, 50.0f, 0.5f, 4.0f);
    // Grenade gives its object no collider, so one is added for the first blast to find.
    chained.gameObject().AddComponent<engine::SphereCollider>()->radius = 0.05f;
    auto* detonatable = chained.gameObject().AddComponent<DetonatableObjectScript>();
    int raised = 0;
    detonatable->detonateEvent.Subscribe([&] { ++raised; });
    Step();
    for (int i = 0; i < 2; ++i) {
        // This blast reaches from x = 0.85 down to 0.85 - 0.45 = 0.40. That covers the chained
        // explosive at 0.45 but stops short of the head. Both rounds run before the delayed
        // detonation is due, so the chained explosive is set off twice while it waits.
        GrenadeWeaponScript& first = Grenade({0.85f, 0.35f, -0.5f}, 50.0f, 0.45f, 1.0f);
        first.detonatesObjects = true;
        Step();
        first.DoExplosion(engine::Vector3::zero);
    }
    // Neither first blast touched the head, and the chained one has not gone off yet.
    EXPECT_FLOAT_EQ(boss.currentHP, 200.0f);
    StepSeconds(0.5f);
    EXPECT_EQ(raised, 1);
    // 200 - 4 = 196. The first bombs carry a damage of 1, so a hit from one of them would show as
    // a different number.
    EXPECT_FLOAT_EQ(boss.currentHP, 196.0f) << "the chained explosive's own blast, once";
    EXPECT_EQ(CountNamed("Bomb"), 0);
    // A plain prop that is set off disappears.
    engine::GameObject& crate = MakeBox("Crate", 2.0f, 2.0f);
    crate.AddComponent<DetonatableObjectScript>();
    // The bomb sits 0.2 above the crate, well inside its radius of 0.5.
    GrenadeWeaponScript& third = Grenade({2.0f, 2.2f, -0.5f}, 50.0f, 0.5f);
    third.detonatesObjects = true;
    Step();
    third.DoExplosion(engine::Vector3::zero);
    StepSeconds(0.5f);
    EXPECT_EQ(CountNamed("Crate"), 0);
}

}  // namespace
}  // namespace game::testing
