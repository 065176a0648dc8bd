// Nothing fast leaves the room: a pickup or a blade driven at a wall, the floor or the roof at the
// highest speed a throw or a swing gives it (and well beyond) stops at the surface, and a finger
// that jumps past a wall in one frame drags the blade against the wall, not through it.
#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "game/play/StageRoom.h"
#include "tests/feel/FeelScene.h"

namespace game::testing {
namespace {

/// How far past a face a centre may be pressed before it counts as gone.
constexpr float kPressedIn = 0.1f;

struct Face {
    const char* what;
    engine::Vector3 direction;
};
const Face kFaces[] = {
    {"left wall", {-1, 0, 0}},
    {"right wall", {1, 0, 0}},
    {"floor", {0, -1, 0}},
    {"roof", {0, 1, 0}},
};

class NoTunnelling : public FeelScene {
protected:
    StageRoom Room() const { return StageRoom::Of(*play().GetCurrentStage()).value_or(StageRoom{}); }
    /// A point inside the room, off the boss, from which the way to FACE is clear.
    engine::Vector3 StartFor(const Face& face) const {
        const StageRoom room = Room();
        const float midY = 0.5f * (room.bottom + room.top);
        if (face.direction.x != 0.0f) return {0.0f, room.top - 0.2f, kDepth};
        return {room.left + 0.35f, midY, kDepth};
    }
    engine::GameObject& Make(const std::string& prefab, const engine::Vector3& at) {
        engine::GameObject* source = engine::Resources::LoadPrefab(prefab);
        EXPECT_NE(source, nullptr) << prefab;
        engine::GameObject* made = engine::Object::Instantiate(source, at, engine::Quaternion::identity);
        PlayScene::PassThroughBoss(*made);
        return *made;
    }
    /// Steps a second, failing once the body's centre is well past a face of the room.
    void ExpectStaysIn(const engine::Ref<engine::GameObject>& body, const std::string& what) {
        const StageRoom room = Room();
        for (int frame = 0; frame < 50 && body; ++frame) {
            Step();
            if (!body) break;
            const engine::Vector3 p = body->transform().position();
            if (!room.Contains(p, kPressedIn)) {
                ADD_FAILURE() << what << " passed through, at " << p.x << ", " << p.y << " in frame " << frame;
                return;
            }
        }
    }

    static constexpr float kDepth = PlayScene::kDropDepth;
};

TEST_F(NoTunnelling, PickupsAndBladesShotAtEveryFace) {
    Build("Machete");
    // A drop's throw is at most 400 N over one step; a blade on the drag spring (3000 N/m per kg)
    // pulled across the whole room in one step reaches about 180 m/s.
    struct Body {
        const char* prefab;
        float fastest;
    };
    const Body bodies[] = {
        {"prefabs/play/CoinPickup", 400.0f * kFeelStep / 1.5f},
        {"prefabs/play/WeaponPartPickup", 400.0f * kFeelStep / 1.5f},
        {"prefabs/weapons/handheld/MacheteWeapon", 180.0f},
        {"prefabs/weapons/handheld/PipeWeapon", 180.0f},
        {"prefabs/weapons/handheld/PlankWeapon", 180.0f},
    };
    for (const Body& b : bodies) {
        for (const Face& face : kFaces) {
            for (float speed : {b.fastest, b.fastest * 3.0f, 20.0f}) {
                const std::string what = std::string(b.prefab) + " at the " + face.what + " at " + std::to_string(speed);
                engine::GameObject& made = Make(b.prefab, StartFor(face));
                Step();
                auto* body = made.GetComponent<engine::Rigidbody>();
                ASSERT_NE(body, nullptr) << what;
                body->SetVelocity(face.direction * speed);
                body->SetAngularVelocity({0, 0, 6});
                const engine::Ref<engine::GameObject> handle = &made;
                ExpectStaysIn(handle, what);
                if (handle) engine::Object::Destroy(handle.Get());
                Step();
            }
        }
    }
}

TEST_F(NoTunnelling, ABladeDraggedPastAWallInOneFrame) {
    Build("Machete");
    const StageRoom room = Room();
    for (const Face& face : kFaces) {
        const engine::Vector3 start = StartFor(face);
        engine::GameObject& made = Make("prefabs/weapons/handheld/MacheteWeapon", start);
        Step(2);
        const engine::Ref<engine::GameObject> handle = &made;
        const engine::Vector3 from = made.transform().position();
        // The finger leaves the screen beyond the face: the spring pulls the blade hard into it.
        engine::Vector3 beyond = from + face.direction * 3.0f;
        beyond.x = std::clamp(beyond.x, room.left - 0.4f, room.right + 0.4f);
        beyond.y = std::clamp(beyond.y, room.bottom - 0.4f, room.top + 0.4f);
        Touch(engine::TouchPhase::Began, from);
        Touch(engine::TouchPhase::Moved, beyond);
        for (int i = 0; i < 20 && handle; ++i) {
            Touch(engine::TouchPhase::Stationary, beyond);
            const engine::Vector3 p = handle->transform().position();
            EXPECT_TRUE(room.Contains(p, kPressedIn)) << face.what << " at " << p.x << ", " << p.y;
        }
        Touch(engine::TouchPhase::Ended, beyond);
        ExpectStaysIn(handle, std::string("the released blade at the ") + face.what);
        if (handle) engine::Object::Destroy(handle.Get());
        Step();
    }
}

}  // namespace
}  // namespace game::testing
