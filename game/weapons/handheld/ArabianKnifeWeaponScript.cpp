/*
 * Counts fast boss contacts into a blood level and shows that level as particle emission and
 * falling drops, on top of the base sword behaviour. Start stores the particle rate that Update
 * later scales, the drag callbacks switch bleeding and the held flag, and collisions raise the
 * level that Update reads each frame.
 */
#include "game/weapons/handheld/ArabianKnifeWeaponScript.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/CameraScript.h"
#include "game/toolkit/OrloConst.h"

namespace game {

void ArabianKnifeWeaponScript::Reflect(engine::TypeBuilder<ArabianKnifeWeaponScript>& type) {
    type.Field("dropPrefab", &ArabianKnifeWeaponScript::dropPrefab)
        .Field("bloodParticles", &ArabianKnifeWeaponScript::bloodParticles)
        .Field("pointAngle", &ArabianKnifeWeaponScript::pointAngle)
        .Field("dropInterval", &ArabianKnifeWeaponScript::dropInterval)
        .Field("hitsPerBloodLevel", &ArabianKnifeWeaponScript::hitsPerBloodLevel)
        .Field("maxBloodLevel", &ArabianKnifeWeaponScript::maxBloodLevel);
}

void ArabianKnifeWeaponScript::Start() {
    SwordActionMeleeWeaponScript::Start();
    boss = PlayScene::CurrentBoss();
    dropTimer = dropInterval;
    if (!bloodParticles) return;
    if (GameModel::IsNoBlood()) {
        // The particle object is destroyed only when it is separate from the knife, since
        // otherwise the weapon itself would go. Clearing the reference makes SetBleeding and
        // Update skip the particles from then on.
        if (&bloodParticles->gameObject() != &gameObject()) Destroy(&bloodParticles->gameObject());
        bloodParticles = nullptr;
        return;
    }
    // The authored rate must be saved before it is zeroed, because Update scales from it: level 2
    // of 5 gives 40% of it.
    baseEmissionRate = bloodParticles->emissionRate;
    bloodParticles->emissionRate = 0.0f;
}

void ArabianKnifeWeaponScript::SetBleeding(bool on) {
    if (bloodParticles) bloodParticles->enableEmission = on;
}

void ArabianKnifeWeaponScript::OnDragBegin() {
    SwordActionMeleeWeaponScript::OnDragBegin();
    SetBleeding(true);
    isHeld = true;
}

void ArabianKnifeWeaponScript::OnDragEnd() {
    SwordActionMeleeWeaponScript::OnDragEnd();
    SetBleeding(false);
    isHeld = false;
}

void ArabianKnifeWeaponScript::OnDragMoved() {
    if (!boss || boss->headTransform() == nullptr) return;
    const engine::Vector3 d = transform().localPosition() - boss->headTransform()->position();
    engine::Quaternion q = engine::Quaternion::LookRotation(d, {0.0f, 0.0f, 1.0f});
    // Keeping only z and w leaves a turn about the z axis, so the knife stays flat in the picture
    // plane; pointAngle is then added on top.
    q.x = 0.0f;
    q.y = 0.0f;
    transform().SetRotation(q);
    transform().Rotate(0.0f, 0.0f, pointAngle);
}

void ArabianKnifeWeaponScript::Update() {
    SwordActionMeleeWeaponScript::Update();
    // The timer also runs down while the knife lies idle, so a bloodied knife can drop at once
    // when picked up.
    if (dropTimer > 0.0f) dropTimer -= engine::Time::deltaTime();
    if (isHeld && bloodLevel > 0.0f && dropPrefab && dropTimer <= 0.0f) {
        Instantiate(dropPrefab.Get(), transform().position(), engine::Quaternion::identity);
        dropTimer = dropInterval;
    }
    if (bloodParticles) bloodParticles->emissionRate = baseEmissionRate * bloodLevel / maxBloodLevel;
}

void ArabianKnifeWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    SwordActionMeleeWeaponScript::OnCollisionEnter(contact);
    const engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr || !other->CompareTag(OrloConst::bossTag) || OwnSqrSpeed() < kBloodHitSqrSpeed) return;
    hitTotal += 1.0f;
    // With 30 hits per level, contacts 30, 60 and so on up to 150 each add one level; at the
    // maximum of 5 the total still counts but the level stays.
    if (bloodLevel < maxBloodLevel && std::fmod(hitTotal, hitsPerBloodLevel) == 0.0f) bloodLevel += 1.0f;
    if (GameModel::IsNoBlood() || !GameModel::IsRatedR()) return;
    if (PlayScene* scene = PlayScene::instance.Get(); scene != nullptr && scene->cameraScript) {
        scene->cameraScript->AddScreenBlood();
    }
}

}  // namespace game
