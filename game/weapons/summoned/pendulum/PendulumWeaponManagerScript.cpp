/*
 * Makes pendulums under the view and has them swing from alternate sides. Start picks the first
 * side at random, and CreateWeapon turns lastSwingRight over for each pendulum it makes. The
 * touch's position plays no part.
 */
#include "game/weapons/summoned/pendulum/PendulumWeaponManagerScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/weapons/summoned/pendulum/PendulumWeaponScript.h"

namespace game {

void PendulumWeaponManagerScript::Reflect(engine::TypeBuilder<PendulumWeaponManagerScript>&) {}

void PendulumWeaponManagerScript::Start() {
    lastSwingRight = engine::Random::value() > 0.5f;
    WeaponManager::Start();
}

WeaponScript* PendulumWeaponManagerScript::CreateWeapon(engine::GameObject*, const engine::Vector3&,
                                                        const engine::Vector3&, float, TouchType) {
    engine::GameObject* made = InstantiateWithinCap();
    auto* pendulum = made != nullptr ? made->GetComponent<PendulumWeaponScript>() : nullptr;
    if (pendulum == nullptr) {
        // An object without the pendulum script is destroyed here, before Adopt, so nothing stays
        // behind in the scene.
        if (made != nullptr) Destroy(made);
        return nullptr;
    }
    Adopt(pendulum);
    const PlayScene* scene = PlayScene::instance.Get();
    const engine::Camera* camera = scene != nullptr ? scene->mainCamera.Get() : nullptr;
    const float x = camera != nullptr ? camera->transform().position().x : 0.0f;
    const float size = camera != nullptr ? camera->orthographicSize : 1.0f;
    // The depth below y = 0 grows with the camera's orthographic size: twice the size starts it
    // twice as far down. Without a camera, x is 0 and the size 1.
    pendulum->InitWeaponScript(engine::Vector3{x, -kMadeBelow * size, 0.0f}, GetWeaponLevel());
    // Turned over before use: a starting value of true makes the first pendulum swing with false,
    // the second with true. A failed creation returns earlier and does not use up a turn.
    lastSwingRight = !lastSwingRight;
    pendulum->SetSwingRight(lastSwingRight);
    return pendulum;
}

}  // namespace game
