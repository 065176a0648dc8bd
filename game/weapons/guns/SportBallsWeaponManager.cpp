/*
 * Launches one randomly chosen ball prefab for each accepted touch. CreateWeapon goes from prefab
 * to adopted, initialized weapon and hands it to LaunchWeapon, which tweens it to the touched
 * point, spins it and drops the launcher to thrownPosition, a spot worked out once in Start.
 */
#include "game/weapons/guns/SportBallsWeaponManager.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

void SportBallsWeaponManager::Reflect(engine::TypeBuilder<SportBallsWeaponManager>& type) {
    type.Field("ballPrefabs", &SportBallsWeaponManager::ballPrefabs).Field("ballSpin", &SportBallsWeaponManager::ballSpin);
}

void SportBallsWeaponManager::Start() {
    thrownPosition = GetInitialPosition() - Vector3{0.0f, kDip, 0.0f};
    FPSWeaponManager::Start();
}

WeaponScript* SportBallsWeaponManager::CreateWeapon(engine::GameObject* touched, const Vector3&, const Vector3& current,
                                                    float force, TouchType type) {
    if (!MayCreate(touched, type) || ballPrefabs.empty()) return nullptr;
    // The upper bound has to be exclusive for the index to fit: three prefabs give 0, 1 or 2. An
    // empty list was turned away above, so there is at least one to pick.
    const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ballPrefabs.size())));
    engine::GameObject* made = WeaponManagerHandler::InstantiateWeapon(ballPrefabs[pick].Get());
    if (made == nullptr) return nullptr;
    // Set before LaunchWeapon adds its torque, so this limit already applies when the spin starts.
    if (auto* body = made->GetComponent<engine::Rigidbody>()) body->maxAngularVelocity = kMaxSpin;
    WeaponScript* ball = AdoptMade(made);
    if (ball == nullptr) return nullptr;
    ball->InitWeaponScript(touched, LaunchPointPosition(), weaponLevel);
    LaunchWeapon(ball, current, force, fixedLaunchForce);
    return ball;
}

// The force arguments are ignored: the tween takes kThrowTime whatever the distance. A null ball
// returns before the launcher dips.
void SportBallsWeaponManager::LaunchWeapon(WeaponScript* ball, const Vector3& point, float, bool) {
    if (ball == nullptr) return;
    OrloTool::MoveTo(ball->gameObject(), {point.x, point.y, WeaponScript::kFrontDepth}, kThrowTime);
    if (auto* body = ball->GetComponent<engine::Rigidbody>()) {
        const float r1 = engine::Random::value();
        const float r2 = engine::Random::value();
        const float r3 = engine::Random::value();
        // Each draw from 0 to 1 becomes -1 to 1, so the ball may turn either way about each axis:
        // a draw of 0.75 gives 0.5, and with ballSpin 10 a torque of 5.
        body->AddTorque(Vector3{2 * r1 - 1, 2 * r2 - 1, 2 * r3 - 1} * ballSpin);
    }
    transform().SetPosition(thrownPosition);
}

}  // namespace game
