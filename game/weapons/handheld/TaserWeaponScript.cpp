/*
 * Turns a fast enough contact into damage and a blast on the boss, or into a blast alone on a
 * wall. A boss hit needs the taser to be held and its cool-down to be over; the wall branch asks
 * for neither. The boss's reaction is drawn by Electrifies from a roll and the weapon level.
 */
#include "game/weapons/handheld/TaserWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"

namespace game {

void TaserWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    const float speed = OwnSqrSpeed();
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    if (!isHitCoolingDown && other->CompareTag(OrloConst::bossTag) && speed >= bossHitSqrSpeed && isDragging) {
        // Kept as a Ref and tested again after the damage, because the blast below reads the
        // part's position.
        const engine::Ref<engine::GameObject> part = other;
        isHitCoolingDown = true;
        SendBossDamage(contact);
        StopCoroutine("RunHitCoolDownTimer");
        StartCoroutine("RunHitCoolDownTimer");
        if (BossScript* boss = PlayScene::CurrentBoss()) {
            // A roll of 20 makes him twitch at level 0, where the limit is 15, but electrifies him
            // at level 1, where it is 30.
            if (Electrifies(engine::Random::Range(1, 100), weaponLevelInInt())) {
                boss->PlayElectrifiedAction(false);
            } else {
                boss->PlayTwitchingAction();
            }
        }
        if (part) {
            DoExplosion(explosionPrefabsOnBoss[level].Get(), explosionForce, explosionTorque, explosionRadius,
                        explosionUpwardsModifier, part->transform().position());
        }
        PlayClipSet(bossHitSound, transform().position());
        return;
    }
    if (speed >= wallHitSqrSpeed && other->CompareTag(OrloConst::wallTag)) {
        DoExplosion(explosionPrefabsOnWall[level].Get(), explosionForce, explosionTorque, explosionRadius,
                    explosionUpwardsModifier, transform().position());
    }
}

}  // namespace game
