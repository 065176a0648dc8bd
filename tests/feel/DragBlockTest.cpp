// The drag blocks hold through the game's own touch routing: a weapon thrown up by a tap cannot
// be caught by a finger for half a second, a fresh explosive cannot be picked up for 0.8 s, and
// both drag normally once their block is over.
#include <functional>
#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/GrenadeWeaponScript.h"
#include "game/toolkit/DraggableObject.h"
#include "tests/feel/FeelScene.h"

namespace game::testing {
namespace {

class DragBlock : public FeelScene {
public:
    /// Presses on OBJECT where it is now; true when the press started dragging it.
    bool PressCatches(engine::GameObject& object) {
        Touch(engine::TouchPhase::Began, object.transform().position());
        const bool caught = object.GetComponent<DraggableObject>()->isBeingDragged;
        Touch(engine::TouchPhase::Ended, object.transform().position());
        return caught;
    }
    /// The newest copy of the machete in the scene, or null.
    engine::GameObject* NewestMachete() const {
        engine::GameObject* newest = nullptr;
        for (engine::GameObject* go : scene_->RootObjects()) {
            if (go->name().starts_with("MacheteWeapon") && !go->IsMarkedForDestroy()) newest = go;
        }
        return newest;
    }
    /// A tap on empty floor: the machete manager throws a new machete up from there.
    engine::GameObject& TapForMachete() {
        const engine::Vector3 at{-0.9f, -0.5f, 0.0f};
        Touch(engine::TouchPhase::Began, at);
        Touch(engine::TouchPhase::Ended, at);
        engine::GameObject* made = NewestMachete();
        EXPECT_NE(made, nullptr) << "the tap threw no machete";
        return *made;
    }
    /// An explosive lying on the floor, no fuse.
    engine::GameObject& PlaceExplosive() {
        engine::GameObject& go = scene_->CreateGameObject("Explosive");
        go.transform().SetPosition({-0.9f, -0.7f, -0.5f});
        go.AddComponent<engine::Rigidbody>()->constraints = static_cast<engine::RigidbodyConstraints>(56);
        go.AddComponent<engine::BoxCollider>()->size = {0.25f, 0.25f, 0.1f};
        go.AddComponent<DraggableObject>();
        go.AddComponent<GrenadeWeaponScript>()->lifetime = 0.0f;
        Step();
        return go;
    }
};

TEST_F(DragBlock, BlockedForItsTimeThenFree) {
    struct Case {
        const char* what;
        std::function<engine::GameObject&(DragBlock&)> make;
        float block;  // seconds
    };
    const Case cases[] = {
        {"a machete thrown up by a tap", [](DragBlock& t) -> engine::GameObject& { return t.TapForMachete(); }, 0.5f},
        {"a fresh explosive", [](DragBlock& t) -> engine::GameObject& { return t.PlaceExplosive(); }, 0.8f},
    };
    for (const Case& c : cases) {
        // A press early in the block, one just before its end, and one once it is over.
        for (float at : {0.04f, c.block - 0.1f, c.block + 0.1f}) {
            Build("Machete");
            engine::GameObject& object = c.make(*this);
            const engine::Ref<engine::GameObject> handle = &object;
            // Make() took a frame or two already; wait out the rest of the time.
            StepSeconds(std::max(0.0f, at - 2 * kFeelStep));
            ASSERT_TRUE(handle) << c.what;
            const bool blocked = at < c.block;
            EXPECT_EQ(PressCatches(object), !blocked) << c.what << " pressed after " << at << " s";
            TearDown();
        }
    }
}

}  // namespace
}  // namespace game::testing
