/*
 * Adds a sinking fuse and a boss reaction to the grenade, leaving the blast itself to the base
 * class.
 */
#include "game/weapons/thrown/BombBombWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"

namespace game {

void BombBombWeaponScript::Reflect(engine::TypeBuilder<BombBombWeaponScript>& type) {
    type.Field("fuseObject", &BombBombWeaponScript::fuseObject).Field("fuseStep", &BombBombWeaponScript::fuseStep);
}

void BombBombWeaponScript::Start() {
    GrenadeWeaponScript::Start();
    StartCoroutine(burnFuse());
}

engine::Coroutine BombBombWeaponScript::burnFuse() {
    // The sinking has no lowest position; it goes on while the fuse object exists. With fuseStep
    // 0.001, a hundred steps lower it by 0.1.
    while (fuseObject) {
        engine::Transform& fuse = fuseObject->transform();
        fuse.SetLocalPosition(fuse.localPosition() - engine::Vector3{0.0f, fuseStep, 0.0f});
        co_await engine::WaitForSeconds(kFuseStepSeconds);
    }
}

void BombBombWeaponScript::DoExplosionWithDamage(float radius, float force, float upwardsModifier,
                                                const engine::Vector3& point) {
    // A further blast call on a destroyed bomb must not make the boss twitch again.
    if (isDestroyed) return;
    if (BossScript* boss = PlayScene::CurrentBoss()) boss->PlayTwitchingAction();
    GrenadeWeaponScript::DoExplosionWithDamage(radius, force, upwardsModifier, point);
}

}  // namespace game
