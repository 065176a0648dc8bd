/*
 * Fires squirts whose strength depends on the rounds left, and shows the clip as a tank that
 * shrinks in steps. CreateWeapon sets charge first; the launch, the extra droplet and the muzzle
 * effect then all read it. ReloadGun merely arms the blink timers, and Update plays the blinking
 * through Blink, which gives the tank its full scale back at the last fade-in.
 */
#include "game/weapons/guns/BloodGunWeaponManager.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ParticleSystem.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void BloodGunWeaponManager::Reflect(engine::TypeBuilder<BloodGunWeaponManager>& type) {
    type.Field("bloodTank", &BloodGunWeaponManager::bloodTank)
        .Field("dropletPrefab", &BloodGunWeaponManager::dropletPrefab)
        .Field("blinkOutSound", &BloodGunWeaponManager::blinkOutSound)
        .Field("blinkInSound", &BloodGunWeaponManager::blinkInSound)
        .Field("muzzleFlash4by3", &BloodGunWeaponManager::muzzleFlash4by3)
        .Field("blinkCount", &BloodGunWeaponManager::blinkCount)
        .Field("blinkDelay", &BloodGunWeaponManager::blinkDelay)
        .Field("particleSpeed", &BloodGunWeaponManager::particleSpeed)
        .Field("dropletChance", &BloodGunWeaponManager::dropletChance)
        .Field("lowChargeFraction", &BloodGunWeaponManager::lowChargeFraction);
}

void BloodGunWeaponManager::Start() {
    WeaponManager::Start();
    if (!bloodTank) return;
    const int clip = clipSize[static_cast<std::size_t>(GetWeaponLevel())];
    tankScale = bloodTank->transform().localScale();
    // The step takes the tank's height down to 1 over a whole clip: a height of 4 and a clip of 12
    // give 3 / 12 = 0.25 per shot. An empty clip size gives 0 instead of a division by zero.
    tankStep = clip > 0 ? (tankScale.y - 1.0f) / static_cast<float>(clip) : 0.0f;
}

void BloodGunWeaponManager::Update() {
    GunWeaponManager::Update();
    Blink();
}

// Runs the blink as alternating hidden and visible halves, each blinkTimer long. With a reload of
// 5, a delay of 1 and 4 blinks, a half takes (5 - 1) / 8 = 0.5 seconds, so the 8 halves and the
// delay together fill the 5 seconds. blinkStarted lets each half start its fade and sound just
// once.
void BloodGunWeaponManager::Blink() {
    const float phase = blinkTimer / (2.0f * static_cast<float>(blinkCount));
    if (blinkTimer > 0.0f) {
        if (!blinkStarted && !tankHidden) {
            OrloTool::FadeTo(bloodTank.Get(), 0.0f, phase);
            blinkStarted = true;
            tankHidden = true;
            if (blinkOutSound) OrloTool::PlaySound(blinkOutSound.shared(), transform().position());
        } else if (!blinkStarted) {
            // Blinks are counted at the fade-in. On the last one the full scale is set while the
            // tank is still hidden, so the refill is not seen as a jump.
            blinkCounter += 1;
            if (blinkCounter >= blinkCount && bloodTank) bloodTank->transform().SetLocalScale(tankScale);
            OrloTool::FadeTo(bloodTank.Get(), 1.0f, phase);
            blinkStarted = true;
            tankHidden = false;
            if (blinkInSound) OrloTool::PlaySound(blinkInSound.shared(), transform().position());
        }
    }
    const float dt = engine::Time::deltaTime();
    if (blinkDelayTimer > 0.0f) blinkDelayTimer -= dt;
    // The blink time stands still until the delay has run out.
    if (blinkDelayTimer <= 0.0f && blinkTimer > 0.0f) blinkTimer -= dt;
    // Reached at the end of the delay and again after each half: it either starts the next half
    // or, once enough blinks are counted, ends the sequence and clears the counter for the next
    // reload.
    if (isBlinking && blinkDelayTimer <= 0.0f && blinkTimer <= 0.0f) {
        blinkStarted = false;
        if (blinkCounter < blinkCount) {
            const float reload = reloadTime[static_cast<std::size_t>(GetWeaponLevel())];
            blinkTimer = (reload - blinkDelay) / (2.0f * static_cast<float>(blinkCount));
        } else {
            blinkCounter = 0;
            isBlinking = false;
        }
    }
}

void BloodGunWeaponManager::ReloadGun() {
    blinkDelayTimer = blinkDelay;
    isBlinking = true;
    GunWeaponManager::ReloadGun();
}

// Full strength down to the low mark, then falling in a straight line to 0. For a clip of 10 and a
// fraction of 0.3 the mark is 3: 3 rounds left give 1, 2 give 0.67 and 0 give 0. A clip of 0 gives
// 1, as 0 is not below 0, and so never divides by zero.
float BloodGunWeaponManager::ChargeFor(int left, int clip) const {
    const float low = static_cast<float>(clip) * lowChargeFraction;
    if (static_cast<float>(left) < low) return static_cast<float>(left) / low;
    return 1.0f;
}

WeaponScript* BloodGunWeaponManager::CreateWeapon(GameObject* touched, const Vector3& from, const Vector3& to,
                                                  float force, TouchType) {
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    GameObject* made = WeaponManagerHandler::InstantiateWeapon(weaponPrefab.Get());
    if (made == nullptr) return nullptr;
    auto* projectile = made->GetComponent<WeaponScript>();
    if (projectile == nullptr) return nullptr;
    projectile->InitWeaponScript(touched, MuzzlePosition(), weaponLevel);
    Vector3 v = from - to;
    v.z = 0.0f;
    v = Spread(v);
    // The strength of this squirt comes from the rounds it leaves, before it is launched: a new
    // clip's first squirt is a full one, not the last squirt's weak (possibly zero) charge.
    charge = ChargeFor(bulletsLeft, clipSize[level]);
    // The plain force goes in here because the LaunchWeapon override applies the charge;
    // multiplying here too would count it twice.
    LaunchWeapon(projectile, v, force, fixedLaunchForce);
    // The droplet does not pass through LaunchWeapon, so its push takes the charge itself.
    if (engine::Random::Range(0.0f, 1.0f) <= dropletChance && dropletPrefab) {
        if (GameObject* droplet = PlayScene::InstantiateManaged(dropletPrefab.Get(), MuzzlePosition(),
                                                                engine::Quaternion::identity)) {
            if (auto* body = droplet->GetComponent<engine::Rigidbody>()) {
                body->AddForce(v.normalized() * force * charge, engine::ForceMode::Acceleration);
            }
        }
    }
    GameObject* effect = muzzleFlashPrefabs[level].Get();
    // This one flash replaces those of all levels on that screen layout.
    if (GameModel::IsHudIPad() && muzzleFlash4by3) effect = muzzleFlash4by3.Get();
    if (effect != nullptr) {
        if (GameObject* squirt = SpawnMuzzleFlash(effect, v)) TuneSquirt(*squirt);
    }
    if (bloodTank) {
        const Vector3 scale = bloodTank->transform().localScale();
        bloodTank->transform().SetLocalScale({1.0f, scale.y - tankStep, 1.0f});
    }
    return projectile;
}

void BloodGunWeaponManager::TuneSquirt(GameObject& effect) const {
    // The added 0.1 keeps some particles coming at zero charge. At full charge the rate is
    // multiplied by 1.1 on level 0 and by 6.6 on the others.
    const float rateScale = GetWeaponLevel() == 0 ? charge + 0.1f : 6.0f * (charge + 0.1f);
    if (auto* system = effect.GetComponentInChildren<engine::ParticleSystem>()) {
        system->transform().Rotate(90.0f, 90.0f, 0.0f);
        system->startSpeed = particleSpeed * charge;
        system->emissionRate *= rateScale;
    }
    if (auto* emitter = effect.GetComponentInChildren<engine::ParticleEmitter>()) {
        // Only the direction of the prefab's velocity is kept; its length is replaced, while the
        // emission values are scaled from what the prefab has.
        emitter->localVelocity = emitter->localVelocity.normalized() * particleSpeed * charge;
        emitter->minEmission *= rateScale;
        emitter->maxEmission *= rateScale;
    }
}

void BloodGunWeaponManager::LaunchWeapon(WeaponScript* projectile, const Vector3& direction, float force,
                                         bool fixedForce) {
    GunWeaponManager::LaunchWeapon(projectile, direction, force * charge, fixedForce);
}

WeaponScript* BloodGunWeaponManager::PublicCreateWeapon(GameObject* touched, const Vector3& from, const Vector3& to,
                                                        float force, TouchType type) {
    // With a full clip ChargeFor gives 1 for any lowChargeFraction up to 1, so this shot is not
    // weakened by rounds spent earlier.
    bulletsLeft = clipSize[static_cast<std::size_t>(GetWeaponLevel())];
    return CreateWeapon(touched, from, to, force, type);
}

}  // namespace game
