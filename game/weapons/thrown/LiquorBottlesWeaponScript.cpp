/*
 * Splits a bottle's collisions by whether the player is dragging it. A bottle that is not held
 * goes through the ordinary breakable handling and then counts contacts with gun objects toward an
 * objective. A held one bypasses the base handler, so SmashWhileHeld has to do the breaking, the
 * sounds and the boss reaction itself, and it reports the drink through the manager's static
 * drinkCount.
 */
#include "game/weapons/thrown/LiquorBottlesWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/guns/GunWeaponScript.h"
#include "game/weapons/thrown/LiquorBottleWeaponManager.h"

namespace game {

namespace {
constexpr auto kDrinkFace = static_cast<BossExpression>(1);
constexpr auto kDrinkSound = static_cast<BossSound>(23);
}  // namespace

void LiquorBottlesWeaponScript::Reflect(engine::TypeBuilder<LiquorBottlesWeaponScript>& /*type*/) {}

bool LiquorBottlesWeaponScript::IsHeld() const {
    // A bottle without a DraggableObject counts as not held and takes the ordinary path.
    const auto* draggable = GetComponent<DraggableObject>();
    return draggable != nullptr && draggable->isBeingDragged;
}

void LiquorBottlesWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    if (IsHeld()) {
        SmashWhileHeld(contact);
        return;
    }
    ShardMakerWeaponScript::OnCollisionEnter(contact);
    const engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr || other->GetComponent<GunWeaponScript>() == nullptr) return;
    // The counter is shared by all bottles and is not reset here. From the fourth hit on, each
    // further hit asks again for the objective.
    if (++LiquorBottleWeaponManager::bulletHitCount >= kBulletHitsForObjective) {
        if (GameModel* model = GameModel::instance.Get()) {
            model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kObjectiveBulletHits));
        }
    }
}

void LiquorBottlesWeaponScript::SmashWhileHeld(const engine::Collision& contact) {
    // Squared speed, to be compared with breakThreshold directly: a contact at speed 3 gives 9.
    const float s = contact.relativeVelocity.sqrMagnitude();
    const engine::GameObject* other = contact.gameObject.Get();
    if (s >= breakThreshold && !isExploded) {
        // Set before the effects, so a later contact of the same bottle does not run the break
        // again.
        isExploded = true;
        const engine::Vector3 where = transform().position();
        PlayClipSet(bossHitSound, where, soundVolume);
        DoExplosion(breakEffectPrefabs[static_cast<std::size_t>(weaponLevelInInt())].Get(), explosionForce,
                    explosionTorque, explosionRadius, explosionUpwardsModifier, where);
        DestroyWeapon();
    }
    // Stands before the speed check below, so even a gentle tap on a wall is heard.
    if (other != nullptr && other->CompareTag(OrloConst::wallTag)) PlayClipSet(wallHitSound, transform().position(), soundVolume);
    if (s < breakThreshold) return;
    if (other != nullptr && other->CompareTag(OrloConst::bossTag)) {
        SendBossDamage(contact, false);
        BossScript* boss = PlayScene::CurrentBoss();
        if (boss != nullptr && !boss->IsBossDead()) boss->SetBossExpressionWithSound(kDrinkFace, kDrinkSound);
    }
    ++LiquorBottleWeaponManager::drinkCount;
}

}  // namespace game
