// Every summoned weapon's manager and actor prefabs load from data/ whole: the menu's row has a
// manager of the right kind, and the parts, muzzles, shots and paths each actor reads are there.
#include <functional>

#include "engine/tween/TweenPath.h"
#include "game/weapons/summoned/SpinningTorchFlameScript.h"
#include "game/weapons/summoned/SummonedParts.h"
#include "game/weapons/summoned/autoturret/AutoTurretWeaponScript.h"
#include "game/weapons/summoned/dragon/DragonScript.h"
#include "game/weapons/summoned/dragon/DragonWeaponManager.h"
#include "game/weapons/summoned/hypnosis/HypnosisWeaponScript.h"
#include "game/weapons/summoned/nitrogen/LiquidNitrogenWeaponManager.h"
#include "game/weapons/summoned/cub/CubGarbageBox.h"
#include "game/weapons/summoned/cub/CubWeaponScript.h"
#include "game/weapons/summoned/quibbs/QuibbsWeaponScript.h"
#include "game/weapons/summoned/shark/SharkAttackWeaponScript.h"
#include "game/weapons/summoned/shark/SharkWeaponManager.h"
#include "game/weapons/summoned/shark/SharkWeaponScript.h"
#include "game/weapons/summoned/tank/TankWeaponManager.h"
#include "game/weapons/summoned/tank/TankWeaponScript.h"
#include "game/weapons/summoned/teeth/TeethToyWeaponScript.h"
#include "game/weapons/summoned/torch/SpinningTorchWeaponScript.h"
#include "game/weapons/summoned/turret/SpinningTurretWeaponManager.h"
#include "game/weapons/summoned/turret/SpinningTurretWeaponScript.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

// Loads each weapon's manager prefab by name, checks the manager's type and ID, then follows its
// weaponPrefab to the actor and checks what that actor refers to. The prefabs are read as loaded
// and nothing is instantiated, so the checks see the values stored in the data. One table row
// holds all that is particular to a weapon, and the loop at the end does the rest. A new weapon
// therefore needs a row with its name, a test for the manager's kind and a check of its actor.
class SummonedPrefabsTest : public SummonedFixture {};

// Finds a part by name under the root. The actors keep part names as text, so a part renamed in
// the data but not in the actor's field shows up here.
bool Has(engine::GameObject* root, std::string_view name) { return summoned::FindPart(root, name) != nullptr; }

TEST_F(SummonedPrefabsTest, EveryWeaponHasItsManagerAndEveryPartItsActorReads) {
    struct Case {
        // Used twice by the loop, to build the prefab's path and to compare with the manager's
        // weaponID, so it must be spelled exactly like the enumerator.
        const char* weapon;
        // Weapons with a manager class of their own are tested with dynamic_cast. Those that use
        // the plain WeaponManager compare typeid, because a dynamic_cast to the base class would
        // accept every derived manager too.
        std::function<bool(WeaponManager&)> managerKind;
        // Returns void because the ASSERT macros need that. A failed ASSERT in here leaves only
        // this function, so the loop goes on to the next weapon; one in the loop itself ends the
        // whole test.
        std::function<void(engine::GameObject&)> actor;
    };
    const Case cases[] = {
        {"Tank", [](WeaponManager& m) { return dynamic_cast<TankWeaponManager*>(&m) != nullptr; },
         [](engine::GameObject& a) {
             auto* tank = a.GetComponent<TankWeaponScript>();
             ASSERT_NE(tank, nullptr);
             EXPECT_NE(a.name(), "Tank") << "named apart from the tank cannon's vehicle";
             // The names are taken from the actor's own fields and not written out here, so the
             // check follows the data when a part and its field are renamed together.
             for (const auto& part : {tank->turretPivotName, tank->turretName, tank->barrelName, tank->bodyName,
                                      tank->mountName, tank->muzzleName}) {
                 EXPECT_TRUE(Has(&a, part)) << part;
             }
             EXPECT_TRUE(tank->shellPrefab);
             EXPECT_FLOAT_EQ(tank->lifetime, 0.0f) << "kept in the permanent ring";
         }},
        {"Dragon", [](WeaponManager& m) { return dynamic_cast<DragonWeaponManager*>(&m) != nullptr; },
         [](engine::GameObject& a) {
             auto* dragon = a.GetComponent<DragonScript>();
             ASSERT_NE(dragon, nullptr);
             for (const auto& part : {dragon->mouthName, dragon->grabPointName, dragon->dragonHeadName, dragon->jawName}) {
                 EXPECT_TRUE(Has(&a, part)) << part;
             }
             // Both values must be above zero: the time between bullets and the force given to
             // them.
             EXPECT_GT(dragon->bulletInterval, 0.0f);
             EXPECT_GT(dragon->bulletForce, 0.0f);
             EXPECT_TRUE(dragon->bulletPrefab && dragon->fireBreathPrefab && dragon->iceBreathPrefab);
             // The actor stores only the names of its paths, so each is looked up as the tween
             // code would do it. The left and right paths are checked apart, and each needs at
             // least ten points.
             EXPECT_GE(engine::TweenPath::GetPath(dragon->leftPathName).size(), 10u);
             EXPECT_GE(engine::TweenPath::GetPath(dragon->rightPathName).size(), 10u);
         }},
        {"Shark", [](WeaponManager& m) { return dynamic_cast<SharkWeaponManager*>(&m) != nullptr; },
         [](engine::GameObject& a) {
             auto* shark = a.GetComponent<SharkWeaponScript>();
             ASSERT_NE(shark, nullptr);
             EXPECT_FALSE(shark->waypoints.empty());
             // Asserted and not merely expected, because the next line reaches through the
             // reference. The jaws are a prefab of their own and need their own script.
             ASSERT_TRUE(shark->jawsPrefab);
             EXPECT_NE(shark->jawsPrefab->GetComponent<SharkAttackWeaponScript>(), nullptr);
         }},
        {"TeethToy", [](WeaponManager& m) { return typeid(m) == typeid(WeaponManager); },
         [](engine::GameObject& a) { EXPECT_NE(a.GetComponent<TeethToyWeaponScript>(), nullptr); }},
        {"SpinningTurret", [](WeaponManager& m) { return dynamic_cast<SpinningTurretWeaponManager*>(&m) != nullptr; },
         [](engine::GameObject& a) {
             auto* turret = a.GetComponent<SpinningTurretWeaponScript>();
             ASSERT_NE(turret, nullptr);
             EXPECT_TRUE(Has(&a, turret->spinnerName));
             EXPECT_EQ(turret->muzzles.size(), 4u);
             // The count alone would pass with four empty entries, so each muzzle is checked as
             // well.
             for (const auto& muzzle : turret->muzzles) EXPECT_TRUE(muzzle);
             EXPECT_TRUE(turret->bulletPrefab && turret->spinUpSound && turret->spinDownSound);
         }},
        {"AutoTurret", [](WeaponManager& m) { return typeid(m) == typeid(WeaponManager); },
         [](engine::GameObject& a) {
             auto* turret = a.GetComponent<AutoTurretWeaponScript>();
             ASSERT_NE(turret, nullptr);
             // The five names are gathered in a list so that one loop covers them, and the message
             // names the part that is missing.
             for (const auto& part : {turret->turretBaseName, turret->gunName, turret->muzzleName,
                                      turret->shellEjectorName, turret->barrelName}) {
                 EXPECT_TRUE(Has(&a, part)) << part;
             }
             EXPECT_TRUE(turret->bulletPrefab);
         }},
        {"SpinningTorch", [](WeaponManager& m) { return typeid(m) == typeid(WeaponManager); },
         [](engine::GameObject& a) {
             auto* torch = a.GetComponent<SpinningTorchWeaponScript>();
             ASSERT_NE(torch, nullptr);
             EXPECT_TRUE(Has(&a, torch->spinnerName));
             // Each flame has its own script on an object under the torch, so counting the scripts
             // counts the flames: exactly three.
             EXPECT_EQ(a.GetComponentsInChildren<SpinningTorchFlameScript>().size(), 3u);
         }},
        {"Hypnosis", [](WeaponManager& m) { return typeid(m) == typeid(WeaponManager); },
         [](engine::GameObject& a) { EXPECT_NE(a.GetComponent<HypnosisWeaponScript>(), nullptr); }},
        {"LiquidNitrogen", [](WeaponManager& m) {
             auto* can = dynamic_cast<LiquidNitrogenWeaponManager*>(&m);
             // This weapon's nozzle and spray belong to the manager, so they are checked here and
             // the actor's check is left empty. The loop still demands that a weaponPrefab is set.
             return can != nullptr && can->nozzle && can->sprayPrefab;
         }, [](engine::GameObject&) {}},
        {"Quibbs", [](WeaponManager& m) { return typeid(m) == typeid(WeaponManager); },
         [](engine::GameObject& a) {
             auto* quibbs = a.GetComponent<QuibbsWeaponScript>();
             ASSERT_NE(quibbs, nullptr);
             EXPECT_TRUE(quibbs->dragObject && quibbs->sparksObject);
             EXPECT_GE(quibbs->hitSounds.size(), 2u);
             EXPECT_TRUE(quibbs->walkSound && quibbs->nearSound && quibbs->spinSound && quibbs->eatSound);
             // The faces are stored as sprite names. This shows that each name is filled in, not
             // that a sprite of that name exists.
             for (const auto& face : {quibbs->normalSprite, quibbs->dizzySprite, quibbs->nearSprite}) {
                 EXPECT_FALSE(face.empty());
             }
             // Spun to full speed, its body must turn fast enough to be dizzy at all.
             EXPECT_GT(a.GetComponent<engine::Rigidbody>()->maxAngularVelocity, quibbs->dizzySpeed);
         }},
        {"Cub", [](WeaponManager& m) { return typeid(m) == typeid(WeaponManager); },
         [](engine::GameObject& a) {
             auto* cub = a.GetComponent<CubWeaponScript>();
             ASSERT_NE(cub, nullptr);
             EXPECT_TRUE(cub->dragObject && cub->aimObject && cub->mouthPoint && cub->garbageBoxSpawnPoint);
             // The flipper is found by its collider's object name.
             ASSERT_TRUE(cub->flipperObject);
             // The name must match the constant exactly, and the collider must sit on this same
             // object: a collider on a child would report the child's name instead.
             EXPECT_EQ(cub->flipperObject->name(), CubWeaponScript::kFlipperName);
             EXPECT_NE(cub->flipperObject->GetComponent<engine::Collider>(), nullptr);
             EXPECT_FALSE(cub->flipperUpSprite.empty() || cub->flipperDownSprite.empty());
             EXPECT_EQ(cub->barSlots.size(), 6u);
             // As with the turret's muzzles, six slots are not enough; each must also refer to
             // something.
             for (const auto& slot : cub->barSlots) EXPECT_TRUE(slot);
             EXPECT_FALSE(cub->edibleWeapons.empty());
             EXPECT_TRUE(cub->flipperSound && cub->barSound && cub->garbageBoxSound && cub->eatSound);
             ASSERT_TRUE(cub->garbageBoxPrefab);
             // The box is a separate prefab reached through the actor. Both steps are asserted,
             // since the sprite checks below read through this pointer.
             auto* box = cub->garbageBoxPrefab->GetComponent<CubGarbageBox>();
             ASSERT_NE(box, nullptr);
             EXPECT_EQ(box->garbageSprites.size(), 6u);
             for (const auto& slot : box->garbageSprites) EXPECT_TRUE(slot);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        // For the Tank row the path comes to prefabs/weapons/managers/TankManager.
        engine::GameObject* prefab = engine::Resources::LoadPrefab(std::string("prefabs/weapons/managers/") + c.weapon + "Manager");
        ASSERT_NE(prefab, nullptr);
        // Asking for the base class finds a derived manager as well, so one lookup serves all the
        // rows; managerKind then settles which class it is.
        auto* manager = prefab->GetComponent<WeaponManager>();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(engine::EnumName(manager->weaponID), std::string_view(c.weapon));
        EXPECT_TRUE(c.managerKind(*manager));
        // The next line dereferences this reference, so a manager without an actor prefab must
        // stop the test here.
        ASSERT_TRUE(manager->weaponPrefab);
        c.actor(*manager->weaponPrefab);
    }
}

}  // namespace
}  // namespace game::testing
