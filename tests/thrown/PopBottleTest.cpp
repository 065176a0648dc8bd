// The pop bottle: shaken while dragged until it fizzes, a hard knock on a wall or a neighbour
// bottle, and the shot along its own axis toward its bottom.
#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "game/weapons/thrown/PopBottlesWeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Checks how a bottle comes to fizz and how it shoots, by calling its touch and collision handlers
// directly and reading isShaken, the spray emitter and the body's velocity. Bottle() makes each
// one kinematic, so that it stays where it is put; the shot test turns that off again before it
// measures speed. Collisions are built with Hit, whose number is a squared speed.
class PopBottleTest : public ThrownFixture {
protected:
    PopBottlesWeaponScript& Bottle(float x = 3.0f) {
        auto& bottle = Spawn<PopBottlesWeaponScript>("PopBottleWeapon", {x, 3.0f, -0.54f});
        bottle.GetComponent<engine::Rigidbody>()->isKinematic = true;  // held still where the test puts it
        return bottle;
    }
    // Writes the place to both body and transform, because the drag test takes no physics step
    // between moving the bottle and sending the touch.
    static void MoveTo(PopBottlesWeaponScript& bottle, float x, float y) {
        bottle.GetComponent<engine::Rigidbody>()->MovePosition({x, y, -0.54f});
        bottle.transform().SetPosition({x, y, -0.54f});
    }
};

TEST_F(PopBottleTest, DragStepsPastTheShakeStepCountUntilItFizzes) {
    PopBottlesWeaponScript& bottle = Bottle();
    // Set here so the counts below hold whatever the prefab carries: 0.04 is under the step and
    // 0.1 is over it.
    bottle.shakeStep = 0.05f;
    bottle.shakesToFizz = 5.0f;
    ASSERT_TRUE(bottle.sprayEmitter);
    EXPECT_FALSE(bottle.sprayEmitter->emit);
    bottle.WeaponAction(nullptr, {}, {}, TouchType::Began);
    float x = 3.0f;
    // A small step does not count; the sixth counted step starts the fizz.
    MoveTo(bottle, x += 0.04f, 3.0f);
    bottle.WeaponAction(nullptr, {}, {}, TouchType::Moved);
    EXPECT_EQ(bottle.shakeTotal, 0.0f);
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        x += step % 2 == 0 ? 0.1f : -0.1f;
        MoveTo(bottle, x, 3.0f);
        bottle.WeaponAction(nullptr, {}, {}, TouchType::Moved);
        // Five counted steps only reach shakesToFizz; it has to be passed.
        EXPECT_EQ(bottle.isShaken, step == 6);
    }
    EXPECT_TRUE(bottle.sprayEmitter->emit);
}

TEST_F(PopBottleTest, ItShootsAlongItsAxisTowardItsBottom) {
    struct Case {
        float theta;
        Vector3 direction;
    };
    // The expected direction is (sin theta, -cos theta): 90 degrees gives (1, 0) and 45 gives
    // (0.7071, -0.7071).
    for (const Case c : {Case{0.0f, {0, -1, 0}}, Case{180.0f, {0, 1, 0}}, Case{90.0f, {1, 0, 0}},
                         Case{270.0f, {-1, 0, 0}}, Case{45.0f, {0.7071f, -0.7071f, 0}}}) {
        SCOPED_TRACE(c.theta);
        const Vector3 d = PopBottlesWeaponScript::BottomDirection(c.theta);
        EXPECT_NEAR(d.x, c.direction.x, 1e-4f);
        EXPECT_NEAR(d.y, c.direction.y, 1e-4f);
    }
    // Released while fizzing, upside down, it flies up.
    PopBottlesWeaponScript& bottle = Bottle();
    auto* body = bottle.GetComponent<engine::Rigidbody>();
    body->isKinematic = false;
    body->useGravity = false;
    bottle.SetShaken(true);
    Step();
    // Clears the motion picked up so far; with gravity off too, the speed read at the end comes
    // from the release alone.
    body->SetVelocity(Vector3::zero);
    body->SetAngularVelocity(Vector3::zero);
    bottle.transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 180.0f));
    body->MoveRotation(bottle.transform().rotation());
    bottle.WeaponAction(nullptr, {}, {}, TouchType::Ended);
    Step();
    EXPECT_GT(body->velocity().y, 1.0f);
    EXPECT_NEAR(body->velocity().x, 0.0f, 0.3f);
}

TEST_F(PopBottleTest, AWallKnockOverTheLimitStartsTheFizzAndShortNamesAreIgnored) {
    GameObject& wall = Wall(-6.0f, 3.0f);
    wall.SetName("StageWallLeft");
    struct Case {
        float sqrSpeed;
        bool fizzes;
    };
    // The limit is on squared speed and is exclusive: 20, about 4.47 units a second, does not set
    // it off.
    for (const Case c : {Case{20.0f, false}, Case{20.1f, true}}) {
        SCOPED_TRACE(c.sqrSpeed);
        PopBottlesWeaponScript& bottle = Bottle();
        bottle.OnCollisionEnter(Hit(wall, c.sqrSpeed));
        EXPECT_EQ(bottle.isShaken, c.fizzes);
        bottle.DestroyWeapon();
        Step();
    }
    GameObject& shortWall = Wall(6.0f, 3.0f);
    shortWall.SetName("Wall");
    PopBottlesWeaponScript& bottle = Bottle();
    // 25 is over the limit that set off the bottle above, so only the wall's name can be holding
    // the fizz back.
    bottle.OnCollisionEnter(Hit(shortWall, 25.0f));
    EXPECT_FALSE(bottle.isShaken);
}

TEST_F(PopBottleTest, AKnockFromAnotherPopBottleSetsItOffAboutTwiceInFive) {
    int setOff = 0;
    constexpr int kKnocks = 60;
    for (int i = 0; i < kKnocks; ++i) {
        PopBottlesWeaponScript& a = Bottle(2.0f);
        PopBottlesWeaponScript& b = Bottle(4.0f);
        // A squared speed of 1 is far below the wall limit of 20, so a fizz here comes from the
        // bottle rule.
        a.OnCollisionEnter(Hit(b.gameObject(), 1.0f));
        setOff += a.isShaken ? 1 : 0;
        a.DestroyWeapon();
        b.DestroyWeapon();
        StepSeconds(0.12f);
    }
    // With 60 knocks the bounds are 15 and 33, around the 24 that two in five would give.
    EXPECT_GT(setOff, kKnocks * 0.25);
    EXPECT_LT(setOff, kKnocks * 0.55);
}

}  // namespace
}  // namespace game::testing
