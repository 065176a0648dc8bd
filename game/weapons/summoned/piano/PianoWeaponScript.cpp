/*
 * Handles a dropped piano from its first frame to its removal. Until the first floor contact its
 * damage child deals the hits; OnCollisionEnter then sets off the blasts and sets hasLanded, which
 * the child reads to stop. DestroyWeapon does not destroy at once but starts SelfDestruct, which
 * pushes the piano, lets it fall through things and removes it after kLeaveTime.
 */
#include "game/weapons/summoned/piano/PianoWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/CameraScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/summoned/SummonedTally.h"
#include "game/weapons/summoned/piano/PianoPassthroughDamageScript.h"

namespace game {

using engine::Vector3;

namespace {
constexpr int kPianoSpaceStage = 8;
}  // namespace

void PianoWeaponScript::Reflect(engine::TypeBuilder<PianoWeaponScript>& type) {
    type.Field("landingEffectPrefab", &PianoWeaponScript::landingEffectPrefab)
        .Field("damageTrigger", &PianoWeaponScript::damageTrigger)
        .Field("defaultLookLandingSound", &PianoWeaponScript::defaultLookLandingSound)
        .Field("alternateLookSprite", &PianoWeaponScript::alternateLookSprite)
        .Coroutine("SelfDestruct", &PianoWeaponScript::SelfDestruct);
}

void PianoWeaponScript::Start() {
    StartCoroutine("AutoDestoryGameObject");
    if (damageTrigger) {
        // The child deals damage by its own level, so it has to be handed this one.
        if (auto* child = damageTrigger->GetComponent<PianoPassthroughDamageScript>()) child->SetWeaponLevel(weaponLevelInInt());
    }
    if (engine::Random::value() > 0.5f) {
        if (auto* sprite = GetComponentInChildren<engine::SpriteRenderer>(); sprite != nullptr && !alternateLookSprite.empty()) {
            sprite->SetSprite(alternateLookSprite);
        }
        // Cleared even when there is no other sprite to show, which also silences the extra
        // landing sound.
        hasDefaultLook = false;
    }
}

void PianoWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    // Side walls share the tag, so the name picks out the floor; hasLanded lets only the first
    // such contact through.
    if (hasLanded || other == nullptr || !other->CompareTag(OrloConst::wallTag) || other->name() != BodyPart::kFloorName) {
        return;
    }
    if (!wallHitSound.empty() && wallHitSound.front()) OrloTool::PlaySound(wallHitSound.front().shared(), transform().position());
    if (hasDefaultLook && defaultLookLandingSound) {
        OrloTool::PlaySound(defaultLookLandingSound.shared(), transform().position());
    }
    // Two blasts follow: one at the boss without an effect, wherever he is, and one with the
    // effect 0.3 below the piano's position.
    if (BossScript* boss = PlayScene::CurrentBoss()) {
        DoExplosion(nullptr, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                    boss->transform().position());
    }
    DoExplosion(landingEffectPrefab.Get(), explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                transform().position() - Vector3(0.0f, 0.3f, 0.0f));
    hasLanded = true;
    SummonedTally::Count(&SummonedTally::pianosLanded, "pianosLanded");
    if (PlayScene* scene = PlayScene::instance.Get(); scene != nullptr && scene->cameraScript) {
        scene->cameraScript->shakeCamera(0.1f, 0.01f);
    }
}

void PianoWeaponScript::DestroyWeapon() {
    // The timer, a ring eviction and a newer piano may each ask: the piano leaves once.
    if (leaving_) return;
    leaving_ = true;
    StartCoroutine("SelfDestruct");
}

engine::Coroutine PianoWeaponScript::SelfDestruct() {
    if (BossScript* boss = PlayScene::CurrentBoss()) boss->SetBossExpression(static_cast<BossExpression>(0));
    // A draw of 0 gives side 1 and a draw of 1 gives -1, so the hop goes right or left. On stage 8
    // there is no hop, just a push down.
    const float side = 1.0f - 2.0f * static_cast<float>(engine::Random::Range(0, 2));
    const bool space = PlayScene::CurrentStageID() == kPianoSpaceStage;
    const Vector3 push = space ? Vector3(0.0f, -2.0f, 0.0f) : Vector3(side, 2.0f, 0.0f);
    if (auto* body = GetComponent<engine::Rigidbody>()) body->AddForce(push, engine::ForceMode::VelocityChange);
    // As a trigger the collider no longer rests on the floor, so the piano drops out while the
    // wait below runs.
    if (auto* collider = GetComponent<engine::Collider>()) collider->isTrigger = true;
    co_await engine::WaitForSeconds(kLeaveTime);
    isDestroyed = true;
    Destroy(&gameObject());
}

}  // namespace game
