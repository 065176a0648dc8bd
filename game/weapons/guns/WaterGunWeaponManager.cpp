/*
 * Fires a stream of droplets that weakens as the clip runs low, and animates the pump while
 * reloading. CreateWeapon works out streamStrength, which LaunchWeapon and the particle stream
 * then share, so droplets and spray fade together. ReloadGun decides whether the clip is special
 * and starts the pump timers that Update runs down. Boss tinting is a separate path: TintBoss
 * starts the fade and a watching coroutine, and the colour goes back when special hits stop or the
 * gun is destroyed.
 */
#include "game/weapons/guns/WaterGunWeaponManager.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/GunRunStats.h"
#include "game/weapons/guns/WaterGunWeaponScript.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
// The highest player level, itself included, at which ReloadGun can guarantee a special clip.
constexpr int kSpecialForLowLevels = 5;
// The tank of a special clip starts to fade when this share of the clip is left.
constexpr float kTankFadeShare = 0.2f;
constexpr float kUpgradedSpraySize = 0.1f;
}  // namespace

void WaterGunWeaponManager::Reflect(engine::TypeBuilder<WaterGunWeaponManager>& type) {
    type.Field("pumpHandle", &WaterGunWeaponManager::pumpHandle)
        .Field("tankSprite", &WaterGunWeaponManager::tankSprite)
        .Field("specialMuzzlePrefab", &WaterGunWeaponManager::specialMuzzlePrefab)
        .Field("pumpUpSound", &WaterGunWeaponManager::pumpUpSound)
        .Field("pumpDownSound", &WaterGunWeaponManager::pumpDownSound)
        .Field("tabletStreamPrefab", &WaterGunWeaponManager::tabletStreamPrefab)
        .Field("strokesPerReload", &WaterGunWeaponManager::strokesPerReload)
        .Field("strokeDelay", &WaterGunWeaponManager::strokeDelay)
        .Field("streamSpeed", &WaterGunWeaponManager::streamSpeed)
        .Field("weakStreamFraction", &WaterGunWeaponManager::weakStreamFraction)
        .Field("specialChance", &WaterGunWeaponManager::specialChance);
}

// Full strength holds until the rounds left drop below the weak part of the clip, then falls in a
// straight line. With a clip of 50 and a fraction of 0.2 the weak part is 10, so 10 left gives 1,
// 5 left gives 0.5 and 0 left gives 0. A fraction of 0 keeps the strength at 1 and avoids dividing
// by zero.
float WaterGunWeaponManager::StrengthFor(int left, int clip) const {
    const float weak = static_cast<float>(clip) * weakStreamFraction;
    if (weak <= 0.0f || static_cast<float>(left) >= weak) return 1.0f;
    return static_cast<float>(left) / weak;
}

WeaponScript* WaterGunWeaponManager::PublicCreateWeapon(GameObject* touched, const Vector3& from, const Vector3& to,
                                                        float force, TouchType type) {
    // The clip is filled first because CreateWeapon derives both the stream strength and the
    // tank's fade from bulletsLeft.
    bulletsLeft = clipSize[static_cast<std::size_t>(GetWeaponLevel())];
    return CreateWeapon(touched, from, to, force, type);
}

WeaponScript* WaterGunWeaponManager::CreateWeapon(GameObject* touched, const Vector3& from, const Vector3& to,
                                                  float force, TouchType) {
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    GameObject* made = WeaponManagerHandler::InstantiateWeapon(weaponPrefab.Get());
    if (made == nullptr) return nullptr;
    auto* droplet = made->GetComponent<WeaponScript>();
    if (droplet == nullptr) return nullptr;
    droplet->InitWeaponScript(touched, MuzzlePosition(), weaponLevel);
    // Marks the droplet itself as special and gives it this manager, so a later reload that
    // changes specialClip does not alter droplets already in flight.
    if (specialClip) {
        if (auto* water = dynamic_cast<WaterGunWeaponScript*>(droplet)) {
            water->isSpecial = true;
            water->manager = this;
        }
        if (specialMuzzlePrefab) {
            GameObject* splash =
                PlayScene::InstantiateManaged(specialMuzzlePrefab.Get(), MuzzlePosition(), engine::Quaternion::identity);
            if (splash != nullptr && muzzle) splash->transform().SetParent(muzzle.Get(), true);
        }
    }
    const Vector3 v = Spread({from.x - to.x, from.y - to.y, 0.0f});
    // The strength comes from the rounds this shot leaves, worked out before the push, so a new
    // clip's first droplet flies at full strength.
    GameObject* streamPrefab = muzzleFlashPrefabs[level].Get();
    if (GameModel::IsHudIPad() && tabletStreamPrefab) streamPrefab = tabletStreamPrefab.Get();
    if (streamPrefab != nullptr) streamStrength = StrengthFor(bulletsLeft, clipSize[level]);
    // Must follow the strength calculation, since this class's LaunchWeapon multiplies the push by
    // streamStrength.
    LaunchWeapon(droplet, v, force, fixedLaunchForce);
    if (GameObject* stream = SpawnMuzzleFlash(streamPrefab, v)) {
        if (v.sqrMagnitude() > 0.0f) {
            stream->transform().SetRotation(engine::Quaternion::LookRotation(v.normalized(), {0.0f, 0.0f, -1.0f}));
        }
        if (auto* particles = stream->GetComponentInChildren<engine::ParticleSystem>()) {
            particles->startSpeed = streamSpeed * streamStrength;
            // The added 0.1 keeps a trickle visible at zero strength: the prefab's rate is
            // multiplied by 1.1 at full strength and by 0.1 at none.
            particles->emissionRate = particles->emissionRate * (streamStrength + 0.1f);
        }
        if (level == 1) {
            if (engine::Transform* spray = stream->transform().Find(kStreamChildName)) {
                if (auto* particles = spray->gameObject().GetComponent<engine::ParticleSystem>()) {
                    particles->startSize = kUpgradedSpraySize;
                }
            }
        }
    }
    const float clip = static_cast<float>(clipSize[level]) * kTankFadeShare;
    if (specialClip && tankSprite && clip > 0.0f) {
        // With a clip of 50 the fade covers the last 10 rounds, so 5 left gives an alpha of 0.5.
        // Above that the ratio is 1 or more and the tank's colour is left alone.
        const float r = static_cast<float>(bulletsLeft) / clip;
        if (r < 1.0f) tankSprite->color = {1.0f, 1.0f, 1.0f, r};
    }
    return droplet;
}

// Replaces the usual launch so the push can be scaled by streamStrength; the fixed-force flag is
// ignored. Acceleration mode leaves the droplet's mass out of the result. A zero direction keeps
// the present rotation.
void WaterGunWeaponManager::LaunchWeapon(WeaponScript* droplet, const Vector3& direction, float force, bool) {
    if (droplet == nullptr) return;
    if (auto* body = droplet->GetComponent<engine::Rigidbody>()) {
        body->AddForce(direction.normalized() * force * streamStrength, engine::ForceMode::Acceleration);
    }
    if (direction.sqrMagnitude() > 0.0f) droplet->transform().SetRotation(TurnAboutZ(direction, {0.0f, 0.0f, -1.0f}));
}

// Sets up the pump animation and the kind of clip before handing over to the base reload. Clearing
// specialClip first means that outside the rated edition the new clip is an ordinary one.
void WaterGunWeaponManager::ReloadGun() {
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    pumpDelayTimer = strokeDelay;
    pumping = true;
    specialClip = false;
    if (GameModel::IsRatedR()) {
        const GameModel* model = GameModel::instance.Get();
        const bool lowLevel = model != nullptr && model->playerInfo().level <= kSpecialForLowLevels;
        // A player at level 5 or below gets a special clip for certain while firstReload is set;
        // from level 6 on, the draw alone decides.
        specialClip = engine::Random::value() < specialChance || (firstReload && lowLevel);
    }
    if (specialClip) {
        // Cleared by a special clip, whether drawn or guaranteed, so the guarantee is used up
        // either way.
        firstReload = false;
        // The tank becomes opaque again within the reload: a reload time of 2 seconds gives a fade
        // of 1.2.
        if (tankSprite) OrloTool::FadeTo(&tankSprite->gameObject(), 1.0f, 0.6f * reloadTime[level]);
    }
    GunWeaponManager::ReloadGun();
}

// Steps the pump through half strokes, one up and one down making a full stroke. strokeTimer
// measures the current half, strokeRunning keeps its movement from being started again each frame,
// and strokesDone rises on the way down. The start of a half comes before the countdown, so a
// timer set at the end of one frame begins its movement in the next.
void WaterGunWeaponManager::Update() {
    GunWeaponManager::Update();
    const float dt = engine::Time::deltaTime();
    if (strokeTimer > 0.0f && !strokeRunning && pumpHandle) {
        const float stroke = strokeTimer / (2.0f * static_cast<float>(strokesPerReload));
        const Vector3 rest = pumpHandle->transform().localPosition();
        if (!handleUp) {
            OrloTool::MoveTo(*pumpHandle, rest + Vector3{0.0f, pumpDistance, 0.0f}, stroke);
            handleUp = true;
            if (pumpUpSound) OrloTool::PlaySound(pumpUpSound.shared(), transform().position());
        } else {
            OrloTool::MoveTo(*pumpHandle, rest - Vector3{0.0f, pumpDistance, 0.0f}, stroke);
            handleUp = false;
            strokesDone += 1;
            if (pumpDownSound) OrloTool::PlaySound(pumpDownSound.shared(), transform().position());
        }
        strokeRunning = true;
    } else if (strokeTimer > 0.0f && !strokeRunning) {
        // Without a handle the strokes are only counted.
        strokesDone += handleUp ? 1 : 0;
        handleUp = !handleUp;
        strokeRunning = true;
    }
    if (pumpDelayTimer > 0.0f) pumpDelayTimer -= dt;
    if (pumpDelayTimer <= 0.0f && strokeTimer > 0.0f) strokeTimer -= dt;
    if (pumping && pumpDelayTimer <= 0.0f && strokeTimer <= 0.0f) {
        strokeRunning = false;
        if (strokesDone < strokesPerReload) {
            const float reload = reloadTime[static_cast<std::size_t>(GetWeaponLevel())];
            // Spreads what remains of the reload after the initial delay over the half strokes: a
            // reload of 2 seconds, a delay of 0.2 and 3 strokes give 1.8 / 6, or 0.3 seconds each.
            strokeTimer = (reload - strokeDelay) / (2.0f * static_cast<float>(strokesPerReload));
        } else {
            // Resetting the count here lets the next reload start from its first stroke.
            strokesDone = 0;
            pumping = false;
        }
    }
}

// Acts on a real change alone, because bossTints is shared: repeated calls with the same value
// would otherwise push the total up or down without a matching tint.
void WaterGunWeaponManager::SetRecoloured(bool value) {
    if (bossRecoloured == value) return;
    bossRecoloured = value;
    GunRunStats::bossTints += value ? 1 : -1;
}

// Moves the start of the hold forward, so a running ChangeColorBack keeps waiting while special
// hits go on arriving.
void WaterGunWeaponManager::updateHitTimeStamp() { lastSpecialHitTime = engine::Time::time(); }

void WaterGunWeaponManager::changeColorBack() { StartCoroutine(ChangeColorBack()); }

engine::Coroutine WaterGunWeaponManager::ChangeColorBack() {
    SetRecoloured(true);
    co_await engine::WaitForSeconds(1.0f);
    // Looks once a second whether the last special hit is still within the hold, so the colour can
    // go back up to a second after the hold has run out.
    while (engine::Time::time() - lastSpecialHitTime <= kTintHold) {
        const BossScript* boss = PlayScene::CurrentBoss();
        const BodyPart* head = boss != nullptr ? boss->head.Get() : nullptr;
        const engine::SpriteRenderer* sprite = head != nullptr ? head->GetBodyPartSprite() : nullptr;
        // If the head already has its normal colour, the tint is struck from the count early and
        // OnDestroy has nothing to restore.
        if (sprite != nullptr && sprite->color == normalBossColour) SetRecoloured(false);
        co_await engine::WaitForSeconds(1.0f);
    }
    if (BossScript* boss = PlayScene::CurrentBoss()) GiveColourBack(*boss);
    // Matches the half-second fade begun by GiveColourBack. The flag stays as it was until that
    // time is over, so the count covers the fade as well.
    co_await engine::WaitForSeconds(0.5f);
    SetRecoloured(false);
}

void WaterGunWeaponManager::TintBoss(BossScript& boss, const engine::Color& tint) {
    // The handle is kept so that GiveColourBack can stop this fade before starting the one in the
    // other direction.
    tintFade_ = boss.changeEntireBossColour(tint, 1.0f, true);
    changeColorBack();
}

void WaterGunWeaponManager::GiveColourBack(BossScript& boss) {
    // A tint still fading in would go on stepping him toward it under the fade back.
    boss.StopCoroutine(tintFade_);
    tintFade_ = {};
    boss.changeEntireBossColour(normalBossColour, 0.5f, true);
}

void WaterGunWeaponManager::OnDestroy() {
    // The gun going while the boss is tinted gives him his colour back: nothing else would.
    if (bossRecoloured) {
        BossScript* boss = PlayScene::CurrentBoss();
        if (boss != nullptr && !boss->gameObject().IsMarkedForDestroy()) GiveColourBack(*boss);
        // Takes this gun's tint out of the shared count even when there is no boss left to fade,
        // since the gun's coroutine cannot be relied on to do it after this.
        SetRecoloured(false);
    }
    GunWeaponManager::OnDestroy();
}

}  // namespace game
