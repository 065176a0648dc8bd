#pragma once
// What the game camera asks of the play scene and the boss roster. The play scene fills these
// in when it starts; empty entries answer "nothing there" (no boss, no stage, no auxiliary
// camera, instantiation refused), so the camera runs on its own in tools and tests.

#include <functional>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

struct CameraServices {
    /// The roster's current boss exists.
    std::function<bool()> hasBoss;
    /// The current boss is being dragged (the follow slows down).
    std::function<bool()> isBossBeingDragged;
    /// The current boss's head, or null.
    std::function<engine::Transform*()> bossHeadTransform;
    /// The current stage's object (it may carry a CameraFollowScript), or null.
    std::function<engine::GameObject*()> currentStage;
    /// The play scene's third camera, switched off while a zoom runs; null when absent.
    std::function<engine::Camera*()> auxiliaryCamera;
    /// The play scene's rate-limited instantiation; null when refused.
    std::function<engine::GameObject*(const engine::GameObject& prefab, const engine::Vector3& position,
                                      const engine::Quaternion& rotation)>
        instantiateManaged;
};

}  // namespace game
