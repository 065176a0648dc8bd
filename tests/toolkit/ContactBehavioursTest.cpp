/*
 * Hand-made collisions go straight into a sound script's handler, and a distance script is left to
 * run on simulated frames. The sound checks count the clips played so far, so each expected total
 * builds on the hits before it. The distance checks watch whether the object, the script and a
 * callback outcome agree.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "game/toolkit/AudioCollideScript.h"
#include "game/toolkit/DestroyIfTooFarFromParentScript.h"
#include "game/toolkit/DraggableObject.h"
#include "tests/toolkit/ToolkitScene.h"

namespace {

using game::testing::ToolkitScene;

class ContactBehaviours : public ToolkitScene {
protected:
    // The velocity lies along x alone, so its squared length is speed * speed: a speed of 2 gives
    // 4, a speed of 1 gives 1.
    engine::Collision HitFrom(engine::GameObject& other, float speed) {
        engine::Collision collision;
        collision.gameObject = &other;
        collision.relativeVelocity = engine::Vector3(speed, 0, 0);
        return collision;
    }
};

TEST_F(ContactBehaviours, CollideSoundKeepsItsBudgetCoolDownAndFilter) {
    engine::GameObject& prop = scene.CreateGameObject("prop");
    auto* drag = prop.AddComponent<game::DraggableObject>();
    auto* sound = prop.AddComponent<game::AudioCollideScript>();
    sound->clip = engine::AudioClip::CreateSilent("thud", 0.1f);
    sound->maxHits = 3;
    engine::GameObject& wall = scene.CreateGameObject("wall");
    engine::GameObject& twin = scene.CreateGameObject("prop");
    scene.RunFrame(game::testing::kFrame);

    sound->OnCollisionEnter(HitFrom(wall, 2.0f));
    RunSeconds(0.1);
    sound->OnCollisionEnter(HitFrom(wall, 2.0f));  // still cooling down
    EXPECT_EQ(engine::Audio::Played().size(), 1u);
    RunSeconds(0.4);
    // By now 0.5 s have passed since the hit that played, the same gap that lets hits through
    // below, so the cool-down is not what silences these two.
    sound->OnCollisionEnter(HitFrom(wall, 1.0f));  // too soft: 1 < 2 squared
    sound->OnCollisionEnter(HitFrom(twin, 5.0f));  // same name
    EXPECT_EQ(engine::Audio::Played().size(), 1u);
    // One clip has played, so the first two hits here bring the total to 3 and the third is
    // dropped. The rejected hits above therefore cost nothing from the budget.
    for (int i = 0; i < 3; ++i) {
        sound->OnCollisionEnter(HitFrom(wall, 3.0f));
        RunSeconds(0.5);
    }
    EXPECT_EQ(engine::Audio::Played().size(), 3u);  // the budget of three is spent
    drag->isBeingDragged = true;                     // dragging refills it
    RunSeconds(0.3);
    sound->OnCollisionEnter(HitFrom(wall, 3.0f));
    EXPECT_EQ(engine::Audio::Played().size(), 4u);
}

TEST_F(ContactBehaviours, TooFarCheckDestroysOnlyWhenOutsideTheParent) {
    engine::GameObject& parent = scene.CreateGameObject("parent");
    auto* parentCollider = parent.AddComponent<engine::SphereCollider>();
    parentCollider->radius = 0.5f;
    struct Case {
        engine::Vector3 position;
        bool destroyed;
    };
    for (const Case& c : {Case{{0.2f, 0, 0}, false}, Case{{3, 0, 0}, true}}) {
        engine::GameObject& child = scene.CreateGameObject("blade");
        child.transform().SetPosition(c.position);
        int told = 0;
        auto* check = child.AddComponent<game::DestroyIfTooFarFromParentScript>();
        // The callback holds a reference to this round's counter, so the script must be gone
        // before the round ends.
        check->InitScript(parentCollider, [&told] { ++told; }, true);
        // The child may be destroyed during the run, so its fate is read through a Ref, which
        // turns false then.
        const engine::Ref<engine::GameObject> ref(child);
        const engine::Ref<game::DestroyIfTooFarFromParentScript> checkRef(check);
        RunSeconds(0.3);
        EXPECT_EQ(!ref, c.destroyed);
        EXPECT_EQ(told, c.destroyed ? 1 : 0);
        EXPECT_FALSE(checkRef);  // removed either way
    }
}

}  // namespace
