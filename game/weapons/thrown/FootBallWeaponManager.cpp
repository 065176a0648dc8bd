/*
 * Makes the football for a touch, launches it along the swipe and gives it its spin.
 */
#include "game/weapons/thrown/FootBallWeaponManager.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/WeaponScript.h"

namespace game {

WeaponScript* FootBallWeaponManager::CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                                                  const engine::Vector3& current, float force, TouchType) {
    engine::GameObject* made = InstantiateWithinCap();
    WeaponScript* ball = made != nullptr ? made->GetComponent<WeaponScript>() : nullptr;
    if (ball == nullptr) return nullptr;
    Adopt(ball);
    ball->InitWeaponScript(touched, current, weaponLevel);
    const engine::Vector3 swipe = current - start;
    LaunchWeapon(ball, swipe, force / 2.0f, fixedLaunchForce);
    if (auto* body = ball->GetComponent<engine::Rigidbody>()) {
        // A swipe shorter than about 0.03 (0.001 squared) counts as a tap, as it would give hardly
        // any spin. A swipe of (0.5, 0, 0) gives a torque of (5, 0, 0); a tap draws each axis
        // between -3 and 3.
        if (swipe.sqrMagnitude() >= 0.001f) {
            body->AddTorque(swipe * kSpinPerSwipe);
        } else {
            body->AddTorque({engine::Random::Range(-kTapSpin, kTapSpin), engine::Random::Range(-kTapSpin, kTapSpin),
                             engine::Random::Range(-kTapSpin, kTapSpin)});
        }
    }
    return ball;
}

}  // namespace game
