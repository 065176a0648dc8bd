/*
 * Carries a gust across the view by setting its position each frame: Start picks the direction
 * once, and Update moves it that way while it sinks.
 */
#include "game/weapons/summoned/blizzard/BlizzardGustWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/play/PlayScene.h"

namespace game {

void BlizzardGustWeaponScript::Reflect(engine::TypeBuilder<BlizzardGustWeaponScript>& type) {
    type.Field("sweepSpeed", &BlizzardGustWeaponScript::sweepSpeed).Field("sinkSpeed", &BlizzardGustWeaponScript::sinkSpeed);
}

void BlizzardGustWeaponScript::Start() {
    PassThroughWeaponScript::Start();
    // Without a camera the middle is taken as x 0; a gust starting exactly in the middle blows
    // right.
    float centre = 0.0f;
    if (const PlayScene* scene = PlayScene::instance.Get(); scene != nullptr && scene->mainCamera) {
        centre = scene->mainCamera->transform().position().x;
    }
    // It blows away from the side it starts on.
    direction_ = transform().position().x <= centre ? 1.0f : -1.0f;
}

void BlizzardGustWeaponScript::Update() {
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 at = transform().position();
    // Scaled by the frame time, so the path does not depend on the frame rate: a sweepSpeed of 4
    // over 0.02 s moves it 0.08 sideways.
    transform().SetPosition({at.x + direction_ * sweepSpeed * dt, at.y - sinkSpeed * dt, at.z});
}

}  // namespace game
