// The nuclear strike (crosshair, bomb, chain of blasts, flash) and the rocket vehicle (visits,
// salvos in whole racks, rockets that wander and then seek the boss), from the game's prefabs.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/play/StageHandler.h"
#include "game/play/StageScript.h"
#include "game/play/WhiteLightScript.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/guns/LauncherRunStats.h"
#include "game/weapons/guns/MultiRocketBulletScript.h"
#include "game/weapons/guns/MultiRocketWeaponManager.h"
#include "game/weapons/guns/MultiRocketWeaponScript.h"
#include "game/weapons/guns/NuclearWeaponManagerScript.h"
#include "game/weapons/guns/NuclearWeaponScript.h"
#include "game/weapons/guns/NukeAimScript.h"
#include "tests/guns/GunFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Builds managers from their prefabs, as opposed to setting up guns by hand, and supplies the boss
// and the flash that the strike works on.
class StrikeAndVehicleTest : public GunFixture {
protected:
    /// A boss held in place whose parts have pictures (the strike darkens them).
    BossScript& StillBoss() {
        BossScript& boss = MakeBoss();
        for (BodyPart* part : {boss.head.Get(), boss.body.Get()}) {
            part->GetComponent<engine::Rigidbody>()->isKinematic = true;
            part->gameObject().AddComponent<DraggableObject>();
            part->gameObject().AddComponent<engine::SpriteRenderer>();
        }
        return boss;
    }
    // The flash is stored in the play scene's whiteLightController, so a test that wants one calls
    // this before it drops a bomb.
    WhiteLightScript& Flash() {
        GameObject& go = scene_->CreateGameObject("WhiteLight");
        go.AddComponent<engine::SpriteRenderer>();
        auto* flash = go.AddComponent<WhiteLightScript>();
        play_scene_->whiteLightController = flash;
        return *flash;
    }
    template <class T>
    T& Manager(const std::string& name, WeaponID id, WeaponLevel level = WeaponLevel::Owned) {
        GameObject* prefab = engine::Resources::LoadPrefab("prefabs/weapons/managers/" + name + "Manager");
        EXPECT_NE(prefab, nullptr) << name;
        auto* manager = engine::Object::Instantiate(prefab)->GetComponent<T>();
        EXPECT_NE(manager, nullptr) << name;
        manager->InitWeaponManager(id);
        manager->weaponLevel = level;
        Step();
        return *manager;
    }
    // Sends a touch that hit no object. The same point is passed for both positions.
    static void Touch(WeaponManager& manager, TouchType type, const Vector3& at = {0.5f, 0.2f, 0}) {
        manager.WeaponManagerAction(nullptr, at, at, type);
    }
    static void Destroy(GameObject& go) { engine::Object::Destroy(&go); }
};

// --- the nuclear strike --------------------------------------------------------------------------

TEST_F(StrikeAndVehicleTest, AimingWaitsOutTheTouchCooldownAndLaunchesOnlyPastTheAimTime) {
    BossScript& boss = StillBoss();
    auto& nuke = Manager<NuclearWeaponManagerScript>("NuclearStrike", WeaponID::NuclearStrike);
    ASSERT_TRUE(nuke.nukeAim);
    NukeAimScript& aim = *nuke.nukeAim;

    // The first accepted touch starts the clock for the touch cooldown. The next one comes 0.5 s
    // later and is refused, the third comes at 1.6 s and is accepted, so the cooldown must end
    // between those two times.
    Touch(nuke, TouchType::Began);
    EXPECT_TRUE(aim.aiming);
    StepSeconds(0.5f);
    Touch(nuke, TouchType::Ended);
    EXPECT_FALSE(aim.aiming);
    EXPECT_NEAR(aim.aimTime, 0.5f, 0.03f);
    Touch(nuke, TouchType::Began);
    EXPECT_FALSE(aim.aiming) << "0.5 s after the last accepted touch";
    // Longer than the 0.5 s of aim time needs to drain, so the check also shows that it stops at 0
    // and does not go negative.
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(aim.aimTime, 0.0f) << "drained back at a second per second";
    Touch(nuke, TouchType::Began);
    EXPECT_TRUE(aim.aiming) << "1.6 s after it";
    Step();
    // Copied by value and used again for the bomb below. The boss is kinematic, so the head is
    // still at this place when the bomb appears.
    const Vector3 head = boss.head->transform().position();
    EXPECT_NEAR(aim.transform().position().x, head.x, 1e-4f);
    EXPECT_NEAR(aim.transform().position().y, head.y, 1e-4f);

    // The aim time is set by hand and no step runs before the touch, so it cannot grow in between
    // and the comparison is tested exactly at its limit.
    aim.aimTime = nuke.aimTimeToLaunch;
    Touch(nuke, TouchType::Moved);
    EXPECT_FALSE(nuke.launching) << "exactly the launch time is not enough";
    aim.aimTime = nuke.aimTimeToLaunch + 0.01f;
    Touch(nuke, TouchType::Moved);
    EXPECT_TRUE(nuke.launching);
    EXPECT_FALSE(nuke.readyToLaunch);
    Touch(nuke, TouchType::Ended);
    EXPECT_TRUE(aim.aiming) << "a finger lifted during the launch leaves the crosshair on";

    // The bomb falls about 2 s after the launch. The next checks count on from there: the
    // crosshair is released by 2.65 s, the strike is still not ready at 11.65 s and is ready again
    // at 12.15 s.
    StepSeconds(2.05f);
    const auto bombs = Flying<NuclearWeaponScript>();
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_NEAR(bombs[0]->transform().position().x, head.x, 1e-4f);
    EXPECT_FALSE(nuke.launching);
    StepSeconds(0.6f);
    EXPECT_FALSE(aim.aiming) << "released half a second after the bomb";
    StepSeconds(9.0f);
    EXPECT_FALSE(nuke.readyToLaunch);
    StepSeconds(0.5f);
    EXPECT_TRUE(nuke.readyToLaunch) << "ten seconds after the bomb";
}

TEST_F(StrikeAndVehicleTest, ABombFallsThroughTheBossDetonatesBelowItsHeightAndBlastsUntilSixSeconds) {
    BossScript& boss = StillBoss();
    Flash();
    auto& nuke = Manager<NuclearWeaponManagerScript>("NuclearStrike", WeaponID::NuclearStrike);
    // The counter is static and outlives a test, so it is cleared before the blasts are counted.
    LauncherRunStats::nukeBlasts = 0;
    // Drops the bomb directly, without aiming or the launch delay, so the frames counted below
    // start at its creation.
    nuke.CreateNuke();
    auto bombs = Flying<NuclearWeaponScript>();
    ASSERT_EQ(bombs.size(), 1u);
    const engine::Ref<NuclearWeaponScript> bomb = bombs[0];
    EXPECT_NEAR(bomb->transform().position().y, 2.5f, 1e-4f);
    EXPECT_NEAR(bomb->transform().position().x, boss.head->transform().position().x, 1e-4f);
    EXPECT_LT(bomb->transform().up().y, -0.99f) << "nose down";
    // An empty contact must not set the bomb off. If it did, the loop below would end long before
    // its expected 81 frames.
    bomb->OnCollisionEnter(engine::Collision{});
    int frames = 0;
    float hpAfterPassing = 0.0f;
    while (bomb && !bomb->detonated && frames < 200) {
        // Sampled before the step, so the last value kept comes from before the frame of the
        // detonation. It shows the boss unhurt although the bomb is already below -0.5.
        if (bomb->transform().position().y < -0.5f) hpAfterPassing = boss.currentHP;
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 81, 2);
    EXPECT_FLOAT_EQ(hpAfterPassing, 200.0f) << "it fell through him";
    EXPECT_LT(boss.currentHP, 200.0f) << "the first blast, in the frame it detonates, hurts";
    // The detonated bomb is moved out of sight but not destroyed, because it has to live on while
    // its blasts follow.
    EXPECT_EQ(bomb->transform().position(), OrloConst::offScreenPosition);
    // Waits until 5.9 s after the bomb was created. With 81 frames, or 1.62 s, already spent, that
    // is another 4.28 s. The next wait ends at 6.1 s, so the removal is enclosed from both sides.
    StepSeconds(6.0f - frames * kStep - 0.1f);
    EXPECT_TRUE(bomb);
    StepSeconds(0.2f);
    EXPECT_FALSE(bomb) << "removed at six seconds";
    // The blasts run from the detonation at about 1.62 s to the removal at 6 s. Nine to eleven in
    // those 4.38 s means one roughly every 0.44 s.
    EXPECT_GE(LauncherRunStats::nukeBlasts, 9);
    EXPECT_LE(LauncherRunStats::nukeBlasts, 11);
}

TEST_F(StrikeAndVehicleTest, OnlyTheUpgradedBombCharsTheBossAndTheFlashFadesBackWhenTheBombGoesEarly) {
    for (const WeaponLevel level : {WeaponLevel::Owned, WeaponLevel::Upgraded}) {
        SCOPED_TRACE(static_cast<int>(level));
        BossScript& boss = StillBoss();
        WhiteLightScript& flash = Flash();
        auto& nuke = Manager<NuclearWeaponManagerScript>("NuclearStrike", WeaponID::NuclearStrike, level);
        nuke.nukeHeight = -0.8f;  // detonates in its first frame
        nuke.CreateNuke();
        const engine::Ref<NuclearWeaponScript> bomb = Flying<NuclearWeaponScript>().at(0);
        Step(2);
        ASSERT_TRUE(bomb && bomb->detonated);
        // The flash is read near its peak, and the boss's colour only half a second later, when
        // the charring has had time to show.
        StepSeconds(0.3f);
        EXPECT_GT(flash.alpha, 0.9f);
        StepSeconds(0.5f);
        const float shade = boss.body->GetComponent<engine::SpriteRenderer>()->color.r;
        // Comparing two truth values tests both directions: the upgraded bomb must darken the body
        // below 0.3, and the owned one must not.
        EXPECT_EQ(shade < 0.3f, level == WeaponLevel::Upgraded) << shade;
        EXPECT_EQ(bomb->bossCharred, level == WeaponLevel::Upgraded);
        // Removes the bomb less than a second after it was made, long before its six seconds are
        // up. The flash must still fade to 0 with the bomb gone.
        bomb->DestroyWeapon();
        StepSeconds(1.5f);
        EXPECT_FLOAT_EQ(flash.alpha, 0.0f) << "not left white";
        // Each round builds its own boss, manager and flash, so the old ones are removed and given
        // a step before the next level starts.
        Destroy(boss.gameObject());
        Destroy(nuke.gameObject());
        Destroy(flash.gameObject());
        Step();
    }
}

// --- the rocket vehicle --------------------------------------------------------------------------

class VehicleTest : public StrikeAndVehicleTest {
protected:
    // Touching the manager is what brings the truck into being. Exactly one truck may exist
    // afterwards, so a test that calls this in a loop must destroy the previous truck first. The
    // manager is kept in manager_ for later touches and for the cleanup.
    MultiRocketWeaponScript& Truck(WeaponLevel level = WeaponLevel::Owned) {
        auto& manager = Manager<MultiRocketWeaponManager>("MultiRocket", WeaponID::MultiRocket, level);
        manager_ = &manager;
        Touch(manager, TouchType::Began);
        const auto trucks = scene_->FindObjectsOfType<MultiRocketWeaponScript>();
        EXPECT_EQ(trucks.size(), 1u);
        // The stay is shared between four visits, so 8 s in total gives 2 s each.
        trucks.at(0)->stayTime = 8.0f;  // two seconds a visit
        return *trucks.at(0);
    }
    // The tap goes to the truck itself, not to the manager, and names the truck's own object as
    // the one touched.
    void TapTruck(MultiRocketWeaponScript& truck) { truck.WeaponAction(&truck.gameObject(), {}, {}, TouchType::Began); }
    /// The boss well below the rockets' wander points, so that none meets him on its way.
    BossScript& BossBelow() {
        BossScript& boss = StillBoss();
        for (BodyPart* part : {boss.head.Get(), boss.body.Get()}) {
            part->transform().SetPosition(part->transform().position() + Vector3{0.0f, -4.0f, 0.0f});
        }
        return boss;
    }
    engine::Ref<MultiRocketWeaponManager> manager_;
};

TEST_F(VehicleTest, TheTruckVisitsFourTimesFromAlternateSidesIgnoringTouchesWhileItIsBusy) {
    StillBoss();
    LauncherRunStats::vehicleVisits = 0;
    MultiRocketWeaponScript& truck = Truck();
    // The truck is destroyed after its last visit, so from the second visit on it is read through
    // this handle and not through the reference.
    const engine::Ref<MultiRocketWeaponScript> kept = &truck;
    EXPECT_EQ(truck.transform().position(), OrloConst::offScreenPosition);
    Touch(*manager_, TouchType::Began);
    EXPECT_EQ(scene_->FindObjectsOfType<MultiRocketWeaponScript>().size(), 1u) << "one truck at a time";

    StepSeconds(1.5f);
    // At 1.5 s the truck is still moving and the tap must be ignored, which shows in readyToFire
    // staying true. At 2.6 s it has parked and the same tap starts a salvo.
    TapTruck(truck);
    EXPECT_TRUE(truck.readyToFire) << "still driving in";
    EXPECT_GT(truck.transform().position().x, 0.0f) << "the first visit comes from the right";
    StepSeconds(1.1f);
    ASSERT_FALSE(truck.driving);
    EXPECT_EQ(LauncherRunStats::vehicleVisits, 1);
    TapTruck(truck);
    EXPECT_FALSE(truck.readyToFire);
    StepSeconds(0.1f);
    const std::size_t rockets = Flying<MultiRocketBulletScript>().size();
    TapTruck(truck);
    StepSeconds(0.1f);
    // The running salvo adds one rocket in this 0.1 s. If the second tap had started another
    // salvo, more than one would have been added.
    EXPECT_EQ(Flying<MultiRocketBulletScript>().size(), rockets + 1) << "a tap during a salvo starts no second one";

    for (int visit = 2; visit <= 4; ++visit) {
        SCOPED_TRACE(visit);
        // Testing the handle as well keeps the loop from running forever if the truck leaves too
        // early. The assertion after it then reports that.
        while (kept && LauncherRunStats::vehicleVisits < visit) {
            StepSeconds(0.5f);
        }
        ASSERT_TRUE(kept);
        // Even visits come from the left, where x is negative, and the truck is mirrored there by
        // a horizontal scale of -1.
        EXPECT_EQ(kept->transform().position().x < 0.0f, visit % 2 == 0) << "sides alternate";
        EXPECT_EQ(kept->transform().localScale().x, visit % 2 == 0 ? -1.0f : 1.0f);
    }
    StepSeconds(2.0f + 0.5f + 0.5f + 1.0f + 1.1f);
    EXPECT_FALSE(kept) << "gone after the fourth visit";
}

TEST_F(VehicleTest, ASalvoFiresWholeRacksEachTubeOnceARack) {
    BossBelow();
    struct Case {
        WeaponLevel level;
        int rockets;
        int racks;
    };
    // A rack has four tubes, and the salvo is rounded up to whole racks: 12 rockets are 3 racks
    // and 24 are 6, while 5 need 2 racks and so send off 8 rockets.
    for (const Case c : {Case{WeaponLevel::Owned, 12, 3}, Case{WeaponLevel::Upgraded, 24, 6},
                         Case{WeaponLevel::Owned, 5, 2}}) {
        SCOPED_TRACE(c.rockets);
        MultiRocketWeaponScript& truck = Truck(c.level);
        truck.rocketsPerSalvo = {c.rockets, c.rockets};
        const auto before = Flying<MultiRocketBulletScript>().size();
        StepSeconds(2.6f);
        ASSERT_FALSE(truck.driving);
        TapTruck(truck);
        StepSeconds(8.0f);
        EXPECT_EQ(truck.racksFired, c.racks);
        EXPECT_EQ(Flying<MultiRocketBulletScript>().size() - before, static_cast<std::size_t>(c.racks * 4));
        EXPECT_TRUE(truck.readyToFire) << "cooled down";
        // Clears the rockets, truck and manager so that the next case again finds exactly one
        // truck.
        for (MultiRocketBulletScript* rocket : Flying<MultiRocketBulletScript>()) Destroy(rocket->gameObject());
        Destroy(truck.gameObject());
        Destroy(manager_->gameObject());
        Step();
    }
    // Tubes 0 and 2 are taken, so a draw may only return 1 or 3. Repeating it 20 times makes a
    // wrong draw unlikely to slip through.
    std::vector<bool> used{true, false, true, false};
    for (int i = 0; i < 20; ++i) {
        const int tube = MultiRocketWeaponScript::DrawUnusedTube(used);
        EXPECT_TRUE(tube == 1 || tube == 3) << tube;
    }
    // With no tube left the draw returns -1, which callers must not use as an index.
    EXPECT_EQ(MultiRocketWeaponScript::DrawUnusedTube({true, true}), -1);
}

TEST_F(VehicleTest, ARocketWandersAboveTheStageAndThenSeeksTheBoss) {
    BossScript& boss = BossBelow();
    MultiRocketWeaponScript& truck = Truck();
    StepSeconds(2.6f);
    // Fires from one tube directly, without a tap, so that exactly one rocket is in flight.
    truck.fireMissile(0);
    const auto rockets = Flying<MultiRocketBulletScript>();
    ASSERT_EQ(rockets.size(), 1u);
    const engine::Ref<MultiRocketBulletScript> rocket = rockets[0];
    Step();
    EXPECT_TRUE(rocket->wandering);
    EXPECT_GE(rocket->wanderPoint.y, 0.5f);
    EXPECT_LE(std::abs(rocket->wanderPoint.x), rocket->halfWidth);
    // The wandering phase has to be over within these 15.1 s, and the speed is then checked
    // against the limit with a small allowance for rounding.
    StepSeconds(15.1f);
    ASSERT_TRUE(rocket);
    EXPECT_FALSE(rocket->wandering);
    EXPECT_LE(rocket->GetComponent<engine::Rigidbody>()->velocity().magnitude(), rocket->maxSpeed + 1e-3f);
    // Reads through the handle, so it may be called only while the rocket exists. The loop below
    // tests the handle before each call.
    const auto distance = [&] { return (rocket->transform().position() - boss.body->transform().position()).magnitude(); };
    const float before = distance();
    float nearest = before;
    // Gives the rocket 5 s to reach the boss and keeps the smallest distance, since it may pass
    // close by and move away again.
    for (int frame = 0; frame < 250 && rocket; ++frame) {
        Step();
        nearest = rocket ? std::min(nearest, distance()) : 0.0f;  // gone: it struck him
    }
    EXPECT_LT(nearest, 0.3f) << "from " << before;
}

// A room narrower than the view (the classroom on a 21:9 screen): the truck parks inside its
// side walls on both sides, and its rockets wander inside them, or they would start and stay
// behind a wall. With the walls beyond the view the truck keeps the view's edges.
TEST_F(VehicleTest, InARoomNarrowerThanTheViewTheTruckAndItsRocketsStayInsideTheWalls) {
    BossBelow();
    Step();  // the play scene's own start-up (its default stage) done before the room goes in
    // At 0.9 the walls stand inside the view and decide where the truck parks. At 3.0 they lie
    // beyond it and the edge of the view decides.
    for (const float wallFace : {0.9f, 3.0f}) {
        SCOPED_TRACE(wallFace);
        engine::GameObject& room = scene_->CreateGameObject("Room");
        auto* stage = room.AddComponent<StageScript>();
        const auto wall = [&](const char* name, Vector3 at, Vector3 size) {
            engine::GameObject& go = scene_->CreateGameObject(name);
            go.transform().SetPosition(at);
            go.AddComponent<engine::BoxCollider>()->size = size;
            return engine::Ref<engine::GameObject>(&go);
        };
        stage->floor = wall("Floor", {0.0f, -1.1f, 0.0f}, {8.0f, 0.2f, 4.0f});
        // The centre lies 0.1 outside wallFace and the wall is 0.2 thick, so its inner face is
        // exactly at wallFace: a centre at -1.0 puts that face at -0.9.
        stage->leftWall = wall("LeftWall", {-wallFace - 0.1f, 0.0f, 0.0f}, {0.2f, 4.0f, 4.0f});
        stage->rightWall = wall("RightWall", {wallFace + 0.1f, 0.0f, 0.0f}, {0.2f, 4.0f, 4.0f});
        play_scene_->stageHandler = stageHandler_;
        stageHandler_->currentStage = stage;
        Step();

        MultiRocketWeaponScript& truck = Truck();
        const engine::Ref<MultiRocketWeaponScript> kept = &truck;
        StepSeconds(2.6f);
        ASSERT_FALSE(truck.driving);
        // The smaller of the two limits wins: the wall's inner face, or the place where the truck
        // would stop in an open view.
        const float parked = std::min(wallFace, truck.halfWidth + MultiRocketWeaponScript::kEdgeGap - truck.driveDistance);
        EXPECT_NEAR(truck.transform().position().x, parked, 1e-3f) << "parked by the right wall";
        truck.fireMissile(0);
        const auto rockets = Flying<MultiRocketBulletScript>();
        ASSERT_EQ(rockets.size(), 1u);
        const engine::Ref<MultiRocketBulletScript> rocket = rockets[0];
        // The wander point is drawn at random, so many draws are tested, each against the nearer
        // of the wall and the edge of the view.
        for (int i = 0; i < 50; ++i) {
            rocket->SeekToRandomPosition();
            EXPECT_LE(std::abs(rocket->wanderPoint.x), std::min(wallFace, rocket->halfWidth) + 1e-4f);
        }
        while (kept && LauncherRunStats::vehicleVisits < 2) StepSeconds(0.5f);
        ASSERT_TRUE(kept);
        // The second visit mirrors the first, so the expected place is the same distance on the
        // negative side.
        EXPECT_NEAR(kept->transform().position().x, -parked, 1e-3f) << "parked by the left wall";
        for (MultiRocketBulletScript* flying : Flying<MultiRocketBulletScript>()) Destroy(flying->gameObject());
        Destroy(kept->gameObject());
        Destroy(manager_->gameObject());
        for (const auto& part : {stage->floor, stage->leftWall, stage->rightWall}) Destroy(*part);
        Destroy(room);
        // The stage was a component of the room just destroyed, so the handler must not go on
        // pointing to it.
        stageHandler_->currentStage = nullptr;
        // The next round waits for this counter to reach 2. Left as it is, it would end that wait
        // before the new truck had changed sides.
        LauncherRunStats::vehicleVisits = 0;
        Step();
    }
}

}  // namespace
}  // namespace game::testing
