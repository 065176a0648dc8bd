// The garage: its room and layouts, the lift's swap and its timings, the car's hit counting and
// cooldowns, the part steps, the wreck and its junk, the boss flattened under a dropping car, the
// headlight, and the weapons that reach the car.
#include "engine/base/Random.h"
#include "engine/resources/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossScript.h"
#include "game/play/StageRoom.h"
#include "game/ui/MapStageActions.h"
#include "game/weapons/guns/GunWeaponScript.h"
#include "game/weapons/handheld/BGEWeaponScript.h"
#include "game/weapons/handheld/MeleeWeaponScript.h"
#include "tests/stages/GarageFixture.h"
#include "tests/stages/StageReach.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Adds nothing to the fixture, so these tests run with the hit chances the car was spawned with,
// whereas GarageCar below forces them to 1.
class GarageStage : public GarageFixture {};

TEST_F(GarageStage, TheGarageEntersFromTheMapWithItsCarOnTheLiftAndOnlyThe43ScreenLowersIt) {
    EXPECT_TRUE(MapStageActions::HasStageScene(StageID::Garage));
    struct Case {
        ScreenLayout layout;
        float rootY;
    };
    // Each pass spawns another stage and points stage_ at it. Car() looks the car up through
    // stage_, so the checks below follow the new layout by themselves.
    for (const Case c : {Case{ScreenLayout::Normal, 0.0f}, Case{ScreenLayout::Wide, 0.0f}, Case{ScreenLayout::FourByThree, -0.128f}}) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        stage_ = dynamic_cast<GarageStageScript*>(Spawn(StageID::Garage, c.layout));
        ASSERT_TRUE(stage_);
        EXPECT_NEAR(stage_->transform().localPosition().y, c.rootY, 1e-5f);
        ASSERT_NE(Car(), nullptr);
        // The car hangs from the stage root, so its local position must match in all three
        // layouts. On FourByThree the -0.128 of the root carries the car down with it.
        EXPECT_EQ(stage_->car->transform().parent(), &stage_->transform());
        EXPECT_EQ(stage_->car->transform().localPosition(), stage_->carLocalPosition);
        EXPECT_EQ(Car()->partsLeft, 7);
        for (int i = 0; i < GarageCarScript::kParts; ++i) EXPECT_NE(Car()->Part(i), nullptr) << i;
        const std::optional<StageRoom> room = StageRoom::Of(*stage_);
        ASSERT_TRUE(room.has_value());
        // bossSpawnPosition is relative to the stage, so the root's world position is added before
        // asking the room. On FourByThree this moves the point down by 0.128.
        EXPECT_TRUE(room->Contains(stage_->bossSpawnPosition + stage_->transform().position()));
    }
    // The part levels keep within what the steps can show.
    const GarageCarScript& car = *Car();
    // A maximum strictly above the starting level gives each part at least one step to break
    // through. The step test further down derives its number of rounds from these same
    // differences.
    for (int i = 0; i < GarageCarScript::kParts; ++i) {
        EXPECT_GE(car.partLevels[i], 1);
        EXPECT_GT(car.partMaxLevels[i], car.partLevels[i]);
    }
    EXPECT_EQ(car.partMaxLevels[0], 3);
    EXPECT_LE(car.partMaxLevels[1], 3);
    EXPECT_EQ(car.partMaxLevels[2], 3);
    EXPECT_EQ(car.partMaxLevels[3], 4);
    EXPECT_EQ(car.partMaxLevels[5], 4);
    EXPECT_GE(car.partMaxLevels[6], 3);
}

TEST_F(GarageStage, TheSwitchLiftsTheCarSwapsInAFreshOneAndDropsItIgnoringTapsUntilItHasLanded) {
    // A Ref is kept instead of a raw pointer because this car is destroyed during the swap. The
    // Ref then tests false, which is how the swap is detected below.
    engine::Ref<engine::GameObject> old = stage_->car;
    // Marks the old car: a count of 0 after the swap can then come from a new car, not from this
    // one moved back into place.
    Car()->hitCount = 5;
    const Vector3 start = old->transform().position();
    auto* light = Switch()->GetComponent<engine::SpriteRenderer>();
    Tap(*Switch());
    EXPECT_TRUE(Switch()->isPressed);
    EXPECT_FLOAT_EQ(light->color.a, 1.0f);
    // The samples sit just past each phase. At 2.05 s the two-second rise is over, at 3.05 s the
    // swap at three seconds is done and the new car is falling, and at 4.05 s it has landed.
    StepSeconds(2.05f);
    EXPECT_NEAR(old->transform().position().y, start.y + 2.0f, 1e-3f) << "two up in two seconds";
    Tap(*Switch());  // ignored mid-swap
    StepSeconds(1.0f);
    ASSERT_FALSE(old) << "swapped at three seconds";
    ASSERT_TRUE(stage_->car);
    EXPECT_TRUE(Car()->isFalling);
    EXPECT_TRUE(stage_->isDropping);
    EXPECT_EQ(Car()->hitCount, 0) << "a fresh car";
    EXPECT_EQ(garage::tally.liftSwaps, 1);
    StepSeconds(1.0f);
    EXPECT_FALSE(Car()->isFalling);
    EXPECT_FALSE(stage_->isDropping);
    EXPECT_NEAR(stage_->car->transform().position().y, start.y, 2e-3f) << "it lands where the old one stood";
    EXPECT_FALSE(Switch()->isPressed);
    EXPECT_FLOAT_EQ(light->color.a, 0.0f);
    Tap(*Switch());
    EXPECT_TRUE(Switch()->isPressed) << "the next swap can start at four seconds";

    // Without a car prefab there is no car, and a tap lights the switch for good.
    stage_->carPrefab = nullptr;
    // The tap above has already begun another cycle. Five seconds outlasts its four, so nothing of
    // it is left when the switch is reset by hand and tapped again.
    engine::Object::Destroy(stage_->car.Get());
    StepSeconds(5.0f);
    stage_->car = nullptr;
    Switch()->resetSwitch();
    Tap(*Switch());
    StepSeconds(5.0f);
    // With a car the switch was released again by about four seconds. Still being pressed after
    // five shows that no swap came to release it.
    EXPECT_TRUE(Switch()->isPressed);
}

// --- the car ------------------------------------------------------------------------------------

class GarageCar : public GarageFixture {
protected:
    // Chances of 1 take the luck out of the hit rolls, so the tests can expect exact counts. They
    // are set on this car alone; one brought in by a lift swap would not have them.
    void SetUp() override {
        GarageFixture::SetUp();
        car_ = Car();
        ASSERT_TRUE(car_);
        car_->bulletHitChance = car_->meleeHitChance = car_->blastHitChance = 1.0f;
    }
    // Lands n hits without any time passing, by clearing the cooldown before each one. It calls
    // hitCar directly, so neither colliders nor the hit chances play a part. From a count of 0,
    // Hits(6) makes exactly one step.
    void Hits(int n) {
        for (int i = 0; i < n; ++i) {
            car_->isCooling = false;
            car_->hitCar(1);
        }
    }
    // Fixed at SetUp, unlike Car(), which looks up the stage's current car at each call.
    engine::Ref<GarageCarScript> car_;
};

// The running count is bullet 1, blade 2, blast 4, punch 5. The last blast makes 7, which passes
// six, and the one hit over is dropped instead of carried into the next count.
TEST_F(GarageCar, OneHitCountsPerCooldownWhateverItsSourceAndAPunchCoolsLonger) {
    engine::Collider& bullet = Carrying<GunWeaponScript>("Bullet");
    engine::Collider& blade = Carrying<MeleeWeaponScript>("Blade");
    car_->OnTriggerEnter(bullet);
    EXPECT_EQ(car_->hitCount, 1);
    car_->OnTriggerEnter(blade);
    car_->DetonateNow();
    EXPECT_EQ(car_->hitCount, 1) << "ignored during the cooldown";
    StepSeconds(0.55f);
    car_->OnTriggerEnter(blade);
    EXPECT_EQ(car_->hitCount, 2);
    StepSeconds(0.55f);
    car_->DetonateNow();
    EXPECT_EQ(car_->hitCount, 4) << "a blast counts two";

    // A punch: 1.0 to 1.5 s of cooldown.
    StepSeconds(0.55f);
    engine::Collider& glove = Carrying<BGEWeaponScript>("Glove");
    glove.GetComponent<BGEWeaponScript>()->isPunching = true;
    car_->OnTriggerStay(glove);
    EXPECT_EQ(car_->hitCount, 5);
    EXPECT_GE(car_->cooldownTimer, 1.0f);
    EXPECT_LE(car_->cooldownTimer, 1.5f);
    // 0.9 s is below the shortest punch cooldown of 1.0 s, so the glove is ignored whatever length
    // was drawn. The further 0.7 s makes 1.6 s, past the longest of 1.5 s.
    StepSeconds(0.9f);
    car_->OnTriggerStay(glove);
    EXPECT_EQ(car_->hitCount, 5);
    // Five counted and a blast: a step, and the count starts again from 0.
    StepSeconds(0.7f);
    car_->DetonateNow();
    EXPECT_EQ(car_->hitCount, 0);
    EXPECT_EQ(garage::tally.carSteps, 1);
}

// One collider carries both weapon components, so a single contact could pass both tests. The
// first contact adds 1 and not 2; the second fails the bullet roll and counts as melee; the third
// fails both and leaves the count at 2.
TEST_F(GarageCar, ACountedBulletIsNeverAlsoAMeleeHitAndAFailedBulletRollFallsToTheMeleeTest) {
    engine::GameObject& both = scene_->CreateGameObject("Both");
    auto* collider = both.AddComponent<engine::SphereCollider>();
    both.AddComponent<GunWeaponScript>();
    both.AddComponent<MeleeWeaponScript>();
    car_->OnTriggerEnter(*collider);
    EXPECT_EQ(car_->hitCount, 1);
    StepSeconds(0.55f);
    car_->bulletHitChance = 0.0f;
    car_->OnTriggerEnter(*collider);
    EXPECT_EQ(car_->hitCount, 2) << "the melee test runs for a bullet that did not count";
    StepSeconds(0.55f);
    car_->meleeHitChance = 0.0f;
    car_->OnTriggerEnter(*collider);
    EXPECT_EQ(car_->hitCount, 2);
}

TEST_F(GarageCar, EverySixthHitBreaksAPartAStepUntilAllAreBrokenThenItWrecksAndShedsJunk) {
    int steps = 0;
    // The sum of what each part still has to go through: a part at level 1 with a maximum of 3
    // adds two steps. Taken from the live levels, it keeps up with changes to the prefab.
    for (int i = 0; i < GarageCarScript::kParts; ++i) steps += car_->partMaxLevels[i] - car_->partLevels[i];
    std::vector<int> before = car_->partLevels;
    for (int s = 0; s < steps; ++s) {
        Hits(6);
        int changed = 0;
        for (int i = 0; i < GarageCarScript::kParts; ++i) {
            changed += car_->partLevels[i] - before[i];
            EXPECT_LE(car_->partLevels[i], car_->partMaxLevels[i]);
        }
        EXPECT_EQ(changed, 1) << "one part one step at the " << s + 1 << "th step";
        before = car_->partLevels;
        Step();
    }
    // Breaking the last part does not wreck the car by itself. That takes another full round of
    // six hits, made below.
    EXPECT_EQ(car_->partsLeft, 0);
    EXPECT_FALSE(car_->isWrecked);
    // Parts that fell off are off the car; part 3's place is taken by its replacement.
    EXPECT_EQ(car_->Part(0)->transform().parent(), nullptr);
    EXPECT_EQ(car_->Part(3)->transform().parent(), nullptr);
    EXPECT_EQ(car_->Part(5)->transform().parent(), nullptr);
    // The replacement is spawned from a prefab, so it is looked up among the car's children under
    // its name with the clone suffix.
    EXPECT_NE(car_->transform().Find("TrunkHole(Clone)"), nullptr);
    EXPECT_FLOAT_EQ(car_->swingPiece1->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f);

    Hits(6);
    EXPECT_TRUE(car_->isWrecked);
    EXPECT_EQ(car_->GetComponent<engine::SpriteRenderer>()->color, car_->wreckTint);
    EXPECT_EQ(car_->partLevels, before) << "no part changes any more";
    EXPECT_EQ(garage::tally.carsWrecked, 1);
    // Twenty more rounds at one half average about ten pieces. The bounds accept 4 to 17, wide
    // enough that an uneven run of luck rarely fails the test.
    for (int i = 0; i < 20; ++i) Hits(6);
    EXPECT_GT(garage::tally.junkShed, 3);
    EXPECT_LT(garage::tally.junkShed, 18) << "junk with chance one half";
    EXPECT_EQ(garage::tally.carsWrecked, 1);
}

// Picking parts at random until a breakable one turns up would not end when none is left. A
// mistake there would show as a hang inside Hits, not as a failed expectation.
TEST_F(GarageCar, APartCountThatDisagreesWithTheLevelsNeverDrawsForEver) {
    // Every part already at its last level, the count still saying two are left.
    car_->partLevels = car_->partMaxLevels;
    car_->partsLeft = 2;
    Hits(6);
    EXPECT_TRUE(car_->isWrecked) << "counted from the levels: nothing left to break";
    // One part below its last level, the count saying none: that part breaks.
    car_->isWrecked = false;
    car_->partLevels = car_->partMaxLevels;
    car_->partLevels[4] -= 1;
    car_->partsLeft = 0;
    Hits(6);
    EXPECT_EQ(car_->partLevels[4], car_->partMaxLevels[4]);
    EXPECT_FALSE(car_->isWrecked);
}

TEST_F(GarageCar, ADroppingCarFlattensABossLyingUnderItAndNotOneHeldOrStanding) {
    struct Case {
        const char* what;
        bool lying, held, falling, flattened;
    };
    // The first case meets all the conditions, and each of the others changes exactly one of them,
    // so a failure names the condition that was ignored.
    for (const Case c : {Case{"lying under a dropping car", true, false, true, true},
                         Case{"held by a finger", true, true, true, false},
                         Case{"standing", false, false, true, false},
                         Case{"the car has landed", true, false, false, false}}) {
        SCOPED_TRACE(c.what);
        bossHandler_->RemoveAllBosses();
        Step();
        BossScript& boss = MakeBoss();
        // The height of the left foot is what sets a lying boss apart from a standing one here:
        // -0.65 against 0.4.
        boss.leftFoot = MakePart(boss.gameObject(), boss, "LeftFoot", BodyPartType::LeftFoot, {0.2f, c.lying ? -0.65f : 0.4f, -0.5f});
        // Knocked about, his body has wandered from the rig's root.
        boss.body->transform().SetPosition(boss.transform().position() + Vector3(0.84f, -0.07f, 0.0f));
        if (c.held) boss.SetBeingDragged(true);
        car_->boss = &boss;
        car_->isFalling = c.falling;
        // The trigger is called by hand with the body's collider, so the outcome does not depend
        // on the physics bringing the two together.
        car_->OnTriggerEnter(*boss.body->GetComponent<engine::Collider>());
        EXPECT_EQ(boss.bossState == BossState::Flattened, c.flattened);
        if (c.flattened) {
            EXPECT_FALSE(car_->isFalling) << "one boss a drop";
            // His body, not the root it wandered from, lies under the car.
            const Vector3 at = boss.body->transform().position();
            EXPECT_NEAR(at.x, 0.0f, 1e-4f);
            EXPECT_NEAR(at.y, stage_->transform().position().y - 0.5f, 1e-4f);
            EXPECT_NEAR(boss.transform().position().z, 1.0f, 1e-5f);
        }
        if (c.held) boss.SetBeingDragged(false);
        car_->isFalling = false;  // this drop is over
        StepSeconds(3.6f);
    }
    // One flattening over all four cases: the three refused ones must not have reached the tally
    // either.
    EXPECT_EQ(garage::tally.bossFlattened, 1);
}

TEST_F(GarageCar, ABlastShovesTheHeadlightTheWayItMovesAndLeftWhenItLiesStill) {
    auto* light = stage_->GetComponentInChildren<GarageCarHeadLightScript>();
    ASSERT_NE(light, nullptr);
    auto* body = light->GetComponent<engine::Rigidbody>();
    StepSeconds(0.5f);
    // The push follows the present motion, so whatever is left from settling is cleared to get the
    // lying-still case.
    body->SetVelocity({0, 0, 0});
    light->DetonateNow();
    Step();
    EXPECT_LT(body->velocity().x, -1.0f);
    // Overwrites the leftward speed of the first push. At 0.5 the light is still below the 1.0
    // checked for, so passing takes a real push to the right.
    body->SetVelocity({0.5f, 0, 0});
    light->DetonateNow();
    Step();
    EXPECT_GT(body->velocity().x, 1.0f);
    EXPECT_EQ(garage::tally.headlightPushes, 2);
}

TEST_F(GarageCar, TheFastestGunsBulletRegistersOnTheCarsTrigger) {
    // The chain gun's bullet at its launch force, fired across the car.
    engine::GameObject* prefab = engine::Resources::LoadPrefab("prefabs/weapons/guns/ChainGunBullet");
    ASSERT_NE(prefab, nullptr);
    const Vector3 carAt = car_->transform().position();
    // Starts 1.5 to the left at the car's own height, and with gravity off it flies level through
    // the car. A bullet this fast could cross the trigger between two physics steps and leave the
    // tally at 0.
    engine::GameObject* bullet = engine::Object::Instantiate(prefab, {carAt.x - 1.5f, carAt.y, -0.54f}, engine::Quaternion::identity);
    ASSERT_NE(bullet, nullptr);
    auto* body = bullet->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    body->useGravity = false;
    body->AddForce({900.0f, 0.0f, 0.0f}, engine::ForceMode::Acceleration);
    StepSeconds(0.3f);
    // This relies on the bullet chance of 1 from SetUp; with a lower one, a contact that
    // registered could still go uncounted.
    EXPECT_EQ(garage::tally.carHits, 1);
}

TEST_F(GarageStage, ABladeSweptOverTheGarageTouchesEveryPropOnEveryScreenShape) {
    for (const ScreenLayout layout : {ScreenLayout::Wide, ScreenLayout::FourByThree}) {
        SCOPED_TRACE(static_cast<int>(layout));
        stage_ = dynamic_cast<GarageStageScript*>(Spawn(StageID::Garage, layout));
        ASSERT_TRUE(stage_);
        StepSeconds(0.5f);
        // Checked first because an empty list of props would let the untouched check below pass
        // without testing anything.
        EXPECT_EQ(StageReach::Props(*stage_).size(), 1u) << "the switch";
        const std::vector<std::string> missed = StageReach::Untouched(*stage_);
        EXPECT_TRUE(missed.empty()) << ::testing::PrintToString(missed);
        // The car and the headlight take weapons, not fingers: the blade meets them too.
        EXPECT_TRUE(StageReach::Touches(*stage_, *stage_->car));
        EXPECT_TRUE(StageReach::Touches(*stage_, stage_->GetComponentInChildren<GarageCarHeadLightScript>()->gameObject()));
    }
}

}  // namespace
}  // namespace game::testing
