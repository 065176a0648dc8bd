/*
 * Asks the current boss for the electric twitch when the ball touches a boss part, then passes
 * every contact, boss or not, to the gun projectile's own handling.
 */
#include "game/weapons/guns/TeslaBallWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"

namespace game {

void TeslaBallWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    const engine::GameObject* other = contact.gameObject.Get();
    if (other != nullptr && other->CompareTag(OrloConst::bossTag)) {
        // Having no current boss skips only the twitch; the base call below still runs.
        if (BossScript* boss = PlayScene::CurrentBoss()) boss->PlayElectrifiedAction(false);
    }
    GunWeaponScript::OnCollisionEnter(contact);
}

}  // namespace game
