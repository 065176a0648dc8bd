/*
 * Turns an accepted touch into one tossed ball: a random prefab is instantiated, its spin is
 * capped, and the ball is adopted and initialised at the launch point. The touch point reaches the
 * ball through the static lastTouchPoint rather than through a parameter.
 */
#include "game/weapons/guns/BagOfBallsWeaponManager.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"

namespace game {

namespace {
constexpr float kMaxSpin = 10.0f;
}

WeaponScript* BagOfBallsWeaponManager::CreateWeapon(engine::GameObject* touched, const engine::Vector3&,
                                                    const engine::Vector3& current, float, TouchType type) {
    if (!MayCreate(touched, type) || ballPrefabs.empty()) return nullptr;
    const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ballPrefabs.size())));
    engine::GameObject* made = WeaponManagerHandler::InstantiateWeapon(ballPrefabs[pick].Get());
    if (made == nullptr) return nullptr;
    if (auto* body = made->GetComponent<engine::Rigidbody>()) body->maxAngularVelocity = kMaxSpin;
    WeaponScript* ball = AdoptMade(made);
    if (ball == nullptr) return nullptr;
    ball->InitWeaponScript(touched, LaunchPointPosition(), weaponLevel);
    // The ball copies this in its Start, so a later throw that overwrites it does not redirect a
    // ball already started.
    lastTouchPoint = current;
    return ball;
}

}  // namespace game
