/*
 * Turns a special droplet's contact with a boss part into a stain on that part and a tint over the
 * boss, then passes the contact on to the base droplet handling. The tint state lives in the gun
 * manager, so a later droplet can see that a tint is already running.
 */
#include "game/weapons/guns/WaterGunWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/guns/WaterGunWeaponManager.h"

namespace game {

namespace {
constexpr int kStainWound = 5;
}

void WaterGunWeaponScript::Reflect(engine::TypeBuilder<WaterGunWeaponScript>& type) {
    type.Field("stainPrefab", &WaterGunWeaponScript::stainPrefab).Field("bossTint", &WaterGunWeaponScript::bossTint);
}

void WaterGunWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    if (other != nullptr && other->CompareTag(OrloConst::bossTag) && isSpecial) {
        // Set before the base handler runs at the end, so that call already finds the changed
        // wound type.
        woundType = static_cast<WoundID>(kStainWound);
        if (stainPrefab) {
            engine::GameObject* stain = PlayScene::InstantiateManaged(
                stainPrefab.Get(), other->transform().position() + engine::Vector3{0.0f, 0.0f, -0.01f},
                engine::Quaternion::identity);
            if (stain != nullptr) stain->transform().SetParent(&other->transform(), true);
        }
        BossScript* boss = PlayScene::CurrentBoss();
        if (WaterGunWeaponManager* gun = manager.Get(); gun != nullptr && boss != nullptr && !boss->IsBossDead()) {
            // The first special hit starts the tint; while it lasts, further hits only renew the
            // time stamp.
            if (!gun->colorHasChanged()) gun->TintBoss(*boss, bossTint);
            gun->updateHitTimeStamp();
        }
    }
    GunWeaponScript::OnCollisionEnter(contact);
}

}  // namespace game
