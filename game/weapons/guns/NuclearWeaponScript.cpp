/*
 * Lowers the bomb step by step until it is below detonationHeight, then parks it off screen and
 * keeps the object alive as the clock for a series of blasts. The first blast goes through
 * DoExplosionWithDamage and brings the effect and the flash; later ones call DoDamage alone at
 * random points on alternating sides. The bomb is destroyed once it has detonated and its age has
 * reached lifetimeAfterStart.
 */
#include "game/weapons/guns/NuclearWeaponScript.h"

#include "engine/base/Color.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/WhiteLightScript.h"
#include "game/toolkit/CameraScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/guns/BagOfBallsWeaponScript.h"
#include "game/weapons/guns/LauncherRunStats.h"

namespace game {

using engine::Vector3;

namespace {
constexpr engine::Color kCharred{0.2f, 0.2f, 0.2f, 1.0f};
}

void NuclearWeaponScript::Reflect(engine::TypeBuilder<NuclearWeaponScript>& type) {
    type.Field("detonationHeight", &NuclearWeaponScript::detonationHeight)
        .Field("lifetimeAfterStart", &NuclearWeaponScript::lifetimeAfterStart)
        .Field("blastInterval", &NuclearWeaponScript::blastInterval);
}

void NuclearWeaponScript::Start() {
    RPGWeaponScript::Start();
    // The rocket's start skips the weapon start, and with it the blood gate on the wound.
    BagOfBallsWeaponScript::CleanWound(*this);
}

void NuclearWeaponScript::Update() {
    const float dt = engine::Time::deltaTime();
    // The countdown starts at zero, so the first blast goes off in the same Update as the
    // detonation.
    if (blastCountdown > 0.0f) blastCountdown -= dt;
    if (!detonated && transform().position().y < detonationHeight) {
        detonated = true;
        // The point must be kept before the move off screen, because the first blast and the
        // height of all later ones are taken from it.
        detonationPoint = transform().position();
        transform().SetPosition(OrloConst::offScreenPosition);
    }
    // Age includes the fall. From a height of 2.5 the bomb needs 82 steps of 0.04 to get below
    // -0.75, about 1.4 seconds at 60 updates per second, which leaves some 4.6 of the default 6
    // seconds for blasts.
    if (age >= lifetimeAfterStart && detonated) {
        DestroyWeapon();
    } else {
        age += dt;
    }
    if (detonated && blastCountdown <= 0.0f) {
        // The first draw falls on the right but goes unused, as the first blast sits at
        // detonationPoint. The blasts seen after it therefore begin on the left.
        if (blastOnLeft) {
            nextBlastPoint.x = engine::Random::Range(-kBlastHalfWidth, 0.0f);
            blastOnLeft = false;
        } else {
            nextBlastPoint.x = engine::Random::Range(0.0f, kBlastHalfWidth);
            blastOnLeft = true;
        }
        nextBlastPoint.y = engine::Random::Range(detonationPoint.y - 1.6f, detonationPoint.y + 0.6f);
        nextBlastPoint.z = 0.0f;
        blasts += 1;
        LauncherRunStats::nukeBlasts += 1;
        if (firstBlastPending) {
            DoExplosionWithDamage(explosionRadius, explosionForce, explosionUpwardsModifier, detonationPoint);
            StartCoroutine(createFlash(0.5f));
            firstBlastPending = false;
        } else {
            DoDamage(explosionRadius, explosionForce, explosionUpwardsModifier, nextBlastPoint);
        }
        blastCountdown = blastInterval;
        return;
    }
    // The step is per Update and not scaled by time, so the fall speed follows the frame rate.
    if (!detonated) transform().SetPosition(transform().position() - Vector3{0.0f, kFallStep, 0.0f});
}

// Only the effect is moved to the front depth; damage and push keep the point passed in. The
// weapon level picks the effect, so blastEffectPrefabs needs an entry for every level in use.
void NuclearWeaponScript::DoExplosionWithDamage(float radius, float force, float upwardsModifier, const Vector3& point) {
    effectPoint = point;
    if (inFrontOfBoss) effectPoint.z = kFrontDepth;
    WeaponScript::DoExplosion(blastEffectPrefabs[static_cast<std::size_t>(weaponLevelInInt())].Get(), force, 0.0f, radius,
                              upwardsModifier, effectPoint);
    DoDamage(radius, force, upwardsModifier, point);
}

void NuclearWeaponScript::DoDamage(float radius, float force, float upwardsModifier, const Vector3& point) {
    // A force of zero or less cancels the damage too, not just the push.
    if (force <= 0.0f) return;
    // The boss's body takes the damage however far away the point is; point and radius go only
    // into the push.
    if (BossScript* boss = PlayScene::CurrentBoss(); boss != nullptr && boss->body) SendBossDamage(boss->body.Get());
    AddForceAndTorque(force, 0.0f, radius, upwardsModifier, point);
}

engine::Coroutine NuclearWeaponScript::FadeFlashBack(engine::Ref<WhiteLightScript> flash, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (flash) flash->SetAlpha(0.0f, 1.0f);
}

// For 0.5 seconds, the charring comes at 0.4, while the flash still covers the screen and hides
// the change of colour, and the camera shakes at 0.5, as the flash begins to fade. Charring needs
// weapon level 1 and happens once per bomb.
engine::Coroutine NuclearWeaponScript::createFlash(float seconds) {
    const PlayScene* scene = PlayScene::instance.Get();
    WhiteLightScript* flash = scene != nullptr ? scene->whiteLightController.Get() : nullptr;
    if (flash != nullptr) {
        flash->SetPositionFront();
        flash->SetAlpha(1.0f, 0.3f);
        flash->StartCoroutine(FadeFlashBack(flash, seconds));
    }
    co_await engine::WaitForSeconds(0.8f * seconds);
    if (weaponLevelInInt() == 1 && !bossCharred) {
        bossCharred = true;
        if (BossScript* boss = PlayScene::CurrentBoss()) boss->changeEntireBossColour(kCharred, 0.2f, true, true, 20.0f);
    }
    co_await engine::WaitForSeconds(0.2f * seconds);
    if (scene != nullptr && scene->cameraScript) scene->cameraScript->shakeCamera(0.1f, 0.00029f);
}

}  // namespace game
