// The owl: its two-second rhythm, the laughing throw a foam finger starts on top of it, a finger
// while it laughs, and the push on its pellet.
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/weapons/handheld/FoamFingerWeaponScript.h"
#include "tests/haunted_house/HauntedHouseFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

Vector3 Flat(const Vector3& v) { return Vector3{v.x, v.y, 0.0f}.normalized(); }

class HauntedHouseOwl : public HauntedHouseFixture {
protected:
    /// A foam finger's collider entering the owl.
    void Poke(OwlAttackScript& owl) {
        if (finger_ == nullptr) {
            engine::GameObject& go = scene_->CreateGameObject("FoamFinger");
            go.AddComponent<FoamFingerWeaponScript>();
            finger_ = go.AddComponent<engine::SphereCollider>();
        }
        owl.OnTriggerEnter(*finger_);
    }
    engine::SphereCollider* finger_ = nullptr;
};

TEST_F(HauntedHouseOwl, ItThrowsEveryTwoSecondsAndALaughComesOnTop) {
    OwlAttackScript& owl = Owl();
    StepSeconds(1.9f);
    EXPECT_EQ(hauntedhouse::stats.owlThrows, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(hauntedhouse::stats.owlThrows, 1);
    // A laughing throw at 3 s does not move the rhythm: the next regular one still comes at 4 s.
    StepSeconds(0.9f);
    Poke(owl);
    EXPECT_TRUE(owl.isLaughing);
    EXPECT_EQ(hauntedhouse::stats.owlThrows, 2);
    EXPECT_EQ(hauntedhouse::stats.owlLaughs, 1);
    StepSeconds(1.1f);
    EXPECT_EQ(hauntedhouse::stats.owlThrows, 3);
    StepSeconds(4.0f);
    EXPECT_EQ(hauntedhouse::stats.owlThrows, 5);
    EXPECT_FALSE(owl.isLaughing);
}

TEST_F(HauntedHouseOwl, AFingerWhileItLaughsCompletesTheObjectiveButThrowsNothingMore) {
    OwlAttackScript& owl = Owl();
    owl.attackInterval = 1e6;  // only the laughs throw here
    struct Case {
        bool showing;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.showing);
        StepSeconds(1.5f);  // the last laugh is over
        if (c.showing) Show(hauntedhouse::kOwlObjective);
        const int throws = hauntedhouse::stats.owlThrows;
        Poke(owl);  // not showing: it still laughs and throws
        EXPECT_EQ(hauntedhouse::stats.owlThrows, throws + 1);
        EXPECT_EQ(StateOf(hauntedhouse::kOwlObjective) == ObjectiveState::Completed, c.showing);
        if (c.showing) {
            // Shown again, a second poke mid-laugh completes it again but throws nothing.
            Show(hauntedhouse::kOwlObjective);
            Poke(owl);
            EXPECT_EQ(hauntedhouse::stats.owlThrows, throws + 1);
            EXPECT_EQ(StateOf(hauntedhouse::kOwlObjective), ObjectiveState::Completed);
        }
    }
}

TEST_F(HauntedHouseOwl, OtherObjectsEnteringItAreIgnored) {
    OwlAttackScript& owl = Owl();
    owl.attackInterval = 1e6;
    engine::GameObject& stone = scene_->CreateGameObject("Stone");
    owl.OnTriggerEnter(*stone.AddComponent<engine::SphereCollider>());
    EXPECT_FALSE(owl.isLaughing);
    EXPECT_EQ(hauntedhouse::stats.owlThrows, 0);
}

TEST_F(HauntedHouseOwl, ThePelletIsPushedByTheAimLessItsOwnPosition) {
    OwlAttackScript& owl = Owl();
    owl.attackInterval = 1e6;
    PutHeadAt({-0.6f, 0.1f, -0.5f});
    const Vector3 from = owl.throwPoint->transform().position();
    const Vector3 aim = Head() - from;
    owl.LaughAttackBoss();
    ASSERT_EQ(hauntedhouse::stats.thrown.size(), 1u);
    engine::GameObject& pellet = *hauntedhouse::stats.thrown[0];
    const Vector3 start = pellet.transform().position();
    EXPECT_NEAR(start.z, OwlAttackScript::kThrowDepth, 1e-5f);
    Step();
    // The pellet keeps to the play plane, so only the push's x and y show in its speed.
    const Vector3 v = pellet.GetComponent<engine::Rigidbody>()->velocity();
    const Vector3 want = Flat(OwlAttackScript::PushDirection(aim, start));
    EXPECT_LT((Flat(v) - want).magnitude(), 1e-3f);
    EXPECT_GT((want - Flat(aim)).magnitude(), 0.05f) << "an owl off the centre throws off the straight line";
}

TEST_F(HauntedHouseOwl, ItsPelletsDoNotPileUp) {
    Witch().attackInterval = 1e6;  // only the owl's pellets in the count
    StepSeconds(30.0f);
    EXPECT_GE(hauntedhouse::stats.owlThrows, 14);
    EXPECT_LE(hauntedhouse::stats.LiveThrown(), 3);
}

}  // namespace
}  // namespace game::testing
