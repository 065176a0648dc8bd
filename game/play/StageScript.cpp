/*
 * Places a stage's boundaries for the screen layout, backs them with outer walls and measures the
 * floor and roof heights. Start fixes the order: the walls move first, because the outer walls are
 * offset from them and the heights are read from them. KeepInRoom and IsBackWall query the
 * colliders when called, while floorY() and roofY() return stored values that change when the
 * heights are recorded.
 */
#include "game/play/StageScript.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/state/GameModel.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void StageScript::Reflect(engine::TypeBuilder<StageScript>& type) {
    type.Field("outterWallPrefab", &StageScript::outterWallPrefab)
        .Field("floor", &StageScript::floor)
        .Field("roof", &StageScript::roof)
        .Field("leftWall", &StageScript::leftWall)
        .Field("rightWall", &StageScript::rightWall)
        .Field("bossSpawnPosition", &StageScript::bossSpawnPosition)
        .Field("roofPositionNormal", &StageScript::roofPositionNormal)
        .Field("floorPositionNormal", &StageScript::floorPositionNormal)
        .Field("leftWallPositionNormal", &StageScript::leftWallPositionNormal)
        .Field("rightWallPositionNormal", &StageScript::rightWallPositionNormal)
        .Field("roofPositionFourThree", &StageScript::roofPositionFourThree)
        .Field("floorPositionFourThree", &StageScript::floorPositionFourThree)
        .Field("leftWallPositionFourThree", &StageScript::leftWallPositionFourThree)
        .Field("rightWallPositionFourThree", &StageScript::rightWallPositionFourThree)
        .Field("outterWallGap", &StageScript::outterWallGap);
}

void StageScript::Start() {
    if (!floor) engine::Log::Error("Stage " + gameObject().name() + " has no floor");
    SetWallLocations();
    CreateOutterWalls();
    // The heights are known as soon as the walls are placed: objects made in the stage's first
    // moments (a pinata, the thunder hammer) need the real roof, not 0. They are read again half
    // a second in, for a stage that moves its walls after this.
    RecordFloorY();
    RecordRoofY();
    // Both coroutines are virtual, so a derived stage can replace the later reading.
    StartCoroutine(SetFloorYSoon());
    StartCoroutine(SetRoofYSoon());
}

void StageScript::SetWallLocations() {
    const int layout = GameModel::screenRatio;
    // Just layouts 0 (normal) and 2 (four-three) have positions here; with another value the walls
    // stay where they are.
    if (layout != 0 && layout != 2) return;
    const bool fourThree = layout == 2;
    const std::pair<GameObject*, Vector3> walls[] = {
        {roof.Get(), fourThree ? roofPositionFourThree : roofPositionNormal},
        {floor.Get(), fourThree ? floorPositionFourThree : floorPositionNormal},
        {leftWall.Get(), fourThree ? leftWallPositionFourThree : leftWallPositionNormal},
        {rightWall.Get(), fourThree ? rightWallPositionFourThree : rightWallPositionNormal},
    };
    for (const auto& [wall, position] : walls) {
        // A zero vector means no position was set, so that wall keeps its place; a wall therefore
        // cannot be put at the local origin this way.
        if (wall != nullptr && position != Vector3::zero) wall->transform().SetLocalPosition(position);
    }
}

void StageScript::CreateOutterWalls() {
    if (!outterWallPrefab) return;
    const std::pair<GameObject*, Vector3> walls[] = {
        {floor.Get(), {0.0f, -outterWallGap, 0.0f}},
        {roof.Get(), {0.0f, outterWallGap, 0.0f}},
        {leftWall.Get(), {-outterWallGap, 0.0f, 0.0f}},
        {rightWall.Get(), {outterWallGap, 0.0f, 0.0f}},
    };
    for (const auto& [wall, offset] : walls) {
        if (wall == nullptr) continue;
        GameObject* copy = Instantiate(outterWallPrefab.Get());
        if (copy == nullptr) continue;
        auto* box = copy->GetComponent<engine::BoxCollider>();
        const auto* boundary = wall->GetComponent<engine::BoxCollider>();
        // Taking the boundary's box size lets the copy cover the same stretch from outside.
        if (box != nullptr && boundary != nullptr) box->size = boundary->size;
        // Parented before it is placed, since the position is meant in the space of the shared
        // parent: with a gap of 0.1, a floor at local y -3 gets its outer wall at -3.1.
        copy->transform().SetParent(wall->transform().parent(), false);
        copy->transform().SetLocalPosition(wall->transform().localPosition() + offset);
    }
}

engine::Coroutine StageScript::SetFloorYSoon() {
    co_await engine::WaitForSeconds(0.5f);
    RecordFloorY();
}

engine::Coroutine StageScript::SetRoofYSoon() {
    co_await engine::WaitForSeconds(0.5f);
    RecordRoofY();
}

void StageScript::RecordFloorY() {
    if (!floor) return;
    const auto* box = floor->GetComponent<engine::BoxCollider>();
    // Adds half the box height: a floor at y -3 with a box 0.5 high records -2.75. Without a box
    // the position itself is used.
    floorY_ = floor->transform().position().y + (box != nullptr ? box->size.y / 2.0f : 0.0f);
}

// The mirror of RecordFloorY: half the height is taken off, as the room lies below the roof.
// Without a roof the stored height stays as it was.
void StageScript::RecordRoofY() {
    if (!roof) return;
    const auto* box = roof->GetComponent<engine::BoxCollider>();
    roofY_ = roof->transform().position().y - (box != nullptr ? box->size.y / 2.0f : 0.0f);
}

bool StageScript::KeepInRoom(Vector3& point) const {
    // Reads one face of a wall's collider along an axis (0 is x, 1 is y). False means no collider,
    // and the clamp is then skipped, so a value left in "at" by the previous wall is not used.
    const auto face = [](const engine::Ref<GameObject>& wall, bool high, int axis, float& out) {
        const auto* collider = wall ? wall->GetComponent<engine::Collider>() : nullptr;
        if (collider == nullptr) return false;
        const engine::Bounds b = collider->bounds();
        out = high ? b.max()[axis] : b.min()[axis];
        return true;
    };
    const Vector3 before = point;
    float at = 0.0f;
    if (face(leftWall, true, 0, at)) point.x = std::max(point.x, at);
    if (face(rightWall, false, 0, at)) point.x = std::min(point.x, at);
    if (face(floor, true, 1, at)) point.y = std::max(point.y, at);
    if (face(roof, false, 1, at)) point.y = std::min(point.y, at);
    return point.x != before.x || point.y != before.y;
}

bool StageScript::IsBackWall(const Vector3& point) {
    for (const auto& collider : engine::Physics::OverlapSphere({point.x, point.y, 1.0f}, 0.01f)) {
        if (collider && collider->gameObject().layer() == kBackWallLayer) return true;
    }
    return false;
}

}  // namespace game
