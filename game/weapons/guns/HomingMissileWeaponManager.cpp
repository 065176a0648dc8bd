/*
 * Launches missiles in volleys sized by the room left under the level's cap. CreateWeapon makes,
 * adopts and initialises each missile, then passes it to LaunchWeapon, which works out a direction
 * from the boss and the finger's pull and pushes the body along it. A full load either refuses the
 * touch or evicts a missile, depending on refuseWhenFull.
 */
#include "game/weapons/guns/HomingMissileWeaponManager.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"
#include "game/weapons/guns/GunWeaponManager.h"

namespace game {

using engine::Vector3;

// Free places, held between 0 and kMaxVolley: a cap of 5 with 4 live gives 1, and a live count
// above the cap gives 0 instead of a negative number.
int HomingMissileWeaponManager::VolleySize(int cap, int live) { return std::clamp(cap - live, 0, kMaxVolley); }

WeaponScript* HomingMissileWeaponManager::CreateWeapon(engine::GameObject* touched, const Vector3& start,
                                                       const Vector3& current, float force, TouchType) {
    const int cap = maxWeaponCount[static_cast<std::size_t>(GetWeaponLevel())];
    const int live = weaponCount;
    const bool allowed = live < cap || !refuseWhenFull;
    // Counted before any eviction, so a touch at the cap launches nothing: it makes room and
    // returns null.
    const int volley = VolleySize(cap, live);
    if (!allowed) return nullptr;
    if (live >= cap && cap > 0) {
        // Only makes room: the evicted missile's own destroy report lowers the live count, once.
        const WeaponScript* prefab = weaponPrefab ? weaponPrefab->GetComponent<WeaponScript>() : nullptr;
        if (prefab != nullptr) WeaponManagerHandler::RemoveWeaponGO(weaponID, prefab->lifetime);
    }
    WeaponScript* last = nullptr;
    for (int i = 0; i < volley; ++i) {
        engine::GameObject* made = WeaponManagerHandler::InstantiateWeapon(weaponPrefab.Get());
        WeaponScript* missile = made != nullptr ? made->GetComponent<WeaponScript>() : nullptr;
        // A missile that could not be made is skipped and the rest of the volley goes on; the
        // result is null only if none was made.
        if (missile == nullptr) continue;
        Adopt(missile);
        // Runs -1, 0, 1 and so on, so the first missile sits one spacing to the left and the
        // second on the touch. The same offset tilts the launch direction, which fans the volley
        // out.
        const float offset = static_cast<float>(i - 1);
        missile->InitWeaponScript(touched, current + Vector3{kSpacing * offset, 0.0f, 0.0f}, weaponLevel);
        LaunchWeapon(missile, (start - current) + Vector3{offset, 0.0f, 0.0f}, force, fixedLaunchForce);
        last = missile;
    }
    return last;
}

void HomingMissileWeaponManager::LaunchWeapon(WeaponScript* missile, const Vector3& launch, float force, bool) {
    if (missile == nullptr) return;
    const Vector3 at = missile->transform().position();
    Vector3 aim = at - Vector3{0.0f, 1.0f, 0.0f};  // no boss: straight up, away from below
    if (const BossScript* boss = PlayScene::CurrentBoss();
        boss != nullptr && boss->bodyTransform() != nullptr && boss->headTransform() != nullptr) {
        const Vector3 body = boss->bodyTransform()->position();
        // A random point on the line from body to head, so missiles of one volley get different
        // directions.
        aim = body + (boss->headTransform()->position() - body) * engine::Random::value();
    }
    // Points from the aim point to the missile, so away from the boss, plus the pull. A missile at
    // (0, 0) with aim (2, 1) and launch (1, 0) gets (-1, -1). Clearing z keeps the push in the
    // plane.
    Vector3 d = (at - aim) + launch;
    d.z = 0.0f;
    if (auto* body = missile->GetComponent<engine::Rigidbody>()) {
        // Normalised, so a longer pull changes the direction but not the strength; Acceleration
        // mode ignores mass.
        body->AddForce(d.normalized() * force, engine::ForceMode::Acceleration);
    }
    // A zero vector has no direction to turn to, so the missile then keeps its rotation.
    if (d.sqrMagnitude() > 0.0f) missile->transform().SetRotation(GunWeaponManager::TurnAboutZ(d, {0.0f, 0.0f, -1.0f}));
}

}  // namespace game
