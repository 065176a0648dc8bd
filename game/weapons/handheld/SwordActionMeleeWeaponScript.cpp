/*
 * Follows a draggable and reacts to the start, course and end of a drag. Update compares its own
 * isDragging with the draggable's isBeingDragged and calls one handler per frame; a difference
 * between the two marks a start or an end. The Rigidbody's constraints are swapped at both ends,
 * and rotateWithDrag decides whether the sword turns during the drag or gets a torque on release.
 */
#include "game/weapons/handheld/SwordActionMeleeWeaponScript.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void SwordActionMeleeWeaponScript::Reflect(engine::TypeBuilder<SwordActionMeleeWeaponScript>& type) {
    type.Field("maxSwingSpeed", &SwordActionMeleeWeaponScript::maxSwingSpeed)
        .Field("minSwingSpeed", &SwordActionMeleeWeaponScript::minSwingSpeed)
        .Field("rotateWithDrag", &SwordActionMeleeWeaponScript::rotateWithDrag);
}

void SwordActionMeleeWeaponScript::Update() {
    MeleeWeaponScript::Update();
    if (!dragObject) engine::Log::Info("Sword weapon without a drag object");
    if (!draggable) {
        engine::Log::Info("Sword weapon without a draggable");
        return;
    }
    if (isDragging) {
        if (draggable->isBeingDragged) {
            OnDragMoved();
        } else {
            OnDragEnd();
        }
    } else if (draggable->isBeingDragged) {
        OnDragBegin();
    }
}

void SwordActionMeleeWeaponScript::OnDragBegin() {
    isDragging = true;
    if (auto* body = GetComponent<engine::Rigidbody>()) body->constraints = static_cast<engine::RigidbodyConstraints>(kHeldConstraints);
    OrloTool::RotateTo(gameObject(), engine::Vector3::zero, 0.5f);
}

void SwordActionMeleeWeaponScript::OnDragMoved() {
    if (!rotateWithDrag) return;
    const float dt = engine::Time::deltaTime();
    // A frame without elapsed time would divide by zero below.
    if (dt <= 0.0f) return;
    const float x = transform().position().x;
    const float speed = (lastSwingX - x) / dt;
    // std::clamp needs its lower bound not to exceed the upper, so maxSwingSpeed must not be
    // negative.
    swingSpeed = std::clamp(speed, -maxSwingSpeed, maxSwingSpeed);
    // lastSwingX moves on only when the sword turns, so slow motion adds up. With a minimum of 2
    // and dt 0.02, a step of 0.03 gives 1.5 and is held back; a second one makes 0.06, gives 3 and
    // turns the sword.
    if (std::fabs(speed) > minSwingSpeed) {
        lastSwingX = x;
        transform().Rotate(engine::Vector3(0.0f, 0.0f, 1.0f), swingSpeed, engine::Space::Self);
    }
}

void SwordActionMeleeWeaponScript::OnDragEnd() {
    isDragging = false;
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->constraints = static_cast<engine::RigidbodyConstraints>(kFreeConstraints);
        // A sword that did not turn during the drag gets its spin here, after the constraints have
        // been changed.
        if (!rotateWithDrag) body->AddTorque(engine::Vector3::forward * 25.0f);
    }
}

}  // namespace game
