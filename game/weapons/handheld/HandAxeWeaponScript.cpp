/*
 * A swing that is fast enough and meets a boss part starts the cool-down, tries the chop and, when
 * the chop lands, counts towards the next blood stage on the blade.
 */
#include "game/weapons/handheld/HandAxeWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/handheld/BladeBlood.h"
#include "game/weapons/handheld/MacheteWeaponScript.h"

namespace game {

void HandAxeWeaponScript::Reflect(engine::TypeBuilder<HandAxeWeaponScript>& type) {
    type.Field("bloodPrefab", &HandAxeWeaponScript::bloodPrefab).Field("bloodSpriteName", &HandAxeWeaponScript::bloodSpriteName);
}

void HandAxeWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    // Both sides are squared speeds, so bossHitSqrSpeed has to be given squared: a threshold of 4
    // means a speed of 2.
    if (isHitCoolingDown || contact.relativeVelocity.sqrMagnitude() < bossHitSqrSpeed) return;
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr || !other->CompareTag(OrloConst::bossTag)) return;
    RestartHitCoolDown();
    if (!ChopBossPart(contact, *other)) return;
    if (BladeBlood::CountHit(hitCount, 1)) AddBlood();
}

void HandAxeWeaponScript::AddBlood() {
    if (GameModel::IsNoBlood()) return;
    engine::GameObject* blood = BladeBlood::AddStage(transform(), bloodPrefab.Get(), -0.01f, bloodStage);
    if (blood == nullptr) return;
    // The suffix is worked out after AddStage has been handed bloodStage, and follows the
    // machete's rule: A up to stage 1, B at 2, C beyond.
    BladeBlood::Show(*blood, bloodSpriteName + std::string(MacheteWeaponScript::BloodSuffix(bloodStage)));
}

}  // namespace game
