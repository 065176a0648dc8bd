// The fused and spawning grenades: each one's fuse and blast, the bomb's sinking fuse, the launcher
// grenade's held-back trail, the pumpkin's seed fan and flickering chunks, the surprise grenade's
// draw, and the hand-over of the manager's listeners to what a grenade leaves behind.
#include <map>

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/play/WeaponManager.h"
#include "game/weapons/thrown/BombBombWeaponScript.h"
#include "game/weapons/thrown/GrenadeLauncherWeaponScript.h"
#include "game/weapons/thrown/PumpkinChunkWeaponScript.h"
#include "game/weapons/thrown/PumpkinGrenadeWeaponScript.h"
#include "game/weapons/thrown/RandomWeaponGrenadeWeaponScript.h"
#include "game/weapons/thrown/VortexGrenadeWeaponScript.h"
#include "game/weapons/thrown/VortexWeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Makes grenades, mostly through their weapon managers, and checks what their blasts do and leave
// behind. A test either waits out the fuse or calls DoExplosionWithDamage itself, which takes
// timing out of it. The manager keeps its count through listeners on the weapons; a spawning
// grenade hands these to what it leaves, so the count stays level until that object goes too.
class GrenadeTest : public ThrownFixture {
protected:
    /// The weapon's manager, selected, and one object it made by a tap at POINT.
    template <class T>
    T& Thrown(WeaponID id, const Vector3& point = {3.0f, 1.0f, -0.54f}) {
        handler_->SelectWeapon(id);
        Step();
        WeaponManager* manager = handler_->currentWeaponManager.Get();
        EXPECT_NE(manager, nullptr);
        WeaponScript* made = manager->CreateWeapon(nullptr, point, point, 0.0f, TouchType::Ended);
        EXPECT_NE(made, nullptr);
        // T may be a base such as GrenadeWeaponScript, which lets one test run over several
        // weapons.
        auto* typed = dynamic_cast<T*>(made);
        EXPECT_NE(typed, nullptr);
        if (auto* body = made->GetComponent<engine::Rigidbody>()) body->isKinematic = true;  // stays where it was put
        Step();
        return *typed;
    }
    WeaponManager& Manager() { return *handler_->currentWeaponManager.Get(); }
};

TEST_F(GrenadeTest, EachGrenadeGoesOffAfterItsFuse) {
    struct Case {
        WeaponID id;
        const char* name;
    };
    for (const Case c : {Case{WeaponID::Grenade, "grenade"}, Case{WeaponID::CartoonBomb, "cartoon bomb"},
                         Case{WeaponID::PumpkinGrenade, "pumpkin grenade"}, Case{WeaponID::RandomGrenade, "surprise"},
                         Case{WeaponID::VortexGrenade, "vortex grenade"}}) {
        SCOPED_TRACE(c.name);
        auto& grenade = Thrown<GrenadeWeaponScript>(c.id);
        const engine::Ref<GameObject> object = &grenade.gameObject();
        ASSERT_GT(grenade.fuseTime, 0.0f);
        // The object must live until 0.2 s before the fuse ends and be gone 0.2 s after it; the
        // margin also covers the step already taken in Thrown.
        Wait(grenade.fuseTime - 0.2f);
        EXPECT_TRUE(object) << "not yet";
        Wait(0.4f);
        EXPECT_FALSE(object) << "gone off";
    }
}

TEST_F(GrenadeTest, TheBlastHurtsTheHeadInRangeAndTheBombMakesTheBossTwitch) {
    BossScript& boss = MakeBoss();
    auto& bomb = Thrown<BombBombWeaponScript>(WeaponID::CartoonBomb, {0.3f, 0.35f, -0.54f});
    const float hp = boss.currentHP;
    // The blast is set off by hand with the bomb's own values, with no step since the health was
    // read, so nothing else can have lowered it.
    bomb.DoExplosionWithDamage(bomb.explosionRadius, bomb.explosionForce, bomb.explosionUpwardsModifier,
                               bomb.transform().position());
    EXPECT_LT(boss.currentHP, hp);
    // Destruction is deferred, so the bomb can still be called after its blast; this flag marks it
    // as spent.
    EXPECT_TRUE(bomb.isDestroyed);
    // A second blast of the same bomb in the same frame hurts nothing more.
    const float after = boss.currentHP;
    bomb.DoExplosionWithDamage(bomb.explosionRadius, bomb.explosionForce, bomb.explosionUpwardsModifier,
                               bomb.transform().position());
    EXPECT_FLOAT_EQ(boss.currentHP, after);
}

TEST_F(GrenadeTest, TheCartoonBombsFuseSinksWhileItBurns) {
    auto& bomb = Thrown<BombBombWeaponScript>(WeaponID::CartoonBomb);
    ASSERT_TRUE(bomb.fuseObject);
    const float y0 = bomb.fuseObject->transform().localPosition().y;
    Wait(1.0f);
    // Within the second the fuse must sink by more than 25 times fuseStep (0.5 times 50).
    EXPECT_LT(bomb.fuseObject->transform().localPosition().y, y0 - 0.5f * bomb.fuseStep * 50.0f);
}

TEST_F(GrenadeTest, TheLauncherGrenadesTrailShowsAfterItsDelay) {
    GameObject* prefab = engine::Resources::LoadPrefab("prefabs/weapons/thrown/LauncherGrenade");
    ASSERT_NE(prefab, nullptr);
    // The prefab is instantiated directly, without a manager, so the delay comes from the
    // grenade's own script.
    auto* grenade = engine::Object::Instantiate(prefab)->GetComponent<GrenadeLauncherWeaponScript>();
    ASSERT_TRUE(grenade->trailParticles);
    ASSERT_GT(grenade->trailDelay, 0.0f);
    Step();
    EXPECT_FALSE(grenade->trailParticles->enableEmission);
    Wait(grenade->trailDelay + 0.05f);
    EXPECT_TRUE(grenade->trailParticles->enableEmission);
}

TEST_F(GrenadeTest, ThePumpkinGrenadeFansFiveSeedsAndTheMiddleOneGetsNoPush) {
    auto& pumpkin = Thrown<PumpkinGrenadeWeaponScript>(WeaponID::PumpkinGrenade, {3.0f, 2.0f, -0.54f});
    // Seeds already in the scene are counted first, so the check is on the five that are added.
    const auto before = scene_->FindObjectsOfType<PumpkinChunkWeaponScript>().size();
    pumpkin.SpreadPumpkinSeeds({3.0f, 2.0f, -0.54f});
    auto seeds = scene_->FindObjectsOfType<PumpkinChunkWeaponScript>();
    ASSERT_EQ(seeds.size(), before + 5);
    // All five start at one point: without their colliders they show only their pushes.
    for (auto* seed : seeds) seed->GetComponent<engine::Collider>()->enabled = false;
    Step();
    std::vector<float> speeds;
    for (auto* seed : seeds) speeds.push_back(seed->GetComponent<engine::Rigidbody>()->velocity().x);
    // The order in which seeds are found says nothing about their pushes. Once sorted, index 2 is
    // the middle seed, 1 and 3 are the single pushes to either side, and 0 and 4 the double ones.
    std::sort(speeds.begin(), speeds.end());
    // Pushes of -2, -1, 0, 1, 2 units: a still middle, two equal pairs.
    EXPECT_NEAR(speeds[2], 0.0f, 1e-4f);
    EXPECT_NEAR(speeds[3], -speeds[1], 1e-3f);
    EXPECT_NEAR(speeds[4], 2.0f * speeds[3], 1e-3f);
    // Without this, five seeds at rest would pass the checks above.
    EXPECT_GT(speeds[3], 0.0f);
}

TEST_F(GrenadeTest, APumpkinChunksFuseIsDrawnAndItsPictureFlickers) {
    std::vector<float> fuses;
    for (int i = 0; i < 20; ++i) {
        auto& chunk = Spawn<PumpkinChunkWeaponScript>("PumpkinChunk", {10.0f + static_cast<float>(i), 5.0f, -0.54f});
        fuses.push_back(chunk.fuseTime);
    }
    for (const float f : fuses) {
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 5.0f);
    }
    // A fixed fuse would pass the range check, so the twenty draws, from a range 4 s wide, must
    // also spread over more than 1 s.
    EXPECT_GT(*std::max_element(fuses.begin(), fuses.end()) - *std::min_element(fuses.begin(), fuses.end()), 1.0f);
    auto& chunk = Spawn<PumpkinChunkWeaponScript>("PumpkinChunk", {40.0f, 5.0f, -0.54f});
    ASSERT_EQ(chunk.imageNames.size(), 2u);
    auto* sprite = chunk.GetComponent<engine::SpriteRenderer>();
    std::vector<std::string> seen;
    for (int k = 0; k < 3; ++k) {
        // Each wait lasts one switch interval, so the three readings fall on successive pictures;
        // with two pictures the third reading is back at the first.
        Wait(chunk.imageSwitchInterval);
        seen.push_back(sprite->spriteName());
    }
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(seen[0], seen[2]);
}

TEST_F(GrenadeTest, TheSurpriseGrenadeDrawsEveryEntryAlike) {
    auto& grenade = Thrown<RandomWeaponGrenadeWeaponScript>(WeaponID::RandomGrenade);
    const auto n = grenade.spawnPrefabs.size();
    ASSERT_GE(n, 2u);
    std::map<const GameObject*, int> drawn;
    constexpr int kDraws = 4000;
    // A new key starts at 0, so the map ends up with one tally for each prefab that was drawn at
    // least once.
    for (int i = 0; i < kDraws; ++i) ++drawn[grenade.PrefabToSpawn()];
    ASSERT_EQ(drawn.size(), n) << "the last entry comes up too";
    for (const auto& [prefab, count] : drawn) {
        // A tally may be 400 off its even share: with four entries, for example, it may lie
        // between 600 and 1400 of the 4000 draws.
        EXPECT_NEAR(count, kDraws / static_cast<int>(n), kDraws / 10) << prefab->name();
    }
    // The short lists are the edge cases: with one entry the draw has no choice, and with none it
    // must return null instead of reaching into the list.
    grenade.spawnPrefabs.resize(1);
    EXPECT_EQ(grenade.PrefabToSpawn(), grenade.spawnPrefabs[0].Get());
    grenade.spawnPrefabs.clear();
    EXPECT_EQ(grenade.PrefabToSpawn(), nullptr);
}

TEST_F(GrenadeTest, WhatAGrenadeLeavesCarriesItsManagersCount) {
    struct Case {
        WeaponID id;
        const char* name;
    };
    for (const Case c : {Case{WeaponID::RandomGrenade, "surprise"}, Case{WeaponID::VortexGrenade, "vortex grenade"}}) {
        SCOPED_TRACE(c.name);
        auto& grenade = Thrown<GrenadeWeaponScript>(c.id);
        WeaponManager& manager = Manager();
        // The count includes the grenade itself, hence at least 1.
        const int count = manager.GetWeaponCount();
        ASSERT_GE(count, 1);
        const auto before = scene_->FindObjectsOfType<WeaponScript>().size();
        grenade.DoExplosionWithDamage(grenade.explosionRadius, grenade.explosionForce, grenade.explosionUpwardsModifier,
                                      grenade.transform().position());
        FlushFrame();
        EXPECT_EQ(manager.GetWeaponCount(), count) << "the grenade went, what it left still counts";
        // Find what it left: the newest weapon object with the manager as a listener.
        WeaponScript* left = nullptr;
        for (auto* weapon : scene_->FindObjectsOfType<WeaponScript>()) {
            // The grenade's own ID is ruled out, and having listeners marks a weapon that somebody
            // still counts. Of several matches, the last one found is kept.
            if (weapon->destroyWeaponEvent.HasListeners() && weapon->weaponID != c.id) left = weapon;
        }
        ASSERT_NE(left, nullptr);
        EXPECT_GE(scene_->FindObjectsOfType<WeaponScript>().size(), before);
        // The end of this object must reach the manager through the listeners it took over; had
        // the hand-over failed, the count would not fall by one.
        engine::Object::Destroy(&left->gameObject());
        Step();
        EXPECT_EQ(manager.GetWeaponCount(), count - 1);
    }
}

TEST_F(GrenadeTest, ASpawningGrenadeWithoutAPrefabStillGoesOffAndTellsNobody) {
    auto& grenade = Thrown<VortexGrenadeWeaponScript>(WeaponID::VortexGrenade);
    // With no prefab there is no object to hand the listeners to.
    grenade.vortexPrefab = nullptr;
    WeaponManager& manager = Manager();
    const int count = manager.GetWeaponCount();
    // Held as a Ref because the grenade reference dangles once the step has destroyed the object.
    const engine::Ref<GameObject> object = &grenade.gameObject();
    grenade.DoExplosionWithDamage(1.0f, 0.0f, 0.0f, grenade.transform().position());
    Step();
    EXPECT_FALSE(object);
    EXPECT_TRUE(scene_->FindObjectsOfType<VortexWeaponScript>().empty());
    // Its listeners were cleared: its count stays with the manager until the manager writes it off.
    EXPECT_EQ(manager.GetWeaponCount(), count);
}

}  // namespace
}  // namespace game::testing
