/*
 * Turns a contact with an object tagged as boss into a sound and a light hit on the scene's first
 * boss.
 */
#include "game/boss/HitBossBox.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void HitBossBox::OnCollisionEnter(const engine::Collision& collision) {
    BossScript* boss = BossScript::FirstInScene();
    const engine::GameObject* other = collision.gameObject.Get();
    // Without a boss, or when the other object is gone or untagged, the contact makes no sound
    // either.
    if (boss == nullptr || other == nullptr || !other->CompareTag(OrloConst::bossTag)) return;
    const Sound sound = engine::Random::value() >= 0.5f ? Sound::HitHard : Sound::HitSoft;
    OrloTool::PlaySound(sound, transform().position(), 0.2f);
    boss->AttackBoss(1.0f, 0.1f, WoundID::Bump, static_cast<WeaponID>(-1), boss->head.Get());
}

}  // namespace game
