/*
 * CreateWeapon compares the live count with the cap of the current level and either makes room,
 * refuses or throws a volley. Each bomb is made, adopted, initialised at its place in the row and
 * then launched along its own direction of the fan. LaunchWeapon also turns the bomb to face its
 * flight.
 */
#include "game/weapons/thrown/StickyBombWeaponManager.h"

#include <algorithm>

#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"

namespace game {

int StickyBombWeaponManager::VolleySize(int cap, int live) {
    if (cap < 0) return kVolley;
    // With a cap of 5 and 3 live there is room for 2; with 7 live the clamp gives 0 instead of a
    // negative count.
    return std::clamp(cap - live, 0, kVolley);
}

WeaponScript* StickyBombWeaponManager::CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                                                    const engine::Vector3& current, float force, TouchType) {
    const int cap = maxWeaponCount[static_cast<std::size_t>(GetWeaponLevel())];
    const int live = GetWeaponCount();
    if (cap >= 0 && live >= cap) {
        // A cap of 0 has no bomb to evict, so it refuses just as refuseWhenFull does.
        if (refuseWhenFull || cap < 1) return nullptr;
        // Only the evicted bomb's own destroy report lowers the count, so the cap holds.
        if (const auto* prefab = weaponPrefab ? weaponPrefab->GetComponent<WeaponScript>() : nullptr) {
            WeaponManagerHandler::RemoveWeaponGO(weaponID, prefab->lifetime);
        }
        return nullptr;
    }
    const int n = VolleySize(cap, live);
    const engine::Vector3 swipe = (current - start).normalized();
    WeaponScript* last = nullptr;
    for (int i = 0; i < n; ++i) {
        engine::GameObject* made = InstantiateWithinCap();
        WeaponScript* bomb = made != nullptr ? made->GetComponent<WeaponScript>() : nullptr;
        // A bomb that could not be made is skipped and the rest of the volley still flies.
        if (bomb == nullptr) continue;
        Adopt(bomb);
        // Side runs -1, 0, 1, giving x offsets of -0.2, 0 and 0.2 and turns of 25, 0 and -25
        // degrees from the swipe. A volley of two fills only -1 and 0.
        const float side = static_cast<float>(i - 1);
        bomb->InitWeaponScript(touched, current + engine::Vector3::right * (kSpacing * side), weaponLevel);
        const engine::Vector3 direction = engine::Quaternion::AngleAxis(side * kFanDegrees, engine::Vector3::forward) * swipe;
        LaunchWeapon(bomb, direction, force, fixedLaunchForce);
        last = bomb;
    }
    // The caller gets the last bomb made, or null if none was.
    return last;
}

void StickyBombWeaponManager::LaunchWeapon(WeaponScript* object, const engine::Vector3& direction, float force,
                                           bool /*fixedForce*/) {
    if (object == nullptr) return;
    if (auto* body = object->GetComponent<engine::Rigidbody>()) {
        body->AddForce(direction.normalized() * force, engine::ForceMode::Acceleration);
    }
    engine::Quaternion turn = engine::Quaternion::LookRotation(direction, {0.0f, 0.0f, -1.0f});
    // Dropping x and y leaves a turn about z alone, so the bomb stays flat in the plane of play.
    turn.x = 0.0f;
    turn.y = 0.0f;
    object->transform().SetRotation(turn);
}

}  // namespace game
