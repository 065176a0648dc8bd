/*
 * Runs a beam gun along two paths. Update traces the beam while it is touched and ready, and
 * stores the collider and point it hit; WeaponManagerAction spends ammunition and lets BeamStrike
 * act on that stored hit, without a ray of its own. UpdatePSEffects must choose the level's line
 * and impact before they are drawn, so Start calls it and Update repeats it after a level change.
 * During a reload the ready flag holds the trace back until the cooldown has run out.
 */
#include "game/weapons/guns/SoundGunWeaponManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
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

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr engine::Color kUpgradedSegment{1.0f, 0.0f, 0.0f, 1.0f};
}

void SoundGunWeaponManager::Reflect(engine::TypeBuilder<SoundGunWeaponManager>& type) {
    type.Field("levelBeams", &SoundGunWeaponManager::levelBeams)
        .Field("aimPoint", &SoundGunWeaponManager::aimPoint)
        .Field("beamLoopSource", &SoundGunWeaponManager::beamLoopSource)
        .Field("beamStopSound", &SoundGunWeaponManager::beamStopSound)
        .Field("levelTintObject", &SoundGunWeaponManager::levelTintObject)
        .Field("levelTints", &SoundGunWeaponManager::levelTints)
        .Field("levelDamage", &SoundGunWeaponManager::levelDamage)
        .Field("levelCoins", &SoundGunWeaponManager::levelCoins)
        .Field("segmentPrefabs", &SoundGunWeaponManager::segmentPrefabs)
        .Field("levelImpactPrefabs", &SoundGunWeaponManager::levelImpactPrefabs)
        .Field("emitter", &SoundGunWeaponManager::emitter)
        .Field("rayLayerMask", &SoundGunWeaponManager::rayLayerMask)
        .Field("woundKind", &SoundGunWeaponManager::woundKind)
        .Field("blastForce", &SoundGunWeaponManager::blastForce)
        .Field("animateRetract", &SoundGunWeaponManager::animateRetract)
        .Field("emitterMaxEmission", &SoundGunWeaponManager::emitterMaxEmission)
        .Field("emitterMinEmission", &SoundGunWeaponManager::emitterMinEmission);
}

void SoundGunWeaponManager::OnDestroy() {
    WeaponManager::OnDestroy();
    DestroySegments();  // plain instances: they go with the gun
}

void SoundGunWeaponManager::Start() {
    WeaponManager::Start();
    UpdatePSEffects(weaponLevel);
    SetEmission(0.0f, 0.0f);
}

// The argument is not used: the member weaponLevel decides, and shownLevel_ remembers it so that
// Update calls this again only after a change.
void SoundGunWeaponManager::UpdatePSEffects(WeaponLevel) {
    shownLevel_ = weaponLevel;
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    if (impactEffect) engine::Object::Destroy(impactEffect.Get());
    impactEffect = nullptr;
    if (GameObject* prefab = levelImpactPrefabs[level].Get()) {
        // The impact waits off screen until TraceBeam moves it to a hit.
        impactEffect = engine::Object::Instantiate(prefab, OrloConst::offScreenPosition, engine::Quaternion::identity);
        if (impactEffect) impactEffect->transform().SetParent(&transform(), true);
    }
    for (const auto& renderer : levelBeams) {
        if (renderer) renderer->enabled = false;
    }
    // A list with too few entries falls back to its last line: at level 1 with one entry the index
    // is min(1, 0) = 0. The lines were switched off just before, so the old level's beam does not
    // stay visible.
    if (!levelBeams.empty()) beam = levelBeams[std::min(level, levelBeams.size() - 1)];
    if (levelTintObject) {
        if (auto* sprite = levelTintObject->GetComponent<engine::SpriteRenderer>()) sprite->color = levelTints[level];
    }
    // Segments of the old level's look go; the beam makes them again.
    DestroySegments();
}

void SoundGunWeaponManager::SetEmission(float minimum, float maximum) {
    if (!emitter) return;
    emitter->minEmission = minimum;
    emitter->maxEmission = maximum;
}

void SoundGunWeaponManager::DestroySegments() {
    // Only places 1 to 8 hold segments; 0 and 9 are the muzzle and hit ends of the beam. Clearing
    // the reference makes TraceBeam build that segment anew.
    for (std::size_t i = 1; i + 1 < segments.size(); ++i) {
        if (segments[i]) engine::Object::Destroy(segments[i].Get());
        segments[i] = nullptr;
    }
}

void SoundGunWeaponManager::WeaponManagerAction(GameObject*, const Vector3& start, const Vector3& current,
                                                TouchType type) {
    const float maxEmission = static_cast<float>(emitterMaxEmission);
    const float minEmission = static_cast<float>(emitterMinEmission);
    bool fire = HandleTouchPhase(start, current, type);
    if (type == TouchType::Began) {
        // At level 1 the touch starts with a doubled range, and a firing call puts back the plain
        // one: 50 becomes 100 and then 50 again.
        const float boost = GetWeaponLevel() == 1 ? 2.0f : 1.0f;
        SetEmission(minEmission * boost, maxEmission * boost);
        if (emitter && GetWeaponLevel() == 1) emitter->doesAnimateColor = true;
    }
    if (fire) SetEmission(minEmission, maxEmission);
    // Tested before the shot, so a call with an empty clip asks for the reload and neither strikes
    // nor takes the count below zero.
    if (bulletsLeft < 1) {
        DestroySegments();
        SetEmission(0.0f, 0.0f);
        ReloadGun();
        fire = false;
        RaiseHammer();
    }
    if (fire) {
        bulletsLeft -= 1;
        BeamStrike();
        LowerHammer();
        AfterShot(current);
    }
    if (type == TouchType::Ended) {
        SetEmission(0.0f, 0.0f);
        DestroySegments();
        ParkGun();
    }
}

void SoundGunWeaponManager::BeamStrike() {
    engine::Collider* hit = hitCollider.Get();
    if (hit == nullptr) return;
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    GameObject& object = hit->gameObject();
    if (BodyPart* part = object.GetComponent<BodyPart>()) {
        if (!boss) boss = PlayScene::CurrentBoss();
        if (BossScript* owner = part->boss.Get()) {
            owner->PlaySoundAttackAction();
            // This compares the health left before BeamHitBoss is called for this shot: with 1
            // left and a damage of 1 the head goes.
            if (GameModel::IsRatedR() && level == 1 && owner->currentHP <= levelDamage[level]) owner->HeadExplode();
            BeamHitBoss(*part, levelDamage[level], levelCoins[level], woundKind, false);
        }
        if (auto* body = object.GetComponent<engine::Rigidbody>()) body->AddExplosionForce(blastForce, hitPoint, 1.0f);
    }
    // This push also runs when the beam rests on something that is not a body part.
    PushAround(hitPoint, blastForce, kPushRadius, 0.5f);
}

void SoundGunWeaponManager::LayBeam(const Vector3& from, const Vector3& to) {
    // Ten points make nine gaps: a beam of 4.5 units has a step of 0.5, and point 3 lies 1.5 from
    // the start.
    const Vector3 step = (to - from) * (1.0f / static_cast<float>(kBeamPoints - 1));
    for (int i = 0; i < kBeamPoints; ++i) beamPoints[static_cast<std::size_t>(i)] = from + step * static_cast<float>(i);
    if (!beam) return;
    beam->SetPositionCount(kBeamPoints);
    for (int i = 0; i < kBeamPoints; ++i) beam->SetPosition(i, beamPoints[static_cast<std::size_t>(i)]);
}

void SoundGunWeaponManager::TraceBeam() {
    // The caller must have checked beam, which is used here without a test.
    beam->enabled = true;
    const Vector3 from = MuzzlePosition();
    Vector3 direction = (aimPoint ? aimPoint->position() : from + GunAxis()) - from;
    // Depth is dropped so that the ray stays at the muzzle's own depth, whatever the depth of the
    // aim point.
    direction.z = 0.0f;
    engine::RaycastHit hit;
    // A miss leaves the last points, segments, impact and stored hit as they were, so the beam
    // keeps its shape until a ray lands again or the touch ends.
    if (!engine::Physics::Raycast(from, direction, hit, kBeamLength, static_cast<std::uint32_t>(rayLayerMask))) return;
    hitCollider = hit.collider;
    hitPoint = hit.point;
    hitPoint.z = transform().position().z;
    // The segments below are placed on beamPoints, so the line has to be laid first.
    LayBeam(from, hitPoint);
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    for (std::size_t i = 1; i + 1 < segments.size(); ++i) {
        // A segment is made on the first hit after DestroySegments and only moved after that. A
        // level without a segment prefab shows the bare line.
        if (!segments[i]) {
            GameObject* prefab = segmentPrefabs[level].Get();
            if (prefab == nullptr) continue;
            segments[i] = engine::Object::Instantiate(prefab, beamPoints[i], transform().rotation());
            if (segments[i] && level == 1) {
                if (auto* sprite = segments[i]->GetComponentInChildren<engine::SpriteRenderer>()) sprite->color = kUpgradedSegment;
            }
        } else {
            segments[i]->transform().SetPosition(beamPoints[i]);
            segments[i]->transform().SetRotation(transform().rotation());
        }
    }
    if (impactEffect) impactEffect->transform().SetPosition(hitPoint);
    // This is reached on each traced hit, so the loop is started only when it is not already
    // playing, and only at a gameVolume of exactly 1.
    if (beamLoopSource && !beamLoopSource->isPlaying() && GameModel::gameVolume == 1.0f) beamLoopSource->Play();
}

void SoundGunWeaponManager::Update() {
    GunWeaponManager::Update();
    if (shownLevel_ != weaponLevel) UpdatePSEffects(weaponLevel);
    // A flagged reload takes the gun out of the ready state, and the else keeps it from coming
    // back in the same call. It returns once cooldownTimer is down to zero.
    if (ready && justReloaded) {
        ready = false;
        if (animateRetract) {
            StartCoroutine(reloadAnimation());
        } else {
            if (beam) beam->enabled = false;
            if (impactEffect) impactEffect->transform().SetPosition(OrloConst::offScreenPosition);
            if (beamLoopSource) beamLoopSource->Stop();
            if (beamStopSound) OrloTool::PlaySound(beamStopSound.shared());
        }
    } else if (!ready && cooldownTimer <= 0.0f) {
        ready = true;
    }
    // While reloadAnimation pulls the impact in, the line is laid to wherever the impact is now,
    // so the beam shortens with it.
    if (!ready && cooldownTimer > 0.0f && animateRetract && impactEffect) {
        LayBeam(MuzzlePosition(), impactEffect->transform().position());
    }
    // A gun that is not ready matches neither branch, which leaves a retracting beam visible until
    // reloadAnimation hides it.
    if (isTouching && ready && beam) {
        TraceBeam();
    } else if (ready && beam) {
        beam->enabled = false;
        if (impactEffect) impactEffect->transform().SetPosition(OrloConst::offScreenPosition);
        if (beamLoopSource) beamLoopSource->Stop();
    }
}

engine::Coroutine SoundGunWeaponManager::reloadAnimation() {
    if (!impactEffect) co_return;
    impactEffect->transform().SetParent(&transform(), true);
    engine::Transform* child = impactEffect->transform().Find(kImpactChildName);
    if (child != nullptr) {
        // The sparks pause while the impact travels and are switched on again once it is off
        // screen, so the next hit shows them.
        if (auto* sparks = child->gameObject().GetComponent<engine::ParticleEmitter>()) sparks->emit = false;
    }
    OrloTool::MoveTo(*impactEffect, muzzle ? muzzle->localPosition() : Vector3::zero, 0.25f);
    co_await engine::WaitForSeconds(0.25f);
    if (beam) beam->enabled = false;
    if (impactEffect) impactEffect->transform().SetPosition(OrloConst::offScreenPosition);
    if (child != nullptr) {
        if (auto* sparks = child->gameObject().GetComponent<engine::ParticleEmitter>()) sparks->emit = true;
    }
}

}  // namespace game
