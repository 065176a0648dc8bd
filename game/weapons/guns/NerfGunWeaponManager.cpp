/*
 * Adds a fading dart picture, a bobbing barrel and a loading sound to the common gun.
 * WeaponManagerAction and ReloadGun only raise flags and timers around the base calls; Update then
 * does the visible and audible work, after the base Update.
 */
#include "game/weapons/guns/NerfGunWeaponManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void NerfGunWeaponManager::Reflect(engine::TypeBuilder<NerfGunWeaponManager>& type) {
    type.Field("dartSprite", &NerfGunWeaponManager::dartSprite)
        .Field("loadSound", &NerfGunWeaponManager::loadSound)
        .Field("dartFadeTime", &NerfGunWeaponManager::dartFadeTime)
        .Field("barrelBob", &NerfGunWeaponManager::barrelBob);
}

void NerfGunWeaponManager::Start() {
    WeaponManager::Start();
    if (hammer) {
        barrelTransform = &hammer->transform();
        // The rest position is taken once, and each bob is measured from it, so offsets do not add
        // up.
        barrelRest = barrelTransform->localPosition();
        barrelFound = true;
    }
}

void NerfGunWeaponManager::WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                                               const engine::Vector3& current, TouchType type) {
    const int before = bulletsLeft;
    GunWeaponManager::WeaponManagerAction(touched, start, current, type);
    // A drop in bulletsLeft across the base call is how a shot is noticed.
    if (bulletsLeft < before && dartSprite) {
        dartFading = true;
        dartFadeTimer = dartFadeTime;
    }
}

void NerfGunWeaponManager::ReloadGun() {
    // Played by the next Update, so several reloads before it give one sound.
    loadSoundPending = true;
    GunWeaponManager::ReloadGun();
}

void NerfGunWeaponManager::Update() {
    GunWeaponManager::Update();
    if (dartFadeTimer > 0.0f) dartFadeTimer -= engine::Time::deltaTime();
    if (dartFading && dartSprite && dartFadeTime > 0.0f) {
        if (auto* sprite = dartSprite->GetComponent<engine::SpriteRenderer>()) {
            // With a fade time of 0.2 and 0.05 left, f is 0.25: a shown dart has alpha 0.25, a
            // hidden one 0.75.
            const float f = std::fmax(0.0f, dartFadeTimer) / dartFadeTime;
            sprite->color = {1.0f, 1.0f, 1.0f, dartSpriteShown ? f : 1.0f - f};
        }
    }
    if (dartFading && dartFadeTimer <= 0.0f) {
        // Flipped after the colour is written, so the last step still ends on the right alpha, 0
        // or 1.
        dartSpriteShown = !dartSpriteShown;
        dartFading = false;
    }
    if (barrelTransform && barrelFound) {
        // The sign of barrelBob does not matter: hammer down lowers the barrel, otherwise it sits
        // raised.
        const float bob = std::fabs(barrelBob);
        barrelTransform->SetLocalPosition(barrelRest + engine::Vector3{0.0f, hammerDown ? -bob : bob, 0.0f});
    }
    if (loadSoundPending) {
        if (loadSound) OrloTool::PlaySound(loadSound.shared(), transform().position());
        loadSoundPending = false;
    }
}

}  // namespace game
