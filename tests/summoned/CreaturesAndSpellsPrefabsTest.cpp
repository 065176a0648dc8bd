// The later creatures' and spells' manager and actor prefabs load whole: each menu row has a
// manager of its kind, and every part, prefab and sound their scripts read is there.
#include <functional>

#include "game/weapons/summoned/SummonedParts.h"
#include "game/weapons/summoned/blizzard/BlizzardWeaponManager.h"
#include "game/weapons/summoned/cupid/CupidArrowWeaponScript.h"
#include "game/weapons/summoned/cupid/CupidWeaponManagerScript.h"
#include "game/weapons/summoned/cupid/CupidWeaponScript.h"
#include "game/weapons/summoned/drone/AmazonDronePackageWeaponScript.h"
#include "game/weapons/summoned/drone/AmazonDroneWeaponScript.h"
#include "game/weapons/summoned/fireball/FireballCluster.h"
#include "game/weapons/summoned/fireball/FireballWeaponManager.h"
#include "game/weapons/summoned/fireball/FireballWeaponScript.h"
#include "game/weapons/summoned/iceball/IceBallWeaponScript.h"
#include "game/weapons/summoned/skull/HalloweenSkullWeaponManager.h"
#include "game/weapons/summoned/skull/HalloweenSkullWeaponScript.h"
#include "game/weapons/summoned/spiders/TinySpiderWeaponManager.h"
#include "game/weapons/summoned/spiders/TinySpiderWeaponScript.h"
#include "game/weapons/summoned/stampede/StampedeWeaponScript.h"
#include "game/weapons/summoned/tubeman/TubeManArmWeaponScript.h"
#include "game/weapons/summoned/tubeman/TubeManWeaponScript.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

// Walks a table of weapons, loading each one's manager prefab by name and checking it together
// with the actor prefab it points to. A row holds the weapon's name, a predicate for the manager's
// type and a function that inspects the actor; the loop at the end of the test runs these in that
// order. The prefabs are read as loaded, never instantiated or stepped, so what is checked is the
// stored wiring and not anything a script sets up when it starts.
class CreaturesAndSpellsPrefabsTest : public SummonedFixture {};

// Passes for T and for types derived from it. Rows whose manager must be the plain WeaponManager
// compare typeid instead, because a cast to the base would accept every manager.
template <class T>
bool Is(WeaponManager& m) {
    return dynamic_cast<T*>(&m) != nullptr;
}

TEST_F(CreaturesAndSpellsPrefabsTest, EveryWeaponHasItsManagerAndEveryPartItsActorReads) {
    struct Case {
        const char* weapon;
        std::function<bool(WeaponManager&)> managerKind;
        // Returns void because the ASSERT macros need it. A failed ASSERT inside leaves only this
        // function, so the loop still goes on to the next weapon.
        std::function<void(WeaponManager&, engine::GameObject&)> actor;
    };
    const Case cases[] = {
        {"Fireball", Is<FireballWeaponManager>, [](WeaponManager&, engine::GameObject& a) {
             auto* cluster = a.GetComponent<FireballCluster>();
             ASSERT_NE(cluster, nullptr);
             // Asserted, not expected, because the next line reads through it; the other ASSERTs
             // in these functions mostly guard a later access in the same way.
             ASSERT_TRUE(cluster->fireballPrefab);
             auto* ball = cluster->fireballPrefab->GetComponent<FireballWeaponScript>();
             ASSERT_NE(ball, nullptr);
             EXPECT_TRUE(ball->trailPrefab && ball->fireSound);
         }},
        {"IceBall", [](WeaponManager& m) { return typeid(m) == typeid(WeaponManager); },
         [](WeaponManager&, engine::GameObject& a) {
             auto* ice = a.GetComponent<IceBallWeaponScript>();
             ASSERT_NE(ice, nullptr);
             EXPECT_TRUE(ice->spriteObject && ice->shardPrefab && ice->shatterEffectPrefab && ice->lightningPrefab);
             EXPECT_TRUE(ice->shatterSound && ice->thunderSound);
             // Cast on a cluster's centre, the trigger must reach the balls orbiting it.
             EXPECT_GE(a.GetComponent<engine::SphereCollider>()->radius + 0.055f, FireballCluster::kOrbitRadius);
         }},
        {"Blizzard", Is<BlizzardWeaponManager>, [](WeaponManager& m, engine::GameObject&) {
             // A reference cast throws std::bad_cast on the wrong type instead of giving null. The
             // manager's kind is only an EXPECT in the loop, so a wrong manager would still get
             // this far.
             auto& storm = dynamic_cast<BlizzardWeaponManager&>(m);
             EXPECT_TRUE(storm.windEmitters[0] && storm.windEmitters[1]);
             ASSERT_EQ(storm.shardPrefabs.size(), 2u) << "one kind per level";
             // Any WeaponScript will do here, derived ones included; the row does not fix which
             // kind a shard is.
             for (const auto& shard : storm.shardPrefabs) EXPECT_NE(shard->GetComponent<WeaponScript>(), nullptr);
             EXPECT_TRUE(storm.holdLaunchEnabled);
         }},
        {"HalloweenSkull", Is<HalloweenSkullWeaponManager>, [](WeaponManager&, engine::GameObject& a) {
             auto* skull = a.GetComponent<HalloweenSkullWeaponScript>();
             ASSERT_NE(skull, nullptr);
             // The mouth is looked up by the name the script itself defines, so renaming the part
             // in the prefab without changing the constant fails here.
             engine::GameObject* mouth = summoned::FindPart(&a, HalloweenSkullWeaponScript::kMouthName);
             ASSERT_NE(mouth, nullptr);
             EXPECT_NE(mouth->GetComponent<engine::Collider>(), nullptr);
             EXPECT_TRUE(skull->jawObject && skull->mouthPoint && skull->fullGrownObject && skull->dragObject);
             // The full-grown form has to be stored inactive; saved as active, it would show from
             // the moment the skull appears.
             EXPECT_FALSE(skull->fullGrownObject->activeSelf());
             EXPECT_FALSE(skull->edibleWeapons.empty());
         }},
        {"TinySpiders", Is<TinySpiderWeaponManager>, [](WeaponManager& m, engine::GameObject& a) {
             // Here the parts under test hang on the manager, and the actor prefab only needs its
             // script.
             auto& web = dynamic_cast<TinySpiderWeaponManager&>(m);
             EXPECT_TRUE(web.webObject && web.webSpider1 && web.webSpider2 && web.webSpider3);
             EXPECT_TRUE(web.webSpiderTarget1 && web.webSpiderTarget2 && web.webSpiderTarget3);
             EXPECT_NE(a.GetComponent<TinySpiderWeaponScript>(), nullptr);
         }},
        {"Cupid", Is<CupidWeaponManagerScript>, [](WeaponManager&, engine::GameObject& a) {
             auto* cupid = a.GetComponent<CupidWeaponScript>();
             ASSERT_NE(cupid, nullptr);
             EXPECT_TRUE(cupid->bowObject && cupid->bodySpriteObject && cupid->eyelidObject && cupid->arrowSpawnPoint);
             ASSERT_TRUE(cupid->arrowPrefab);
             EXPECT_NE(cupid->arrowPrefab->GetComponent<CupidArrowWeaponScript>(), nullptr);
             EXPECT_TRUE(cupid->arrowPrefab->GetComponent<engine::Collider>()->isTrigger);
         }},
        {"Stampede", [](WeaponManager& m) { return typeid(m) == typeid(WeaponManager); },
         [](WeaponManager&, engine::GameObject& a) {
             EXPECT_NE(a.GetComponent<StampedeWeaponScript>(), nullptr);
             EXPECT_TRUE(a.GetComponent<engine::Collider>()->isTrigger);
         }},
        {"DeliveryDrone", [](WeaponManager& m) { return typeid(m) == typeid(WeaponManager); },
         [](WeaponManager&, engine::GameObject& a) {
             auto* drone = a.GetComponent<AmazonDroneWeaponScript>();
             ASSERT_NE(drone, nullptr);
             ASSERT_TRUE(drone->package);
             // The drone holds its package through a more general type, so the cast is what shows
             // that the right script is behind it.
             EXPECT_NE(dynamic_cast<AmazonDronePackageWeaponScript*>(drone->package.Get()), nullptr);
             EXPECT_FALSE(drone->package->GetComponent<engine::Collider>()->enabled) << "no contact while carried";
             // GetComponent looks at the drone's own object only, so this says nothing about
             // colliders on its children, the package's among them.
             EXPECT_EQ(a.GetComponent<engine::Collider>(), nullptr) << "the package has nothing to meet on the drone";
         }},
        {"TubeMan", [](WeaponManager& m) { return typeid(m) == typeid(WeaponManager); },
         [](WeaponManager&, engine::GameObject& a) {
             auto* tube = a.GetComponent<TubeManWeaponScript>();
             ASSERT_NE(tube, nullptr);
             // Both arms go through the same checks, so a part missing on one side only is still
             // found.
             for (const auto& arm : {tube->leftArm, tube->rightArm}) {
                 ASSERT_TRUE(arm);
                 EXPECT_NE(arm->GetComponent<TubeManArmWeaponScript>(), nullptr);
                 EXPECT_NE(arm->GetComponent<engine::Rigidbody>(), nullptr);
                 EXPECT_TRUE(arm->GetComponent<engine::Collider>()->isTrigger);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        // The row's name completes the path: "Cupid" loads prefabs/weapons/managers/CupidManager.
        engine::GameObject* prefab = engine::Resources::LoadPrefab(std::string("prefabs/weapons/managers/") + c.weapon + "Manager");
        ASSERT_NE(prefab, nullptr);
        auto* manager = prefab->GetComponent<WeaponManager>();
        ASSERT_NE(manager, nullptr);
        // The same string has to match the enumerator's name, so the prefab's file name and its
        // WeaponID are kept in step. A manager copied from another weapon with its old id fails
        // here.
        EXPECT_EQ(engine::EnumName(manager->weaponID), std::string_view(c.weapon));
        EXPECT_TRUE(c.managerKind(*manager));
        // Must hold before the next line, which dereferences the prefab to hand it to the row's
        // check.
        ASSERT_TRUE(manager->weaponPrefab);
        c.actor(*manager, *manager->weaponPrefab);
    }
}

}  // namespace
}  // namespace game::testing
