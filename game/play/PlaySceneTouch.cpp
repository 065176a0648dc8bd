// PlayScene: picking and routing of touches, the dotted drag trail and coin insertion.
#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "game/boss/BossScript.h"
#include "game/play/CustomBossButtonScript.h"
#include "game/play/InsertCoinScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/play/StageDropItemScript.h"
#include "game/play/StageObjectScript.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloConst.h"

namespace game {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {
// Local depth of the trail's root while the trail is shown. StopDraggingDots moves the root far
// away instead.
constexpr float kDotsDepth = -3.2f;

// Guards the per-finger arrays: an index outside 0 to kFingerSlots - 1 is ignored by the touch
// handlers.
bool ValidFinger(int finger) { return finger >= 0 && finger < PlayScene::kFingerSlots; }
}  // namespace

// Without a main camera the screen x and y pass through unchanged, with z set to 0.
Vector3 PlayScene::ScreenToWorld(const Vector3& screen) const {
    return mainCamera ? mainCamera->ScreenToWorldPoint(screen) : Vector3(screen.x, screen.y, 0.0f);
}

// The interface is tried first and wins over the world behind it. A hit through the interface
// camera counts only on the HUD layer; otherwise the world is tried. There a hit counts only if
// the object carries a weapon, draggable or stage object script, so scenery gives null.
GameObject* PlayScene::PickGameObject(const Vector2& screen) const {
    const Vector3 point{screen.x, screen.y, 0.0f};
    engine::RaycastHit hit;
    if (hudCamera && engine::Physics::Raycast(hudCamera->ScreenPointToRay(point), hit) && hit.collider &&
        hit.collider->gameObject().layer() == kHudLayer) {
        return &hit.collider->gameObject();
    }
    if (!mainCamera) return nullptr;
    // All layer bits are set except one. If kUnpickableLayer were 2, the mask would be 0xFFFFFFFB
    // and the ray would pass through that layer.
    const std::uint32_t mask = ~(1u << kUnpickableLayer);
    if (!engine::Physics::Raycast(mainCamera->ScreenPointToRay(point), hit, engine::Physics::Infinity, mask) ||
        !hit.collider) {
        return nullptr;
    }
    GameObject& object = hit.collider->gameObject();
    if (object.GetComponent<WeaponScript>() != nullptr || object.GetComponent<DraggableObject>() != nullptr ||
        object.GetComponent<StageObjectScript>() != nullptr) {
        return &object;
    }
    return nullptr;
}

bool PlayScene::IsObjectDraggable(GameObject* object) {
    if (object == nullptr) return false;
    const auto* draggable = object->GetComponent<DraggableObject>();
    // The blocks after a tap and on a fresh explosive switch the component off: a switched-off
    // draggable takes no touch either.
    return draggable != nullptr && draggable->isDraggable && draggable->isActiveAndEnabled();
}

// This looks at the object recorded when the finger went down, not at what lies under it now. A
// touch that began on the interface still counts as such after sliding off it, and one whose
// object is gone does not.
bool PlayScene::IsTouchOnHUD(int finger) const {
    if (!ValidFinger(finger)) return false;
    const auto& touched = touchedObjects[static_cast<std::size_t>(finger)];
    return touched && touched->layer() == kHudLayer;
}

// Finds where the finger's ray crosses the plane z = 0, which also works for a perspective camera.
// A ray parallel to that plane never meets it, so its origin is returned.
Vector3 PlayScene::GetWorldPos(const Vector2& screen) const {
    if (!mainCamera) return {screen.x, screen.y, 0.0f};
    const engine::Ray ray = mainCamera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    if (ray.direction.z == 0.0f) return ray.origin;
    // With an origin at z = -10 and a direction z of 0.5 the factor is 20, and -10 + 20 * 0.5
    // lands on z = 0.
    return ray.origin + ray.direction * (-ray.origin.z / ray.direction.z);
}

Vector3 PlayScene::GetWeaponPositionByClick(const Vector3& screen) const {
    Vector3 world = ScreenToWorld({screen.x, screen.y, 0.0f});
    world.z = WeaponScript::kBackDepth;
    return world;
}

// A touch on the interface stops at its button. Otherwise the draggable, the stage object, the
// weapon manager and the drop items get it in that order, and one touch may reach several of them.
void PlayScene::TouchBegan(int finger, const Vector3& screen) {
    if (!ValidFinger(finger)) return;
    const auto slot = static_cast<std::size_t>(finger);
    GameObject* pick = PickGameObject({screen.x, screen.y});
    const BossScript* boss = GetBoss();
    // During this kill nothing can be picked, the interface included. The weapon manager still
    // receives the touch with a null object, and the drop items still test its position.
    if (boss != nullptr && boss->isFruitNinjaKill) pick = nullptr;
    // The slot must be filled before IsTouchOnHUD is asked, since that reads the object from it.
    touchedObjects[slot] = pick;
    const Vector3 world = ScreenToWorld(screen);
    if (IsTouchOnHUD(finger)) {
        if (auto* button = pick->GetComponent<CustomBossButtonScript>()) {
            button->TouchAction(pick, finger, world, world, TouchType::Began);
        }
        return;
    }
    if (IsObjectDraggable(pick)) {
        auto* draggable = pick->GetComponent<DraggableObject>();
        if (!draggable->isBeingDragged) {
            // A different drag still held by this finger is ended first, because its handle is
            // overwritten two lines below.
            if (draggedObjects[slot] && draggedObjects[slot].Get() != draggable) draggedObjects[slot]->destryoDragger();
            // Draggables work in screen coordinates, while the other receivers get world
            // positions.
            draggable->touchBegan(screen);
            draggedObjects[slot] = draggable;
        }
    }
    // Each receiver may destroy what it was given; look the pick up again through its handle.
    const engine::Ref<GameObject> picked = pick;
    if (picked) {
        if (auto* prop = picked->GetComponent<StageObjectScript>()) prop->TouchAction(picked.Get(), world, world, TouchType::Began);
    }
    if (weaponManagerHandler) weaponManagerHandler->WeaponAction(picked.Get(), world, world, TouchType::Began);
    // Drop items do not depend on the pick: each compares the touch position with its own, so an
    // item can be collected even when another object was hit.
    for (const auto& item : dropItems) {
        if (item) item->TouchBegan(world);
    }
}

// The weapon manager and the button are given the object the touch began on, whatever the finger
// is over now. An active drag follows the finger before either of them is told.
void PlayScene::TouchMoved(int finger, const Vector3& start, const Vector3& current) {
    if (!ValidFinger(finger)) return;
    const auto slot = static_cast<std::size_t>(finger);
    const Vector3 worldStart = ScreenToWorld(start);
    const Vector3 worldCurrent = ScreenToWorld(current);
    if (draggedObjects[slot]) draggedObjects[slot]->touchMoved(current);
    if (!IsTouchOnHUD(finger) && weaponManagerHandler) {
        weaponManagerHandler->WeaponAction(touchedObjects[slot].Get(), worldStart, worldCurrent, TouchType::Moved);
    }
    if (isDraggingDots) DrawDots(dotsStart, Vector2(GetWorldPos({current.x, current.y}).x, GetWorldPos({current.x, current.y}).y), dotsStraight);
    if (touchedObjects[slot]) {
        if (auto* button = touchedObjects[slot]->GetComponent<CustomBossButtonScript>()) {
            button->TouchAction(touchedObjects[slot].Get(), finger, worldStart, worldCurrent, TouchType::Moved);
        }
    }
}

// The object under the finger is picked anew, so a release can land on something other than the
// start. A touch that began on the interface may drop a coin or end on a button. One that began in
// the world ends its drag, then tells the stage object it started on, with the new pick as the
// target.
void PlayScene::TouchEnded(int finger, const Vector3& start, const Vector3& current) {
    if (!ValidFinger(finger)) return;
    const auto slot = static_cast<std::size_t>(finger);
    const engine::Ref<GameObject> now = PickGameObject({current.x, current.y});
    const Vector3 worldStart = ScreenToWorld(start);
    const Vector3 worldCurrent = ScreenToWorld(current);
    if (IsTouchOnHUD(finger)) {
        DropCoin(now.Get());
        if (now) {
            if (auto* button = now->GetComponent<CustomBossButtonScript>()) {
                button->TouchAction(now.Get(), finger, worldStart, worldCurrent, TouchType::Ended);
            }
        }
    } else {
        if (draggedObjects[slot]) {
            draggedObjects[slot]->touchEnded(current);
            draggedObjects[slot] = nullptr;
        }
        if (touchedObjects[slot]) {
            if (auto* prop = touchedObjects[slot]->GetComponent<StageObjectScript>()) {
                prop->TouchAction(now.Get(), worldStart, worldCurrent, TouchType::Ended);
            }
        }
        if (weaponManagerHandler) weaponManagerHandler->WeaponAction(now.Get(), worldStart, worldCurrent, TouchType::Ended);
    }
    if (PlayScene* scene = instance.Get()) scene->StopDraggingDots();
}

// The flag is cleared before the target is looked at, so a release over nothing also ends the
// insertion. A second call for the same drag, from TouchEnded or CoinDragEnded, then does nothing.
void PlayScene::DropCoin(GameObject* target) {
    if (!isInsertingCoin) return;
    isInsertingCoin = false;
    if (target == nullptr) return;
    if (auto* machine = target->GetComponent<InsertCoinScript>()) {
        machine->InsertCoinAction();
        engine::Log::Info("Coin inserted into " + target->name());
    }
}

void PlayScene::CoinDragMoved(const Vector2& screen) {
    if (!isDraggingDots) return;
    const Vector3 world = GetWorldPos(screen);
    DrawDots(dotsStart, {world.x, world.y}, dotsStraight);
}

void PlayScene::CoinDragEnded(const Vector2& screen) {
    DropCoin(PickGameObject(screen));
    StopDraggingDots();
}

// Only the first slot holding the old object is changed. The null test matters because an empty
// slot also yields null and would otherwise match a null old object.
void PlayScene::swapDraggableObject(DraggableObject* old, DraggableObject* replacement) {
    for (auto& slot : draggedObjects) {
        if (slot.Get() == old && old != nullptr) {
            slot = replacement;
            engine::Log::Info("Drag handed to another object");
            return;
        }
    }
}

void PlayScene::RemoveTouchedGO(int finger) {
    if (!ValidFinger(finger)) return;
    touchedObjects[static_cast<std::size_t>(finger)] = nullptr;
    for (int later = finger + 1; later < kFingerSlots; ++later) {
        if (touchedObjects[static_cast<std::size_t>(later)]) {
            touchedObjects[static_cast<std::size_t>(later - 1)] = touchedObjects[static_cast<std::size_t>(later)];
        }
    }
}

// --- drag trail ----------------------------------------------------------------------------------

void PlayScene::InitDots() {
    if (dotPrefab && dotsRoot) {
        for (int i = 0; i < kDotCount; ++i) {
            GameObject* dot = Instantiate(dotPrefab.Get(), &*dotsRoot);
            if (dot == nullptr) continue;
            // The dots grow along the trail, from 0.3 for the first to 1.0 for the last, with 0.65
            // halfway. The division needs kDotCount to be at least 2.
            const float s = 0.3f + 0.7f * static_cast<float>(i) / static_cast<float>(kDotCount - 1);
            dot->transform().SetLocalScale({s, s, 1.0f});
            dots[static_cast<std::size_t>(i)] = &dot->transform();
        }
    }
    // The trail starts out hidden, even when there is no prefab and no dot was made.
    StopDraggingDots();
}

// The coin flag and the start point are set before DrawDots, which reads both.
void PlayScene::StartDraggingDots(const Vector2& start, bool toCoin) {
    isDraggingDotsToCoin = toCoin;
    dotsStart = start;
    if (dotsRoot) dotsRoot->SetLocalPosition({0.0f, 0.0f, kDotsDepth});
    isDraggingDots = true;
    // All dots are gathered on the start point, so the shape of the previous trail does not show
    // before the first move.
    DrawDots(start, start, true);
}

// The trail is hidden by moving its root away. The dots stay alive and are reused by the next
// drag.
void PlayScene::StopDraggingDots() {
    if (dotsRoot) dotsRoot->SetLocalPosition(OrloConst::farAwayPosition);
    isDraggingDots = false;
    isDraggingDotsToCoin = false;
}

// Spreads the dots evenly in t from s to e, both ends included. The curved form is a quadratic
// Bezier whose control point k sits above the higher end by half the horizontal distance.
std::array<Vector2, PlayScene::kDotCount> PlayScene::DotPositions(Vector2 s, Vector2 e, bool straight) {
    std::array<Vector2, kDotCount> out{};
    const Vector2 d = e - s;
    // From (0, 0) to (4, 0) the control point is (2, 2), and the curve passes through (2, 1) at
    // its middle. A vertical drag has no horizontal distance, so its dots stay on one line.
    const Vector2 k{(s.x + e.x) / 2.0f, std::max(s.y, e.y) + std::fabs(d.x) * 0.5f};
    for (int i = 0; i < kDotCount; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kDotCount - 1);
        if (straight) {
            out[static_cast<std::size_t>(i)] = s + d * t;
        } else {
            const float u = 1.0f - t;
            out[static_cast<std::size_t>(i)] = s * (u * u) + k * (2.0f * u * t) + e * (t * t);
        }
    }
    return out;
}

void PlayScene::DrawDots(Vector2 start, Vector2 end, bool straight) {
    if (isDraggingDotsToCoin) {  // from the coin icon, wherever the screen's shape puts it
        start = dotsStart;
        straight = true;
    }
    const auto points = DotPositions(start, end, straight);
    for (int i = 0; i < kDotCount; ++i) {
        // A dot that could not be created leaves an empty slot, which is skipped without shifting
        // the others.
        const auto& dot = dots[static_cast<std::size_t>(i)];
        if (dot) dot->SetLocalPosition({points[static_cast<std::size_t>(i)].x, points[static_cast<std::size_t>(i)].y, 0.0f});
    }
}

}  // namespace game
