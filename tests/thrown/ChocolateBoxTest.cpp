// The chocolate box: it waits for its first landing, pulses, and bursts into droppings inside the
// effect budget; the droppings stick, may be eaten on his head, splat onto him with a spin, and a
// blast splatters them onto the screen.
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/DetonatableObjectScript.h"
#include "game/toolkit/CameraScript.h"
#include "game/weapons/thrown/ChocolateBoxScript.h"
#include "game/weapons/thrown/ChocolatePoopScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// A box is made and held still, and a contact handed to it starts the pulse and a countdown of
// about four seconds; the burst then spawns droppings, which the tests find in the scene by type.
// Other tests make a dropping directly and give it a contact, a trigger touch or a detonation. The
// eat chance is set to 0 or 1 so that the outcome is certain. Time moves only when a test steps,
// waits or flushes a frame, so the order of those calls and the checks matters.
class ChocolateBoxTest : public ThrownFixture {
protected:
    /// The game's box, changed by SETUP before it starts, held still far from anything.
    template <class F>
    ChocolateBoxScript& Box(F setup) {
        // The box is instantiated here and not through Spawn, so that the caller's changes can be
        // made before its first frame.
        GameObject* made = engine::Object::Instantiate(
            engine::Resources::LoadPrefab("prefabs/weapons/thrown/ChocolateBoxWeapon"), Vector3{3.0f, 1.0f, -0.54f},
            engine::Quaternion::identity);
        auto& box = *made->GetComponent<ChocolateBoxScript>();
        box.InitWeaponScript(made->transform().position(), 0);
        // A kinematic body doesn't fall, so the box can't land by itself and the countdown begins
        // when a test says so.
        made->GetComponent<engine::Rigidbody>()->isKinematic = true;
        setup(box);
        // This is the box's first frame. Fields changed in setup, such as a prefab set to null,
        // are in place before it runs.
        Step();
        return box;
    }
    ChocolateBoxScript& Box() {
        return Box([](ChocolateBoxScript&) {});
    }
    // The wall stands at height 0.8, just under the box at 1.0, and the contact is passed on
    // directly.
    void Land(ChocolateBoxScript& box) { box.OnCollisionEnter(Hit(Wall(3.0f, 0.8f), 4.0f)); }
    // Only direct children are looked at, matched by the start of their name; each match adds 1
    // because the comparison converts to 0 or 1.
    static int Splats(const engine::Transform& part) {
        int n = 0;
        for (int i = 0; i < part.childCount(); ++i) n += part.GetChild(i)->gameObject().name().starts_with("ChocolateSplat");
        return n;
    }
    std::vector<ChocolatePoopScript*> Droppings() { return scene_->FindObjectsOfType<ChocolatePoopScript>(); }
    /// A dropping of the game's prefab at POINT that has started.
    ChocolatePoopScript& Dropping(const Vector3& point, float eatChance) {
        GameObject* made = engine::Object::Instantiate(
            engine::Resources::LoadPrefab("prefabs/weapons/thrown/ChocolateDropping"), point, engine::Quaternion::identity);
        auto& dropping = *made->GetComponent<ChocolatePoopScript>();
        // The chance is set before the dropping's first frame, which is the step below.
        dropping.eatChance = eatChance;
        made->GetComponent<WeaponScript>()->InitWeaponScript(point, 0);
        Step();
        return dropping;
    }
};

TEST_F(ChocolateBoxTest, ItBurstsOnlyAfterLandingAndItsDroppingsFitTheEffectBudget) {
    struct Case {
        const char* what;
        int poopCount;
        bool withDroppings;
        std::size_t expected;
    };
    // The effect and the droppings draw on the same budget. Eight and the effect need 9 places and
    // all fit. Ten and the effect would need 11, and 9 droppings come, so the effect and the
    // droppings share 10 places.
    const Case cases[] = {
        {"eight and the box's effect fit the budget", 8, true, 8},
        {"ten: the effect takes a place, the last one does not come", 10, true, 9},
        {"no dropping prefab: the blast only", 8, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChocolateBoxScript& box = Box([&](ChocolateBoxScript& b) {
            b.poopCount = c.poopCount;
            if (!c.withDroppings) b.poopPrefab = nullptr;
        });
        const engine::Ref<GameObject> object = &box.gameObject();
        // Six seconds is longer than the whole countdown after a landing, so a countdown that
        // began when the box was made would show up here.
        Wait(6.0f);
        ASSERT_TRUE(object) << "no fuse: a box that never lands never bursts";
        EXPECT_TRUE(Droppings().empty());
        Land(box);
        Land(box);  // a second contact starts nothing more
        // The burst is bracketed: at 3.9 s after the landing the box is still there, and at 4.04 s
        // the droppings exist. That second moment is also within 0.1 s of the burst, so their
        // colliders must still be off.
        Wait(3.9f);
        ASSERT_TRUE(object);
        Wait(0.14f);
        EXPECT_EQ(Droppings().size(), c.expected) << "at the burst";
        for (auto* dropping : Droppings()) {
            EXPECT_FALSE(dropping->GetComponent<engine::Collider>()->enabled) << "no collider for the first 0.1 s";
        }
        // Now 4.14 s after the landing, the 0.1 s without colliders is over and the box has been
        // freed.
        Wait(0.1f);
        EXPECT_FALSE(object) << "the box goes in its own blast";
        for (auto* dropping : Droppings()) {
            EXPECT_TRUE(dropping->GetComponent<engine::Collider>()->enabled);
            EXPECT_EQ(dropping->GetComponent<WeaponScript>()->weaponID, WeaponID::ChocolateBox);
        }
        // The droppings are destroyed so that the next row starts with none in the scene; the
        // search by type would count leftovers as well.
        for (auto* dropping : Droppings()) engine::Object::Destroy(dropping->gameObject());
        Wait(1.0f);  // the effect budget frees again
    }
}

TEST_F(ChocolateBoxTest, ItPulsesTowardItsTintAndBackAndAFadeShorterThanAFrameStillLetsTimeRun) {
    ChocolateBoxScript& box = Box();
    auto* sprite = box.GetComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(sprite->spriteName() == "ChocolateBox1" || sprite->spriteName() == "ChocolateBox2");
    Land(box);
    // The number of fade steps comes from the box's own half time and the test's frame length, so
    // the test follows a change to either.
    const int steps = ChocolateBoxScript::PulseSteps(box.pulseHalfTime, kStep);
    ASSERT_GT(steps, 0);
    // If the fade had 10 steps, one would be taken at the landing and 9 more frames would reach
    // the full tint, where red is 0.7. Another 10 frames bring red back to 1.
    Step(steps - 1);  // the first step is taken at the landing
    EXPECT_NEAR(sprite->color.r, 0.7f, 1e-4f);
    EXPECT_FLOAT_EQ(sprite->color.a, 1.0f) << "alpha stays";
    Step(steps);
    EXPECT_NEAR(sprite->color.r, 1.0f, 1e-4f);

    // No steps (the fade is shorter than a frame) and no pause: each cycle still waits a frame,
    // so the frame ends and the burst comes on time.
    ChocolateBoxScript& quick = Box([](ChocolateBoxScript& b) {
        // One millisecond is less than a frame, so the fade comes out at zero steps. With the
        // pause also zero, nothing else in the cycle would let time pass.
        b.pulseHalfTime = 0.001f;
        b.pulsePause = 0.0f;
    });
    EXPECT_EQ(ChocolateBoxScript::PulseSteps(quick.pulseHalfTime, kStep), 0);
    const engine::Ref<GameObject> object = &quick.gameObject();
    Land(quick);
    Wait(2.0f);
    EXPECT_FLOAT_EQ(quick.GetComponent<engine::SpriteRenderer>()->color.r, 1.0f) << "no steps: no tint";
    // Together with the wait above this makes 4.3 s after the landing, past the normal burst time,
    // so the box must be gone.
    Wait(2.3f);
    EXPECT_FALSE(object);
}

TEST_F(ChocolateBoxTest, ADroppingOnHisHeadIsEatenAtItsChanceOrSticksThere) {
    BossScript& boss = MakeBoss();
    GameObject& head = boss.head->gameObject();
    const int fatBefore = boss.targetFat;
    // A chance of 1 makes eating certain, and the second dropping's chance of 0 rules it out, so
    // neither half of the test depends on luck.
    ChocolatePoopScript& eaten = Dropping({2.0f, 2.0f, -0.5f}, 1.0f);
    const engine::Ref<GameObject> eatenObject = &eaten.gameObject();
    eaten.OnCollisionEnter(Hit(head, 4.0f));
    FlushFrame();
    EXPECT_FALSE(eatenObject);
    EXPECT_EQ(boss.targetFat, fatBefore + ChocolatePoopScript::kFatGain);

    ChocolatePoopScript& kept = Dropping({2.0f, 2.0f, -0.5f}, 0.0f);
    kept.OnCollisionEnter(Hit(head, 4.0f));
    Step();
    EXPECT_TRUE(kept.stuckDown);
    EXPECT_TRUE(kept.onBoss);
    EXPECT_EQ(kept.transform().parent(), &head.transform());
    EXPECT_EQ(kept.GetComponent<engine::Rigidbody>(), nullptr);
    // A stuck dropping loses its body but keeps its collider as a trigger. It no longer pushes
    // anything, yet it can still notice who walks into it, which the splat test relies on.
    EXPECT_TRUE(kept.GetComponent<engine::Collider>()->isTrigger);
    EXPECT_EQ(boss.targetFat, fatBefore + ChocolatePoopScript::kFatGain) << "only the eaten one fattens him";
}

// Droppings of one shower meet in the air; one stuck to another that stuck back would make a loop
// of parents hanging in the air.
TEST_F(ChocolateBoxTest, DroppingsStickToWhatTheyMeetButNeverToEachOther) {
    ChocolatePoopScript& first = Dropping({1.0f, 1.0f, -0.5f}, 0.0f);
    ChocolatePoopScript& second = Dropping({1.5f, 1.0f, -0.5f}, 0.0f);
    // Both sides get the contact, as in a real collision between two objects, so neither may take
    // the other as its parent.
    first.OnCollisionEnter(Hit(second.gameObject(), 4.0f));
    second.OnCollisionEnter(Hit(first.gameObject(), 4.0f));
    Step();
    EXPECT_FALSE(first.stuckDown);
    EXPECT_FALSE(second.stuckDown);
    EXPECT_EQ(first.transform().parent(), nullptr);
    // Meeting another dropping doesn't use up the ability to stick: the same dropping attaches to
    // the crate at once, without a step in between.
    GameObject& crate = MakeBox("Crate", 1.0f, 0.8f);
    first.OnCollisionEnter(Hit(crate, 4.0f));
    EXPECT_TRUE(first.stuckDown);
    EXPECT_EQ(first.transform().parent(), &crate.transform());
}

TEST_F(ChocolateBoxTest, AStuckDroppingSplatsOntoTheRightPartAndSpinsHimUnlessHeRisesOrSpinsAlready) {
    BossScript& boss = MakeBoss();
    engine::Transform& head = boss.head->transform();
    engine::Transform& torso = boss.body->transform();
    auto* body = boss.body->GetComponent<engine::Rigidbody>();
    // The floor carries the name constant from BodyPart, which the crate does not. The two rows
    // with the floor as toucher differ in where the dropping sits.
    GameObject& floor = MakeBox(std::string(BodyPart::kFloorName).c_str(), 0.0f, -1.0f);
    GameObject& prop = MakeBox("Crate", 2.0f, -1.0f);
    struct Case {
        const char* what;
        bool stuckOnBoss;
        GameObject* toucher;
        engine::Transform* splatOn;  // null: no splat
        Vector3 velocity;
        bool spins;
    };
    // The splat goes on the part that walked in: head for head, torso for body. If the dropping
    // already sits on him and meets the floor, the mark goes on his head although it was stuck to
    // his body. In the last row an upward speed of 2.5 prevents the spin but not the splat.
    const Case cases[] = {
        {"on the floor, his head walks in", false, &boss.head->gameObject(), &head, {}, true},
        {"on the floor, his body walks in", false, &boss.body->gameObject(), &torso, {}, true},
        {"on him, he hits the floor: onto his head", true, &floor, &head, {}, true},
        {"on the floor, the floor itself", false, &floor, nullptr, {}, false},
        {"on the floor, a crate", false, &prop, nullptr, {}, false},
        {"he rises too fast to spin", false, &boss.body->gameObject(), &torso, {0.0f, 2.5f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChocolatePoopScript& dropping = Dropping({1.0f, -0.9f, -0.5f}, 0.0f);
        // The first contact decides where the dropping sits, on his body or on the floor. The
        // touch that may splat it comes later, as a trigger event.
        dropping.OnCollisionEnter(Hit(c.stuckOnBoss ? boss.body->gameObject() : floor, 4.0f));
        Step();
        const engine::Ref<GameObject> object = &dropping.gameObject();
        // All rows share one boss and marks from earlier rows stay on him, so the counts are taken
        // first and only the increase is compared.
        const int headMarks = Splats(head), bodyMarks = Splats(torso);
        body->SetVelocity(c.velocity);
        // A spin left over from the previous row is cleared, so that the value read below comes
        // from this touch.
        body->SetAngularVelocity(Vector3::zero);
        dropping.OnTriggerEnter(*c.toucher->GetComponent<engine::Collider>());
        FlushFrame();
        Step();  // the spin is a velocity change taken at the next physics step
        const float spin = body->angularVelocity().z;
        // The check works both ways: the dropping is gone if a splat was expected, and still there
        // if none was.
        EXPECT_EQ(!object, c.splatOn != nullptr) << "a splat uses the dropping up";
        EXPECT_EQ(Splats(head) - headMarks, c.splatOn == &head ? 1 : 0);
        EXPECT_EQ(Splats(torso) - bodyMarks, c.splatOn == &torso ? 1 : 0);
        // The absolute value is used because he may be spun either way; anything up to 3 counts as
        // not spinning.
        EXPECT_EQ(std::abs(spin) > 3.0f, c.spins) << spin;
        if (object) engine::Object::Destroy(*object);
        Step();
    }
}

TEST_F(ChocolateBoxTest, ABlastSplattersADroppingOntoTheScreen) {
    auto& cameraObject = mainCamera_->gameObject();
    auto* camera = cameraObject.AddComponent<CameraScript>();
    // The play scene has to know the camera script before the blast, and a step lets the script
    // start.
    play_scene_->cameraScript = camera;
    Step();
    ChocolatePoopScript& dropping = Dropping({0.5f, 0.0f, -0.5f}, 0.0f);
    const engine::Ref<GameObject> object = &dropping.gameObject();
    // The children are counted after the camera is set up, so a rise of one can only come from the
    // blast.
    const int onScreen = cameraObject.transform().childCount();
    // The blast is delivered through the dropping's detonatable component, and the wait leaves
    // time for it to run its course.
    dropping.GetComponent<DetonatableObjectScript>()->DetonateNow();
    Wait(0.6f);
    EXPECT_FALSE(object);
    EXPECT_EQ(cameraObject.transform().childCount(), onScreen + 1) << "one splat stuck to the screen";
}

}  // namespace
}  // namespace game::testing
