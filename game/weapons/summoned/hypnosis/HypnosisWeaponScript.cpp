/*
 * Answers a trigger contact with a boss-tagged collider by sending damage, starting the hypnotised
 * action and setting off a blast. The contact sets isHitCoolingDown, and later contacts are
 * dropped while that flag stands.
 */
#include "game/weapons/summoned/hypnosis/HypnosisWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

void HypnosisWeaponScript::Reflect(engine::TypeBuilder<HypnosisWeaponScript>& type) {
    type.Field("hypnosisTime", &HypnosisWeaponScript::hypnosisTime);
}

void HypnosisWeaponScript::Start() {
    PassThroughWeaponScript::Start();
    SummonedTally::Mark("hypnosisCast");
}

void HypnosisWeaponScript::OnTriggerEnter(engine::Collider& other) {
    if (isHitCoolingDown || !other.gameObject().CompareTag(OrloConst::bossTag)) return;
    if (isDestroyed || gameObject().IsMarkedForDestroy()) return;
    // Read before the damage goes out, so the blast is centred where the part was at contact,
    // whatever the hit does to it.
    const engine::Vector3 partPosition = other.transform().position();
    SendBossDamage(other);
    isHitCoolingDown = true;
    if (BossScript* boss = PlayScene::CurrentBoss()) {
        boss->PlayHypnotisedAction(hypnosisTime);
        boss->PlaySound(BossSound::Ouch3);
        SummonedTally::Count(&SummonedTally::hypnoses, "hypnoses");
    }
    // Stopping first keeps a single timer, so the cool-down is measured from this hit.
    StopCoroutine("RunHitCoolDownTimer");
    StartCoroutine("RunHitCoolDownTimer");
    DoExplosion(GetExplosionPrefabOnBoss(), explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                partPosition);
    PlayClipSet(bossHitSound, transform().position());
}

}  // namespace game
