/*
 * Turns one touch into two weapons: slashWeapon, which trails the finger, and a separate star made
 * from shurikenPrefab on release. Began and Ended go to ClawWeaponManager first, while Moved is
 * handled here alone and records lastTouchPoint. That point is carried from the last Moved call to
 * Ended, where it becomes the start of the throw.
 */
#include "game/weapons/handheld/ShurikenWeaponManagerScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/WeaponScript.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/handheld/SlashWeaponScript.h"

namespace game {

using engine::Vector3;

void ShurikenWeaponManagerScript::Reflect(engine::TypeBuilder<ShurikenWeaponManagerScript>& type) {
    type.Field("shurikenPrefab", &ShurikenWeaponManagerScript::shurikenPrefab);
}

void ShurikenWeaponManagerScript::WeaponManagerAction(engine::GameObject* touched, const Vector3& start,
                                                      const Vector3& current, TouchType type) {
    switch (type) {
        case TouchType::Began:
            ClawWeaponManager::WeaponManagerAction(touched, start, current, type);
            break;
        case TouchType::Moved:
            lastTouchPoint = current;
            HoldStar(current);
            break;
        case TouchType::Ended:
            ClawWeaponManager::WeaponManagerAction(touched, start, current, type);
            // Lifted on the boss: the held star did the cutting, nothing flies.
            if (touched != nullptr && touched->CompareTag(OrloConst::bossTag)) break;
            SpawnShuriken(touched, lastTouchPoint, current, launchForce, type);
            break;
        default: break;
    }
}

// Each call halves the gap to the finger: with no offset, a finger at x 4 and a star at 0 give 2,
// then 3, then 3.5. The depth is eased in the same way.
void ShurikenWeaponManagerScript::HoldStar(const Vector3& current) {
    if (!slashWeapon) return;
    const engine::Vector2 offset = slashWeapon->slashOffset;
    const float depth = slashWeapon->inFrontOfBoss ? WeaponScript::kFrontDepth : WeaponScript::kBackDepth;
    const Vector3 target{current.x + offset.x, current.y + offset.y, depth};
    slashWeapon->transform().SetPosition(Vector3::Lerp(slashWeapon->transform().position(), target, 0.5f));
}

WeaponScript* ShurikenWeaponManagerScript::SpawnShuriken(engine::GameObject* touched, const Vector3& from,
                                                         const Vector3& to, float force, TouchType) {
    if (!shurikenPrefab) return nullptr;
    engine::GameObject* made = InstantiateWithinCap(shurikenPrefab.Get());
    auto* star = made != nullptr ? made->GetComponent<WeaponScript>() : nullptr;
    if (star == nullptr) return nullptr;
    // The star is adopted and given its level and target before it is launched. The launch takes
    // the difference of the two points, so from (1, 1, 0) to (3, 2, 0) it is handed (2, 1, 0).
    Adopt(star);
    star->InitWeaponScript(touched, to, weaponLevel);
    WeaponManager::LaunchWeapon(star, to - from, force, true);
    return star;
}

}  // namespace game
