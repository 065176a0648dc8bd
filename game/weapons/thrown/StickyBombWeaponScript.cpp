/*
 * Contacts decide whether the bomb becomes ready, sticks or just makes a sound; sticking parents
 * it to the boss part and removes its body and, shortly after, its collider. WaitAndExplode is the
 * fuse: tick, blast, then TearLimb. TearLimb relies on the stuck flag and the parent set at
 * contact, so both must still hold after the blast.
 */
#include "game/weapons/thrown/StickyBombWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void StickyBombWeaponScript::Reflect(engine::TypeBuilder<StickyBombWeaponScript>& type) {
    type.Field("tickSound", &StickyBombWeaponScript::tickSound)
        .Field("stuckSeverChance", &StickyBombWeaponScript::stuckSeverChance)
        .Coroutine("MakeSad", &StickyBombWeaponScript::MakeSad)
        .Coroutine("MakeNormal", &StickyBombWeaponScript::MakeNormal);
}

void StickyBombWeaponScript::Start() {
    GrenadeWeaponScript::Start();
    // This only ever sets the flag, so a bomb that is already ready stays ready.
    if (engine::Random::value() <= 0.5f) canStick = true;
}

void StickyBombWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    // A stuck bomb ignores further contacts, which keeps it on its first part and counts it only
    // once in stuckCount.
    if (stuck || other == nullptr || isDestroyed) return;
    if (other->GetComponent<StickyBombWeaponScript>() != nullptr) return;  // bombs ignore each other
    const engine::Vector3 here = transform().position();
    if (other->CompareTag(OrloConst::bossTag) && canStick) {
        stuck = true;
        ++stuckCount;
        transform().SetParent(&other->transform());
        PlayClipSet(bossHitSound, here, 0.7f);
        // About one sticking in five changes his face: expression 4 now, 3 after a second and 0
        // two seconds later, through MakeSad and MakeNormal.
        if (engine::Random::value() > 0.8f) {
            if (BossScript* boss = PlayScene::CurrentBoss()) boss->SetBossExpression(static_cast<BossExpression>(4));
            StopCoroutine("MakeSad");
            StartCoroutine("MakeSad");
        }
        StartCoroutine(MakeWeaponLight());
        // Without a body of its own the bomb is carried along by its parent instead of being moved
        // by physics.
        if (auto* body = GetComponent<engine::Rigidbody>()) Destroy(body);
        return;
    }
    if (other->CompareTag(OrloConst::wallTag)) canStick = true;  // sticks to the boss next time
    // A bomb that is not ready also gets here when it hits the boss, so it makes the wall sound
    // and does not stick.
    PlayClipSet(wallHitSound, here, 1.0f);
}

engine::Coroutine StickyBombWeaponScript::MakeSad() {
    co_await engine::WaitForSeconds(1.0f);
    // The boss is looked up again after the wait, since he may have gone or changed meanwhile.
    if (BossScript* boss = PlayScene::CurrentBoss()) boss->SetBossExpression(static_cast<BossExpression>(3));
    StopCoroutine("MakeNormal");
    StartCoroutine("MakeNormal");
}

engine::Coroutine StickyBombWeaponScript::MakeNormal() {
    co_await engine::WaitForSeconds(2.0f);
    if (BossScript* boss = PlayScene::CurrentBoss()) boss->SetBossExpression(static_cast<BossExpression>(0));
}

engine::Coroutine StickyBombWeaponScript::MakeWeaponLight() {
    co_await engine::WaitForSeconds(0.1f);
    if (auto* collider = GetComponent<engine::Collider>()) Destroy(collider);
}

engine::Coroutine StickyBombWeaponScript::WaitAndExplode(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (tickSound) OrloTool::PlaySound(tickSound.shared(), transform().position(), 0.5f);
    co_await engine::WaitForSeconds(kTickLead);
    // The bomb may have been destroyed during either wait. The blast comes kTickLead after the
    // tick, so the full fuse is seconds plus 0.25.
    if (isDestroyed) co_return;
    DoExplosionWithDamage(explosionRadius, explosionForce, explosionUpwardsModifier, transform().position());
    TearLimb();
}

void StickyBombWeaponScript::TearLimb() {
    // The roll comes last, so it is drawn only for a stuck bomb with blood allowed. The default
    // chance tears about one limb in ninety, and a chance of 0 tears none.
    if (!GameModel::IsRatedR() || !stuck || engine::Random::value() >= stuckSeverChance) return;
    engine::Transform* parent = transform().parent();
    if (parent == nullptr || !parent->gameObject().CompareTag(OrloConst::bossTag)) return;
    const BodyPart* part = parent->gameObject().GetComponent<BodyPart>();
    // Only a part known to be the head is spared; a boss-tagged parent without a BodyPart goes on
    // to SeverBossLimb.
    if (part != nullptr && part->bodyPartType == BodyPartType::Head) return;
    if (BossScript* boss = PlayScene::CurrentBoss()) boss->SeverBossLimb(&parent->gameObject());
}

}  // namespace game
