/*
 * Turns claw contacts into boss hits, at most one per cool-down, and in the rated edition
 * sometimes cuts off a limb. Start sets the level's effect period and arms clawHitTimer, Update
 * counts it down, and OnCollisionEnter tests and restarts it before doing damage, sound, explosion
 * and severing in that order.
 */
#include "game/weapons/handheld/ClawWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/PrefabGenerator2.h"

namespace game {

void ClawWeaponScript::Reflect(engine::TypeBuilder<ClawWeaponScript>& type) {
    type.Field("clawEffect", &ClawWeaponScript::clawEffect)
        .Field("effectDurations", &ClawWeaponScript::effectDurations)
        .Field("clawHitCooldowns", &ClawWeaponScript::clawHitCooldowns)
        .Field("severChance", &ClawWeaponScript::severChance);
}

// Splits 0 to 1 into four equal quarters, so 0.6 gives the right hand; values from 0.75 up give
// the left foot.
BodyPartType ClawWeaponScript::PickLimb(float r) {
    if (r < 0.25f) return BodyPartType::LeftHand;
    if (r < 0.5f) return BodyPartType::RightFoot;
    if (r < 0.75f) return BodyPartType::RightHand;
    return BodyPartType::LeftFoot;
}

void ClawWeaponScript::Start() {
    SlashWeaponScript::Start();
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    if (auto* generator = clawEffect ? clawEffect->GetComponent<PrefabGenerator2>() : nullptr) {
        generator->cyclePeriod = effectDurations[level];
    }
    // The timer starts full, so contacts within the first cool-down after the start do nothing.
    clawHitTimer = clawHitCooldowns[level];
}

void ClawWeaponScript::Update() {
    if (clawHitTimer >= 0.0f) clawHitTimer -= engine::Time::deltaTime();
}

void ClawWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    if (clawHitTimer > 0.0f) return;
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    // Restarted before the tag is checked, so touching something other than the boss also uses up
    // the cool-down.
    clawHitTimer = clawHitCooldowns[level];
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr || !other->CompareTag(OrloConst::bossTag)) return;
    // Held by a Ref because the damage may destroy the part; the explosion below needs its
    // position.
    const engine::Ref<engine::GameObject> part = other;
    SendBossDamage(contact);
    PlayClipSet(bossHitSound, transform().position());
    if (!part) return;
    DoExplosion(explosionPrefabsOnBoss[level].Get(), explosionForce, explosionTorque, explosionRadius,
                explosionUpwardsModifier, part->transform().position());
    if (!GameModel::IsRatedR() || engine::Random::value() >= severChance) return;
    const BodyPartType limb = PickLimb(engine::Random::value());
    BossScript* current = PlayScene::CurrentBoss();
    if (current == nullptr) return;
    // If the drawn limb is already off, the part that was touched is cut instead, so the
    // successful roll is not spent on a missing limb.
    if (current->IsLimbSevered(limb)) {
        current->SeverBossLimb(part.Get());
    } else {
        current->SeverBossLimb(limb);
    }
}

}  // namespace game
