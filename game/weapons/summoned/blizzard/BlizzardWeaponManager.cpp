/*
 * Turns one held touch into a storm: its start switches on light, snow, shake, sound and a
 * repeating tick, and its end lets them die down. isBlowing pairs the two, so a storm is closed
 * once, whether by the touch, by deselecting or by destruction. blowsRight picks the side for
 * emitter, gust and shards alike, and changes only after a storm has been shut down. Scene objects
 * are looked up at each use and may be absent, in which case that effect is skipped.
 */
#include "game/weapons/summoned/blizzard/BlizzardWeaponManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponScript.h"
#include "game/play/WhiteLightScript.h"
#include "game/toolkit/CameraScript.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

using engine::Vector3;

namespace {
WhiteLightScript* ScreenLight() {
    PlayScene* scene = PlayScene::instance.Get();
    return scene != nullptr ? scene->whiteLightController.Get() : nullptr;
}
CameraScript* Shaker() {
    PlayScene* scene = PlayScene::instance.Get();
    return scene != nullptr ? scene->cameraScript.Get() : nullptr;
}
engine::Transform* MainCamera() {
    PlayScene* scene = PlayScene::instance.Get();
    return scene != nullptr && scene->mainCamera ? &scene->mainCamera->transform() : nullptr;
}
}  // namespace

// The names given for Blizzard and FadeSound are the strings the invoke and coroutine calls below
// use, so a rename must change both.
void BlizzardWeaponManager::Reflect(engine::TypeBuilder<BlizzardWeaponManager>& type) {
    type.Field("windEmitters", &BlizzardWeaponManager::windEmitters)
        .Field("shardPrefabs", &BlizzardWeaponManager::shardPrefabs)
        .Field("windEmissionRate", &BlizzardWeaponManager::windEmissionRate)
        .Field("shakeAmount", &BlizzardWeaponManager::shakeAmount)
        .Field("shakeFadeFactor", &BlizzardWeaponManager::shakeFadeFactor)
        .Field("shardTries", &BlizzardWeaponManager::shardTries)
        .Field("shardChance", &BlizzardWeaponManager::shardChance)
        .Method("Blizzard", &BlizzardWeaponManager::Blizzard)
        .Coroutine("FadeSound", &BlizzardWeaponManager::FadeSound);
}

void BlizzardWeaponManager::Start() {
    WeaponManager::Start();
    if (engine::Transform* camera = MainCamera()) {
        transform().SetPosition({camera->position().x, camera->position().y, -0.5f});
    }
    if (WhiteLightScript* light = ScreenLight()) light->SetPositionBack();
    windSound = GetComponent<engine::AudioSource>();
}

// Index 0 is the emitter used while blowsRight is true, index 1 the other; the result is null when
// that slot is empty.
engine::ParticleSystem* BlizzardWeaponManager::ActiveEmitter() const { return windEmitters[blowsRight ? 0 : 1].Get(); }

// A second Began during a storm is ignored, so the tick is not scheduled twice, and an Ended
// without a storm does not swap the side.
void BlizzardWeaponManager::WeaponManagerAction(engine::GameObject*, const Vector3&, const Vector3&, TouchType type) {
    if (type == TouchType::Began && !isBlowing) BeginStorm();
    else if (type == TouchType::Ended && isBlowing) EndStorm();
}

void BlizzardWeaponManager::BeginStorm() {
    isBlowing = true;
    // The first tick comes after holdDelay, the rest at the interval for the weapon level, which
    // must be a valid index into holdCooldown.
    InvokeRepeating("Blizzard", holdDelay, holdCooldown[static_cast<std::size_t>(GetWeaponLevel())]);
    if (WhiteLightScript* light = ScreenLight()) light->SetAlpha(kGreyAlpha, kGreyFade, engine::Color::grey);
    if (engine::ParticleSystem* emitter = ActiveEmitter()) {
        emitter->emissionRate = windEmissionRate;
        if (!emitter->isPlaying()) emitter->Play();
    }
    if (CameraScript* shaker = Shaker()) shaker->shakeCamera(shakeAmount, 0.0f);
    // A fade left from the last storm would go on lowering the volume and then stop the new sound.
    StopCoroutine("FadeSound");
    if (windSound) {
        windSound->Stop();
        windSound->SetVolume(1.0f);
        windSound->Play();
    }
    SummonedTally::Count(&SummonedTally::blizzardStorms, "blizzardStorms");
}

void BlizzardWeaponManager::EndStorm() {
    isBlowing = false;
    CancelInvoke("Blizzard");
    if (WhiteLightScript* light = ScreenLight()) light->SetAlpha(0.0f, kGreyFade, engine::Color::grey);
    if (engine::ParticleSystem* emitter = ActiveEmitter()) emitter->emissionRate = 0.0f;
    if (CameraScript* shaker = Shaker()) shaker->shakeCamera(shakeAmount, shakeAmount * shakeFadeFactor);
    StartCoroutine("FadeSound");
    // The swap comes last because ActiveEmitter above must still find the emitter that was
    // running.
    blowsRight = !blowsRight;
}

// A storm whose touch never reaches this manager (a second finger changed the weapon) would stay
// grey and trembling for good: putting the weapon away ends it.
void BlizzardWeaponManager::DeselectWeaponManager() {
    if (isBlowing) EndStorm();
    WeaponManager::DeselectWeaponManager();
}

// Only the light and the camera shake are put back, since they belong to the scene and not to this
// object; no fade is started.
void BlizzardWeaponManager::OnDestroy() {
    if (isBlowing) {
        isBlowing = false;
        if (WhiteLightScript* light = ScreenLight()) light->SetAlpha(0.0f, kGreyFade, engine::Color::grey);
        if (CameraScript* shaker = Shaker()) shaker->shakeCamera(shakeAmount, shakeAmount * shakeFadeFactor);
    }
    WeaponManager::OnDestroy();
}

// Ten cuts to 80 percent, a tenth of a second apart, bring volume 1 to about 0.11 in one second,
// after which the sound is stopped.
engine::Coroutine BlizzardWeaponManager::FadeSound() {
    for (int i = 0; i < 10; ++i) {
        if (windSound) windSound->SetVolume(windSound->volume() * 0.8f);
        co_await engine::WaitForSeconds(0.1f);
    }
    if (windSound) windSound->Stop();
}

void BlizzardWeaponManager::Blizzard() {
    engine::ParticleSystem* emitter = ActiveEmitter();
    const Vector3 e = emitter != nullptr ? emitter->transform().position() : transform().position();
    const int level = GetWeaponLevel();
    const engine::Transform* camera = MainCamera();
    const float cameraY = camera != nullptr ? camera->position().y : 0.0f;
    if (weaponPrefab) {
        if (engine::GameObject* gust = engine::Object::Instantiate(weaponPrefab.Get())) {
            if (auto* script = gust->GetComponent<WeaponScript>()) script->InitWeaponScript({e.x * 1.1f, cameraY - 0.5f, e.z}, level);
        }
    }
    // Level 0 throws the first shard kind only, and each level adds the next, as far as the list
    // goes. With 5 tries at a chance of 0.5, level 2 and three prefabs average 7.5 shards a tick.
    for (int i = 0; i <= level && i < static_cast<int>(shardPrefabs.size()); ++i) {
        if (!shardPrefabs[static_cast<std::size_t>(i)]) continue;
        for (int t = 0; t < shardTries; ++t) {
            if (engine::Random::value() >= shardChance) continue;
            engine::GameObject* shard = engine::Object::Instantiate(shardPrefabs[static_cast<std::size_t>(i)].Get());
            if (shard == nullptr) continue;
            if (auto* script = shard->GetComponent<WeaponScript>()) {
                // Scaling the emitter's x keeps the shards on its side of x = 0: an emitter at -4
                // gives -5.6 to -1.2.
                script->InitWeaponScript({engine::Random::Range(e.x * 0.3f, e.x * 1.4f), engine::Random::Range(0.0f, 3.0f), 0.0f},
                                         1);
            }
            // The base direction is down and to the left, spread by up to 20 degrees either way.
            Vector3 d = engine::Quaternion::Euler(0.0f, 0.0f, engine::Random::Range(-20.0f, 20.0f)) * Vector3{-1.0f, -1.0f, 0.0f};
            // A quarter turn takes (-1, -1) to (1, -1), down and to the right, with the spread
            // kept.
            if (blowsRight) d = engine::Quaternion::Euler(0.0f, 0.0f, 90.0f) * d;
            // Normalizing removes the base vector's length of about 1.41, so launchForce alone
            // sets the push.
            if (auto* body = shard->GetComponent<engine::Rigidbody>())
                body->AddForce(d.normalized() * launchForce, engine::ForceMode::Acceleration);
        }
    }
}

}  // namespace game
