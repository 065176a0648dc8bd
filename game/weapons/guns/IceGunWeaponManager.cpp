/*
 * Runs a beam weapon in two halves that meet in lastHitCollider and lastHitPoint. Update casts the
 * ray each frame while the gun is touched, draws the beam and stores what it met;
 * WeaponManagerAction spends a round and lets BeamStrike act on that stored hit. beamReady ties
 * the beam to the reload: it drops when a reload is seen and comes back once cooldownTimer has run
 * out. The effects and the beam renderer belong to a weapon level and are remade when the level
 * changes.
 */
#include "game/weapons/guns/IceGunWeaponManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/GunRunStats.h"
#include "game/weapons/guns/IceGunSpikeScript.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void IceGunWeaponManager::Reflect(engine::TypeBuilder<IceGunWeaponManager>& type) {
    type.Field("impactEffectPrefabs", &IceGunWeaponManager::impactEffectPrefabs)
        .Field("muzzleEffectPrefabs", &IceGunWeaponManager::muzzleEffectPrefabs)
        .Field("beamRenderers", &IceGunWeaponManager::beamRenderers)
        .Field("aimPoint", &IceGunWeaponManager::aimPoint)
        .Field("muzzleEffectAnchor", &IceGunWeaponManager::muzzleEffectAnchor)
        .Field("beamAudio", &IceGunWeaponManager::beamAudio)
        .Field("beamOffSound", &IceGunWeaponManager::beamOffSound)
        .Field("tintedSprite", &IceGunWeaponManager::tintedSprite)
        .Field("tintByLevel", &IceGunWeaponManager::tintByLevel)
        .Field("spikePrefab", &IceGunWeaponManager::spikePrefab)
        .Field("beamDamage", &IceGunWeaponManager::beamDamage)
        .Field("beamCoins", &IceGunWeaponManager::beamCoins)
        .Field("beamWound", &IceGunWeaponManager::beamWound)
        .Field("beamLayerMask", &IceGunWeaponManager::beamLayerMask)
        .Field("impactForce", &IceGunWeaponManager::impactForce)
        .Field("spikeChance", &IceGunWeaponManager::spikeChance)
        .Field("animatedReload", &IceGunWeaponManager::animatedReload);
}

void IceGunWeaponManager::Start() {
    WeaponManager::Start();
    UpdatePSEffects(weaponLevel);
}

void IceGunWeaponManager::UpdatePSEffects(WeaponLevel) {
    // The parameter is ignored. The raw weaponLevel is remembered because Update compares against
    // that same field; otherwise the effects would be rebuilt every frame.
    shownLevel_ = weaponLevel;
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    // Destroys the old instance before making the new one, so a level change never leaves two. A
    // level without a prefab leaves the reference null, which the users of both effects check for.
    // New instances wait off screen until TraceBeam places them.
    const auto remake = [this](engine::Ref<GameObject>& live, GameObject* prefab, engine::Transform* parent) {
        if (live) engine::Object::Destroy(live.Get());
        live = nullptr;
        if (prefab == nullptr) return;
        live = engine::Object::Instantiate(prefab, OrloConst::offScreenPosition, engine::Quaternion::identity);
        if (live) live->transform().SetParent(parent != nullptr ? parent : &transform(), true);
    };
    remake(impactEffect, impactEffectPrefabs[level].Get(), &transform());
    remake(muzzleEffect, muzzleEffectPrefabs[level].Get(), muzzleEffectAnchor.Get());
    if (!beamRenderers.empty()) {
        // All renderers go dark first, or the previous level's beam would stay lit beside the new
        // one.
        for (const auto& renderer : beamRenderers) {
            if (renderer) renderer->enabled = false;
        }
        // Clamped so that levels can share a renderer: with a single entry, level 1 gives min(1,
        // 0) = 0.
        beam = beamRenderers[std::min(level, beamRenderers.size() - 1)];
    }
    if (tintedSprite) {
        if (auto* sprite = tintedSprite->GetComponent<engine::SpriteRenderer>()) sprite->color = tintByLevel[level];
    }
}

void IceGunWeaponManager::WeaponManagerAction(GameObject*, const Vector3& start, const Vector3& current,
                                              TouchType type) {
    bool fire = HandleTouchPhase(start, current, type);
    // Checked after the touch phase so that an empty clip overrides a shot that was due. The shot
    // that takes bulletsLeft from 1 to 0 still strikes; the next call, whatever its touch type,
    // starts the reload.
    if (bulletsLeft < 1) {
        ReloadGun();
        fire = false;
        RaiseHammer();
    }
    if (fire) {
        // The round is spent even when BeamStrike finds no stored hit and does nothing.
        bulletsLeft -= 1;
        BeamStrike();
        LowerHammer();
        AfterShot(current);
    }
    if (type == TouchType::Ended) ParkGun();
}

void IceGunWeaponManager::BeamStrike() {
    engine::Collider* hit = lastHitCollider.Get();
    if (hit == nullptr) return;
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    GameObject& object = hit->gameObject();
    if (BodyPart* part = object.GetComponent<BodyPart>()) {
        BeamHitBoss(*part, beamDamage[level], beamCoins[level], beamWound);
        if (auto* body = object.GetComponent<engine::Rigidbody>()) {
            body->AddExplosionForce(impactForce, lastHitPoint, 1.0f);
            const BossScript* current = PlayScene::CurrentBoss();
            if (const engine::Transform* bossBody = current != nullptr ? current->bodyTransform() : nullptr) {
                if (auto* whole = bossBody->gameObject().GetComponent<engine::Rigidbody>()) {
                    // Pushes the whole boss along x only, by the side the struck part is on: a
                    // part at x = 1 with the muzzle at x = 3 gives -200, and a part level with the
                    // muzzle also goes left.
                    const float away = object.transform().position().x <= MuzzlePosition().x ? -kBossPush : kBossPush;
                    whole->AddForce({away, 0.0f, 0.0f}, engine::ForceMode::Acceleration);
                }
            }
        }
    }
    // Runs for whatever was hit, walls included, so a beam on a wall still shoves bodies near the
    // impact.
    PushAround(lastHitPoint, impactForce, kPushRadius, 0.5f);
    if (object.CompareTag(OrloConst::wallTag) && spikePrefab && engine::Random::value() < spikeChance) {
        GameObject* spike = PlayScene::InstantiateManaged(spikePrefab.Get(), lastHitPoint, engine::Quaternion::identity);
        if (spike == nullptr) return;
        if (auto* script = spike->GetComponent<IceGunSpikeScript>()) {
            // The spike's own Start reads its parent's name to choose its rotation, so the wall
            // must be set before that runs.
            spike->transform().SetParent(&object.transform(), true);
            script->damage = beamDamage[level];
            script->coins = beamCoins[level];
            // The spike hurts at the pace of the gun's fire at this level, with the same damage
            // and coins as a direct strike.
            script->hitInterval = holdCooldown[level];
            GunRunStats::Count(GunRunStats::iceSpikes, "iceSpikes");
        }
    }
}

// Parks the effects off screen instead of destroying them, so that TraceBeam can bring them back
// at once. The stored hit is left as it is.
void IceGunWeaponManager::HideBeam() {
    if (beam) beam->enabled = false;
    if (impactEffect) impactEffect->transform().SetPosition(OrloConst::offScreenPosition);
    if (muzzleEffect) muzzleEffect->transform().SetPosition(OrloConst::offScreenPosition);
    if (beamAudio) beamAudio->Stop();
}

void IceGunWeaponManager::TraceBeam() {
    beam->enabled = true;
    const Vector3 from = MuzzlePosition();
    // Without an aim point the ray follows the gun's own axis. Dropping z keeps the ray in the
    // muzzle's plane.
    Vector3 direction = (aimPoint ? aimPoint->position() : from + GunAxis()) - from;
    direction.z = 0.0f;
    engine::RaycastHit hit;
    // A miss leaves the stored hit and the beam's end points from the last contact, so a shot
    // fired now still strikes what was touched before.
    if (!engine::Physics::Raycast(from, direction, hit, kBeamLength, static_cast<std::uint32_t>(beamLayerMask))) return;
    lastHitCollider = hit.collider;
    lastHitPoint = hit.point;
    // The impact takes the gun's depth, so the beam's end, the impact effect and a new spike all
    // start from that plane.
    lastHitPoint.z = transform().position().z;
    beam->SetPositionCount(2);
    beam->SetPosition(0, from);
    beam->SetPosition(1, lastHitPoint);
    if (impactEffect) impactEffect->transform().SetPosition(lastHitPoint);
    // Zero in local space puts the effect right on the anchor it was parented to.
    if (muzzleEffect) muzzleEffect->transform().SetLocalPosition(Vector3::zero);
    // Called every frame, so the sound is started only when it isn't already playing, and only at
    // a game volume of exactly 1.
    if (beamAudio && !beamAudio->isPlaying() && GameModel::gameVolume == 1.0f) beamAudio->Play();
}

void IceGunWeaponManager::Update() {
    GunWeaponManager::Update();
    if (shownLevel_ != weaponLevel) UpdatePSEffects(weaponLevel);
    // Clearing beamReady makes this run once per reload, although justReloaded may stay set for
    // longer.
    if (beamReady && justReloaded) {
        beamReady = false;
        if (animatedReload) {
            StartCoroutine(reloadAnimation());
        } else {
            HideBeam();
            if (beamOffSound) OrloTool::PlaySound(beamOffSound.shared());
        }
    } else if (!beamReady && cooldownTimer <= 0.0f) {
        beamReady = true;
    } else if (!beamReady && animatedReload && beam && impactEffect) {
        // While reloadAnimation pulls the impact effect back to the muzzle, the beam's far end
        // follows it, which makes the beam seem to retract.
        beam->SetPositionCount(2);
        beam->SetPosition(0, MuzzlePosition());
        beam->SetPosition(1, impactEffect->transform().position());
    }
    // Both branches need beamReady, so the retracting beam is neither traced anew nor hidden by
    // Update; reloadAnimation switches it off itself.
    if (isTouching && beamReady && beam) {
        TraceBeam();
    } else if (beamReady && beam) {
        HideBeam();
    }
}

engine::Coroutine IceGunWeaponManager::reloadAnimation() {
    if (!impactEffect || !muzzleEffect) co_return;
    impactEffect->transform().SetParent(&transform(), true);
    engine::Transform* child = impactEffect->transform().Find(kImpactChildName);
    auto* sparks = child != nullptr ? child->gameObject().GetComponent<engine::ParticleEmitter>() : nullptr;
    // No sparks while the effect slides back; emission is switched on again once it is parked off
    // screen.
    if (sparks != nullptr) sparks->emit = false;
    OrloTool::MoveTo(*impactEffect, muzzle ? muzzle->localPosition() : Vector3::zero, 0.25f);
    co_await engine::WaitForSeconds(0.25f);
    // The references are tested again because a level change during the wait can have replaced the
    // effects.
    if (beam) beam->enabled = false;
    if (impactEffect) impactEffect->transform().SetPosition(OrloConst::offScreenPosition);
    if (muzzleEffect) muzzleEffect->transform().SetPosition(OrloConst::offScreenPosition);
    if (child != nullptr) {
        if (auto* emitter = child->gameObject().GetComponent<engine::ParticleEmitter>()) emitter->emit = true;
    }
}

}  // namespace game
