/*
 * Flips the mortar to its other side, mirroring tank and turret; the lift comes off before
 * isFlipped changes and goes on at the end, so repeated flips don't add up.
 */
#include "game/weapons/guns/MortarWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

using engine::Vector3;

void MortarWeaponScript::switchDirection() {
    engine::Transform* mount = turret ? &turret->transform() : nullptr;
    if (mount != nullptr && isFlipped) mount->SetLocalPosition(mount->localPosition() + Vector3{0.0f, -kFlippedLift, 0.0f});
    isFlipped = !isFlipped;
    MirrorTank();
    if (mount == nullptr) return;
    const float target = isFlipped ? 180.0f : 0.0f;
    // Turns by the difference: a turret at 30 degrees needs 150 to reach 180.
    mount->RotateAround(mount->position(), {0.0f, 0.0f, 1.0f}, target - mount->eulerAngles().z);
    const Vector3 scale = mount->localScale();
    mount->SetLocalScale({scale.x, -scale.y, scale.z});
    if (isFlipped) mount->SetLocalPosition(mount->localPosition() + Vector3{0.0f, kFlippedLift, 0.0f});
}

}  // namespace game
