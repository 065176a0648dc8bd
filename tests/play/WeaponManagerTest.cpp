// Manager taps, swipes, holds, caps and self-destruction.
#include "game/play/MultiPrefabWeaponManager.h"
#include "game/play/WeaponManager.h"
#include "tests/play/PlayFixture.h"

namespace game::testing {
namespace {

// Has the handler select a manager built from a prefab, feeds it touch reports, and watches how
// many weapon objects are alive. Launches are seen through the change in that count, so caps and
// evictions show up in it too. Where a manager may be destroyed, the tests hold it through a Ref
// and see whether it turns false. Time matters throughout: the tap window, hold delay, cool-down
// and linger time pass only while the scene is stepped between reports.
class WeaponManagerTest : public PlayFixture {
protected:
    /// A selected manager of weapon id spawning prefab.
    WeaponManager& Manager(engine::GameObject& prefab, WeaponID id = WeaponID::Machete) {
        engine::GameObject& managerPrefab = scene_->CreatePrefab("Manager");
        managerPrefab.AddComponent<WeaponManager>()->weaponPrefab = &prefab;
        // The override has to be registered before SelectWeapon, which takes the manager's prefab
        // from it.
        WeaponManagerHandler::prefabOverrides[id] = &managerPrefab;
        handler_->SelectWeapon(id);
        Step();
        return *handler_->currentWeaponManager;
    }
    // Returns the gain in live objects, not the number of launches: a launch that evicts an older
    // object would give 0.
    int Tap(WeaponManager& manager, float heldSeconds = 0.1f) {
        const int before = manager.GetWeaponCount();
        manager.WeaponManagerAction(nullptr, {0, 0, 0}, {0, 0, 0}, TouchType::Began);
        // The time passes between the two reports, which is what tells a short tap from a long
        // one.
        StepSeconds(heldSeconds);
        manager.WeaponManagerAction(nullptr, {0, 0, 0}, {0, 0, 0}, TouchType::Ended);
        return manager.GetWeaponCount() - before;
    }
};

TEST_F(WeaponManagerTest, AShortTapLaunchesOnceALongOneNothing) {
    WeaponManager& manager = Manager(MakeWeaponPrefab("Knife", WeaponID::Machete));
    EXPECT_EQ(Tap(manager, 0.1f), 1);
    EXPECT_EQ(Tap(manager, 1.2f), 0) << "ended after the 1 s window";
}

TEST_F(WeaponManagerTest, ATouchBegunAndEndedInOneFrameHasAFiniteForce) {
    WeaponManager& manager = Manager(MakeWeaponPrefab("Knife", WeaponID::Machete));
    manager.swipeTimer = 1.0f;  // as a began in this very frame leaves it
    // The elapsed time is 1 - 1 = 0 here, so a plain division would give 0 / 0 for the first value
    // and infinity for the other two. The force must still stay between a tenth and the whole of
    // launchForce.
    for (const float d2 : {0.0f, 0.01f, 4.0f}) {
        const float force = manager.LaunchForceFor(d2, 1.0f - manager.swipeTimer);
        EXPECT_TRUE(std::isfinite(force)) << d2;
        EXPECT_GE(force, manager.launchForce * 0.1f);
        EXPECT_LE(force, manager.launchForce);
    }
    // A fast swipe reaches full force, a tap a tenth of it.
    EXPECT_FLOAT_EQ(manager.LaunchForceFor(1.0f, 0.1f), manager.launchForce);
    EXPECT_FLOAT_EQ(manager.LaunchForceFor(0.0f, 0.5f), manager.launchForce * 0.1f);
}

TEST_F(WeaponManagerTest, HoldToFireRepeatsByItsCooldownAndTheReleaseAddsNothing) {
    WeaponManager& manager = Manager(MakeWeaponPrefab("Bullet", WeaponID::Machete));
    manager.holdLaunchEnabled = true;
    manager.holdDelay = 0.5f;
    // Equal ends make the pause between shots a fixed 0.2 s.
    manager.holdCooldown = {0.2f, 0.2f};
    manager.WeaponManagerAction(nullptr, {0, 0, 0}, {0, 0, 0}, TouchType::Began);
    for (int i = 0; i < 50; ++i) {  // one second of held reports
        Step();
        manager.WeaponManagerAction(nullptr, {0, 0, 0}, {0, 0, 0}, TouchType::Moved);
    }
    const int held = manager.GetWeaponCount();
    // Shots are due at about 0.5, 0.7 and 0.9 s, which makes three. The lower bound of two allows
    // for waits rounded up to whole frames.
    EXPECT_GE(held, 2);
    EXPECT_LE(held, 3);
    // With the cool-down cleared, it cannot be what stops a shot on release; an unchanged count
    // then shows that the release after a hold does not fire.
    manager.cooldownTimer = 0.0f;
    manager.WeaponManagerAction(nullptr, {0, 0, 0}, {0, 0, 0}, TouchType::Ended);
    EXPECT_EQ(manager.GetWeaponCount(), held);
}

TEST_F(WeaponManagerTest, WithoutHoldToFireHoldingNeverFires) {
    WeaponManager& manager = Manager(MakeWeaponPrefab("Knife", WeaponID::Machete));
    // The hold delay is this large unless holding is enabled, so the 30 held steps below come
    // nowhere near it.
    EXPECT_FLOAT_EQ(manager.holdDelay, 9999.0f);
    manager.WeaponManagerAction(nullptr, {0, 0, 0}, {0, 0, 0}, TouchType::Began);
    for (int i = 0; i < 30; ++i) {
        Step();
        manager.WeaponManagerAction(nullptr, {0, 0, 0}, {0, 0, 0}, TouchType::Moved);
    }
    EXPECT_EQ(manager.GetWeaponCount(), 0);
}

TEST_F(WeaponManagerTest, CapsEvictOrRefuseByLevel) {
    struct Case {
        bool refuse;
        WeaponLevel level;
        int expectLive;
    };
    // Seven attempts meet a cap of 3 or 5. When evicting, all seven are created and the oldest
    // make room; when refusing, three are created and the other four return null.
    for (const Case c : {Case{false, WeaponLevel::Owned, 3}, Case{false, WeaponLevel::Upgraded, 5},
                         Case{true, WeaponLevel::Owned, 3}}) {
        SCOPED_TRACE(c.refuse);
        // The rings are shared by all managers, so objects from the previous case would otherwise
        // count in this one.
        WeaponManagerHandler::ClearRings();
        WeaponManager& manager = Manager(MakeWeaponPrefab("Knife", WeaponID::Machete));
        // The first number is the cap at the owned level, the second the cap once upgraded.
        manager.maxWeaponCount = {3, 5};
        manager.refuseWhenFull = c.refuse;
        manager.weaponLevel = c.level;
        int created = 0;
        for (int i = 0; i < 7; ++i) {
            if (manager.CreateWeapon(nullptr, {0, 0, 0}, {0, 0, 0}, 1.0f, TouchType::Ended) != nullptr) ++created;
            Step();
        }
        EXPECT_EQ(manager.GetWeaponCount(), c.expectLive);
        EXPECT_EQ(created, c.refuse ? 3 : 7);
        handler_->ResetWeapons();
        handler_->currentWeaponID = WeaponID::NoWeapon;
        // Forgetting the managers makes the next case start with a new one, where selecting the
        // same weapon again would reuse the old one.
        handler_->weaponManagers.clear();
        Step();
    }
}

TEST_F(WeaponManagerTest, ADeselectedManagerLivesUntilItsLastObjectGoes) {
    WeaponManager& manager = Manager(MakeWeaponPrefab("Knife", WeaponID::Machete, 2.0f));
    // The plain reference above must not be used once the manager is destroyed; the Ref can still
    // be asked.
    const engine::Ref<WeaponManager> ref = &manager;
    Tap(manager);
    handler_->SelectWeapon(WeaponID::Dumbbell);  // no prefab: only deselects the machete
    // The knife is made to last 2 s. After 1.2 s it still keeps its manager alive; after 2.4 s it
    // is gone, and the manager with it.
    StepSeconds(1.2f);
    EXPECT_TRUE(ref) << "its object is still alive after the linger time";
    StepSeconds(1.2f);
    EXPECT_FALSE(ref) << "gone once its last object was destroyed";
}

TEST_F(WeaponManagerTest, ReselectingReusesTheManager) {
    WeaponManager& manager = Manager(MakeWeaponPrefab("Knife", WeaponID::Machete));
    const engine::Ref<WeaponManager> first = &manager;
    Tap(manager);
    handler_->SelectWeapon(WeaponID::Dumbbell);
    handler_->SelectWeapon(WeaponID::Machete);
    // Long enough for a deselected manager's linger time to end, so surviving it shows that the
    // reselection called off the removal.
    StepSeconds(1.5f);
    EXPECT_TRUE(first);
    EXPECT_EQ(handler_->currentWeaponManager, first);
    // Swapping goes by weapon id, so it returns to the dumbbell even though that has no prefab
    // here.
    handler_->SwapPreviousWeapon();
    EXPECT_EQ(handler_->currentWeaponID, WeaponID::Dumbbell);
}

TEST_F(WeaponManagerTest, AMultiPrefabManagerNeverCountsAnObjectTwice) {
    engine::GameObject& knife = MakeWeaponPrefab("Knife", WeaponID::Machete);
    engine::GameObject& managerPrefab = scene_->CreatePrefab("Multi");
    auto* multi = managerPrefab.AddComponent<MultiPrefabWeaponManager>();
    // The same prefab twice, picked in turn, gives two entries whose objects could be counted
    // double.
    multi->prefabs = {&knife, &knife};
    multi->randomPick = false;
    multi->maxWeaponCount = {2, 2};
    WeaponManagerHandler::prefabOverrides[WeaponID::Machete] = &managerPrefab;
    handler_->SelectWeapon(WeaponID::Machete);
    Step();
    auto& manager = *handler_->currentWeaponManager;
    const engine::Ref<WeaponManager> ref = &manager;
    // Four objects against a cap of 2 force two evictions.
    for (int i = 0; i < 4; ++i) {
        manager.CreateWeapon(nullptr, {0, 0, 0}, {0, 0, 0}, 1.0f, TouchType::Ended);
        Step();
    }
    EXPECT_EQ(manager.GetWeaponCount(), 2);
    // Deselected with two live objects: the evictions above must not have taken the count to
    // zero, or the manager would destroy itself under its objects.
    handler_->currentWeaponID = WeaponID::Dumbbell;
    manager.DeselectWeaponManager();
    StepSeconds(1.5f);
    EXPECT_TRUE(ref);
    EXPECT_EQ(manager.GetWeaponCount(), 2);
}

TEST_F(WeaponManagerTest, RoutingGivesATouchedWeaponItsTouchAndTheManagerOnlyTheEnd) {
    WeaponManager& manager = Manager(MakeWeaponPrefab("Knife", WeaponID::Machete));
    engine::GameObject& existing = MakeBox("Existing", 0, 0);
    existing.AddComponent<WeaponScript>();
    handler_->WeaponAction(&existing, {0, 0, 0}, {0, 0, 0}, TouchType::Began);
    // An armed manager has its swipe timer at 1, so a lower value means the began did not reach
    // it.
    EXPECT_LT(manager.swipeTimer, 1.0f) << "a began on a weapon object does not arm the manager";
    handler_->WeaponAction(nullptr, {0, 0, 0}, {0, 0, 0}, TouchType::Began);
    // The began on empty space armed the manager, so this end launches although the finger is now
    // over another weapon.
    handler_->WeaponAction(&existing, {0, 0, 0}, {0, 0, 0}, TouchType::Ended);
    EXPECT_EQ(manager.GetWeaponCount(), 1) << "the end always reaches the manager";
}

TEST_F(WeaponManagerTest, AManagerFollowsItsWeaponsLevelAndNewObjectsTakeIt) {
    WeaponInfo* record = model_->catalogues.GetWeaponInfo(WeaponID::Machete);
    ASSERT_NE(record, nullptr);
    // Set before the manager exists, because the manager takes its first level from the record.
    record->weaponLevel = -3;  // locked counts as owned
    engine::Event<int>& levelChanged = record->UpdatedWeaponLevelDelegate;
    WeaponManager& manager = Manager(MakeWeaponPrefab("Knife", WeaponID::Machete));
    EXPECT_EQ(manager.GetWeaponLevel(), 0);
    ASSERT_EQ(Tap(manager), 1);
    // The event is raised by hand, so the manager is shown to follow the value it is sent.
    levelChanged.Invoke(engine::ToInt(WeaponLevel::Upgraded));
    EXPECT_EQ(manager.weaponLevel, WeaponLevel::Upgraded);
    // Without this the second tap could fall into the cool-down of the first and launch nothing.
    manager.cooldownTimer = 0.0f;
    ASSERT_EQ(Tap(manager), 1);
    std::vector<int> levels;
    for (const auto& slot : WeaponManagerHandler::temporaryWeapons.slots) {
        // Slots of the ring can be empty, so each is tested before its component is asked for.
        if (const WeaponScript* weapon = slot ? slot->GetComponent<WeaponScript>() : nullptr) {
            levels.push_back(weapon->weaponLevelInInt());
        }
    }
    EXPECT_EQ(levels, (std::vector<int>{0, 1})) << "an object keeps the level it was made with";
    // A manager that is gone is no longer called by the record.
    const engine::Ref<WeaponManager> gone = &manager;
    engine::GameObject::Destroy(&manager.gameObject());
    Step();
    ASSERT_FALSE(gone);
    EXPECT_FALSE(levelChanged.HasListeners());
    // Raising the event once more would call into a destroyed manager if its subscription had
    // outlived it.
    levelChanged.Invoke(0);
}

}  // namespace
}  // namespace game::testing
