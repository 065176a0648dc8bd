// The three weapon rings and RemoveWeaponGO.
#include "tests/play/PlayFixture.h"

namespace game::testing {
namespace {

// Fills the weapon rings through InstantiateWeapon and watches which objects survive. The prefab
// decides the ring: no WeaponScript means misc, a lifetime of 0 permanent, a positive lifetime
// temporary. A ring has a fixed number of slots and a cursor that wraps, so registering into a
// slot that still holds a live object destroys that object. The rings are static and shared by all
// callers, and removals are checked after a frame has run.
class RingsTest : public PlayFixture {};

struct RingCase {
    const char* name;
    bool withScript;
    float lifetime;
    int size;
};

TEST_F(RingsTest, EachRingEvictsItsOldestWhenItWraps) {
    const RingCase cases[] = {
        {"misc", false, 30.0f, WeaponManagerHandler::miscObjectsLimit},
        {"permanent", true, 0.0f, WeaponManagerHandler::permanentWeaponsLimit},
        {"temporary", true, 30.0f, WeaponManagerHandler::temporaryWeaponsLimit},
    };
    for (const RingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with empty rings, since they are static and keep what was registered
        // before.
        WeaponManagerHandler::ClearRings();
        engine::GameObject& prefab = c.withScript ? MakeWeaponPrefab(c.name, WeaponID::Machete, c.lifetime)
                                                  : scene_->CreatePrefab(c.name);
        // A Ref turns false once its object is destroyed, so it can still be tested after an
        // eviction.
        std::vector<engine::Ref<engine::GameObject>> made;
        for (int i = 0; i < c.size; ++i) made.emplace_back(WeaponManagerHandler::InstantiateWeapon(&prefab));
        Step();
        for (const auto& object : made) EXPECT_TRUE(object);
        // One more than the ring holds: the cursor is back at slot 0, whose object has to go.
        made.emplace_back(WeaponManagerHandler::InstantiateWeapon(&prefab));
        Step();
        EXPECT_FALSE(made[0]) << "the oldest goes";
        EXPECT_TRUE(made[1]);
        EXPECT_TRUE(made.back());
    }
}

TEST_F(RingsTest, AnEmptiedSlotEvictsNothingAndRemoveTakesTheOldestOfOneWeapon) {
    engine::GameObject& machete = MakeWeaponPrefab("Machete", WeaponID::Machete, 0.0f);
    engine::GameObject& pipe = MakeWeaponPrefab("Pipe", WeaponID::Pipe, 0.0f);
    std::vector<engine::Ref<engine::GameObject>> made;
    for (int i = 0; i < WeaponManagerHandler::permanentWeaponsLimit; ++i) {
        // Even slots get machetes and odd slots pipes, so slots 0, 2 and 4 hold machetes.
        made.emplace_back(WeaponManagerHandler::InstantiateWeapon(i % 2 == 0 ? &machete : &pipe));
    }
    engine::Object::Destroy(made[0].Get());
    Step();
    // Slot 0 is dead now: the 16th registration lands there without evicting anything.
    engine::Ref<engine::GameObject> extra = WeaponManagerHandler::InstantiateWeapon(&pipe);
    Step();
    // Starts at 1 because the test itself destroyed the object in slot 0.
    for (std::size_t i = 1; i < made.size(); ++i) EXPECT_TRUE(made[i]) << i;
    // The cursor is at slot 1 (a pipe); the oldest machete is slot 2.
    WeaponManagerHandler::RemoveWeaponGO(WeaponID::Machete, 0.0f);
    Step();
    EXPECT_TRUE(made[1]);
    EXPECT_FALSE(made[2]);
    // Only one machete goes per call: slot 4 holds the next oldest and stays.
    EXPECT_TRUE(made[4]);
    EXPECT_TRUE(extra);
}

TEST_F(RingsTest, ResetDestroysEveryRegisteredObject) {
    engine::GameObject& weapon = MakeWeaponPrefab("Weapon", WeaponID::Machete);
    engine::GameObject& plain = scene_->CreatePrefab("Plain");
    const engine::Ref<engine::GameObject> a = WeaponManagerHandler::InstantiateWeapon(&weapon);
    const engine::Ref<engine::GameObject> b = WeaponManagerHandler::InstantiateWeapon(&plain);
    const engine::Ref<engine::GameObject> c = WeaponManagerHandler::InstantiateWeapon(&weapon, true);
    // Must reach more than one ring: the weapon prefab has the default lifetime of 30 and is
    // temporary, the plain one is misc.
    handler_->ResetWeapons();
    Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(c);
    // A null prefab is accepted and gives null back.
    EXPECT_EQ(WeaponManagerHandler::InstantiateWeapon(nullptr), nullptr);
}

}  // namespace
}  // namespace game::testing
