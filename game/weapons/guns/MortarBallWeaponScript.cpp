/*
 * Makes the shell's first contact a strike by the base class and then a fan of junior balls.
 * hasBurst is set before either, so a repeated contact finds it already true.
 */
#include "game/weapons/guns/MortarBallWeaponScript.h"

#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/guns/LauncherRunStats.h"

namespace game {

using engine::Vector3;

void MortarBallWeaponScript::Reflect(engine::TypeBuilder<MortarBallWeaponScript>& type) {
    type.Field("juniorPrefab", &MortarBallWeaponScript::juniorPrefab)
        .Field("juniorCount", &MortarBallWeaponScript::juniorCount)
        .Field("juniorSpread", &MortarBallWeaponScript::juniorSpread);
}

void MortarBallWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    // Two contacts in one step would burst it twice: the first one is its burst.
    if (hasBurst) return;
    hasBurst = true;
    ArrowWeaponScript::OnCollisionEnter(contact);
    // The level indexes a two-entry array, so it must be 0 or 1.
    const int n = juniorCount[static_cast<std::size_t>(weaponLevelInInt())];
    if (!juniorPrefab) return;
    const Vector3 at = transform().position();
    const engine::Quaternion turn = transform().rotation();
    for (int i = 0; i < n; ++i) {
        // Three juniors 30 degrees apart get -45, -15 and 15. d is 0.5 long, so each starts 0.25
        // from the shell.
        const Vector3 d = engine::Quaternion::Euler(0.0f, 0.0f, FanAngle(i, n, juniorSpread)) * Vector3{0.0f, 0.5f, 0.0f};
        const Vector3 spawn = at + d * 0.5f;
        engine::GameObject* junior = Instantiate(juniorPrefab.Get(), spawn, turn);
        if (junior == nullptr) continue;
        LauncherRunStats::juniorBalls += 1;
        if (auto* script = junior->GetComponent<WeaponScript>()) script->InitWeaponScript(spawn, weaponLevelInInt());
        if (auto* body = junior->GetComponent<engine::Rigidbody>()) {
            // Acceleration mode leaves mass out: the push is 0.5 * 200 = 100 for light and heavy
            // juniors alike.
            body->AddForce(d * kJuniorPush, engine::ForceMode::Acceleration);
        }
    }
}

}  // namespace game
