/*
 * Judges each contact by squared relative speed and by tag, in separate tests, so a hard hit on
 * the boss both hurts him and thuds. The boss is looked up at start and again on a contact if the
 * reference is empty.
 */
#include "game/weapons/thrown/DumbbellWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"

namespace game {

void DumbbellWeaponScript::Reflect(engine::TypeBuilder<DumbbellWeaponScript>& type) {
    type.Field("impactThreshold", &DumbbellWeaponScript::impactThreshold);
}

void DumbbellWeaponScript::Start() {
    WeaponScript::Start();
    boss = PlayScene::CurrentBoss();
}

void DumbbellWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    // Every contact counts: no once-only guard.
    if (!boss) boss = PlayScene::CurrentBoss();
    engine::GameObject* other = contact.gameObject.Get();
    const float s = contact.relativeVelocity.sqrMagnitude();
    const engine::Vector3 here = transform().position();
    // Speeds are squared: with the default threshold of 10, damage starts at 3.33 (about 1.8 units
    // per second) and the thud at 10 (about 3.2).
    if (other != nullptr && other->CompareTag(OrloConst::bossTag) && s >= impactThreshold / 3.0f) {
        SendBossDamage(contact);
        if (engine::Random::value() > 0.5f && boss) boss->PlayOuchAction();
    }
    if (s >= impactThreshold) PlayClipSet(bossHitSound, here, soundVolume * kQuietShare);
    // There is no speed test here, so even a light touch on a wall clanks at full soundVolume.
    if (other != nullptr && other->CompareTag(OrloConst::wallTag)) PlayClipSet(wallHitSound, here, soundVolume);
}

}  // namespace game
