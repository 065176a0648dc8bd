/*
 * Handles one hit per arrow in a single pass: it fixes the arrow in place, may set off a boss
 * reaction, sends damage and ends with the explosion. Having a parent is the state that matters,
 * since CupidWeaponScript clears it on shooting and a hit sets it again.
 */
#include "game/weapons/summoned/cupid/CupidArrowWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

void CupidArrowWeaponScript::OnTriggerEnter(engine::Collider& other) {
    if (transform().parent() != nullptr || isDestroyed) return;  // still on the bow, or stuck
    engine::GameObject& hit = other.gameObject();
    if (!hit.CompareTag(OrloConst::bossTag) && !hit.CompareTag(OrloConst::wallTag)) return;
    // Without body and collider the arrow no longer moves or triggers by itself; as a child it
    // then follows whatever it hit.
    if (auto* body = GetComponent<engine::Rigidbody>()) engine::Object::Destroy(body);
    if (auto* collider = GetComponent<engine::Collider>()) engine::Object::Destroy(collider);
    transform().SetParent(&hit.transform());
    if (hit.CompareTag(OrloConst::bossTag)) SummonedTally::Count(&SummonedTally::cupidArrowsStuck, "cupidArrowsStuck");
    const engine::Vector3 local = transform().localPosition();
    transform().SetLocalPosition({local.x, local.y, kStuckDepth});
    BossScript* boss = PlayScene::CurrentBoss();
    // The dazzle comes in about 4% of hits, walls included, and the dance before it in a fifth of
    // those: 0.04 * 0.2 = 0.8%.
    if (engine::Random::value() < 0.04f && boss != nullptr) {
        if (engine::Random::value() < 0.2f) boss->PlayDance1Action();
        boss->PlayDazzledAction();
    }
    SendBossDamage(other, false);
    float torque = explosionTorque;
    if (boss != nullptr && boss->bodyTransform() != nullptr && transform().position().x < boss->bodyTransform()->position().x)
        torque = -torque;
    if (!bossHitSound.empty()) PlayClipSetNoDraw({bossHitSound.front()}, transform().position());
    DoExplosion(explosionPrefabsOnBoss[0].Get(), explosionForce, torque, explosionRadius, explosionUpwardsModifier,
                transform().position());
}

}  // namespace game
