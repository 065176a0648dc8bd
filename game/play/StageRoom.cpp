/*
 * Measures a stage's room from the colliders of its four boundaries and tests points against it.
 * The bounds are copied at the moment of the call, so a room taken before the walls move is out of
 * date.
 */
#include "game/play/StageRoom.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/play/StageScript.h"

namespace game {

namespace {
const engine::Collider* BoundaryCollider(const engine::Ref<engine::GameObject>& boundary) {
    const engine::GameObject* object = boundary.Get();
    return object != nullptr ? object->GetComponent<engine::Collider>() : nullptr;
}
}  // namespace

std::optional<StageRoom> StageRoom::Of(const StageScript& stage) {
    const engine::Collider* floor = BoundaryCollider(stage.floor);
    const engine::Collider* roof = BoundaryCollider(stage.roof);
    const engine::Collider* left = BoundaryCollider(stage.leftWall);
    const engine::Collider* right = BoundaryCollider(stage.rightWall);
    if (floor == nullptr || roof == nullptr || left == nullptr || right == nullptr) return std::nullopt;
    StageRoom room;
    // Inner faces are used: a left wall from x = -5 to -4 puts the room's left side at -4.
    room.left = left->bounds().max().x;
    room.right = right->bounds().min().x;
    room.bottom = floor->bounds().max().y;
    room.top = roof->bounds().min().y;
    return room;
}

// Points exactly on the edge count as inside.
bool StageRoom::Contains(const engine::Vector3& point, float margin) const {
    return point.x >= left - margin && point.x <= right + margin && point.y >= bottom - margin &&
           point.y <= top + margin;
}

}  // namespace game
