/*
 * Turns touches into dropped chips and moves a single static bag along with the finger.
 * WeaponManagerAction drives it all: a began touch resets the timers and starts the rustle, a move
 * may fire while held, and a release may fire once more before the bag is parked. Fire makes the
 * bag if it is absent, then creates the chip. Because the bag is shared, the first manager to
 * start creates it and later ones find it there.
 */
#include "game/weapons/thrown/PotatoChipWeaponManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"
#include "game/toolkit/AudioRepeatScript.h"

namespace game {

void PotatoChipWeaponManager::Reflect(engine::TypeBuilder<PotatoChipWeaponManager>& type) {
    type.Field("chipBagPrefab", &PotatoChipWeaponManager::chipBagPrefab);
}

void PotatoChipWeaponManager::Start() {
    WeaponManager::Start();
    if (!chipBag) {
        if (MakeBag() != nullptr) chipBag->transform().SetPosition(kBagParking);
    }
}

engine::GameObject* PotatoChipWeaponManager::MakeBag() {
    // Null also means that a bag already exists, so callers can't read it as a failure;
    // CreateChipBag passes that null on.
    if (chipBag || !chipBagPrefab) return nullptr;
    engine::GameObject* bag = WeaponManagerHandler::InstantiateWeapon(chipBagPrefab.Get());
    if (bag == nullptr) return nullptr;
    chipBag = bag;
    bag->transform().SetParent(&transform(), true);
    // Counted like any object of the manager: its destroy report lowers the count once.
    if (auto* weapon = bag->GetComponent<WeaponScript>()) Adopt(weapon);
    return bag;
}

WeaponScript* PotatoChipWeaponManager::CreateChipBag(engine::GameObject* touched, const engine::Vector3&,
                                                     const engine::Vector3& current, float, TouchType) {
    engine::GameObject* bag = MakeBag();
    auto* weapon = bag != nullptr ? bag->GetComponent<WeaponScript>() : nullptr;
    if (weapon != nullptr) weapon->InitWeaponScript(touched, current, weaponLevel);
    return weapon;
}

void PotatoChipWeaponManager::MoveBag(const engine::Vector3& point) {
    if (chipBag) chipBag->transform().SetPosition(point);
}

void PotatoChipWeaponManager::StartRustle() {
    if (auto* rustle = GetComponent<AudioRepeatScript>()) rustle->StartLoop();
}

void PotatoChipWeaponManager::StopRustle() {
    if (auto* rustle = GetComponent<AudioRepeatScript>()) rustle->StopLoop();
}

void PotatoChipWeaponManager::Fire(engine::GameObject* touched, const engine::Vector3& start,
                                   const engine::Vector3& current, TouchType type) {
    // Gives the bag another chance when Start could not make one.
    if (!chipBag) CreateChipBag(touched, start, current, 0.0f, type);
    // Dropped at the finger without a push.
    if (WeaponScript* chip = CreateWeapon(touched, current, current, 0.0f, type)) {
        // A chip created at (2, 3) ends up at (1.55, 2.6).
        chip->transform().SetPosition(chip->transform().position() + kChipOffset);
    }
}

void PotatoChipWeaponManager::WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                                                  const engine::Vector3& current, TouchType type) {
    const float d2 = (current - start).sqrMagnitude();
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    if (type == TouchType::Began) {
        StartRustle();
        holdTimer = holdDelay;
        // Remembers whether this touch has already fired by holding, which decides below whether
        // its release may fire as well.
        holdLaunched = false;
        swipeTimer = 1.0f;
        MoveBag({start.x, start.y, kBagDepth});
    } else if (cooldownTimer <= 0.0f) {
        if (type == TouchType::Moved) {
            // Held fire waits until holdTimer has dropped below zero, so a brief touch leaves the
            // shot to the release.
            if (holdTimer < 0.0f && holdLaunchEnabled) {
                Fire(touched, start, current, type);
                holdLaunched = true;
                // While this runs, the whole branch is skipped, so neither a move nor a release
                // drops a chip. The level must be a valid index into both cooldown arrays.
                cooldownTimer = holdCooldown[level];
            }
        } else if (type == TouchType::Ended) {
            MoveBag(kBagParking);
            // A release fires only while swipeTimer is still running. If holding has already
            // dropped a chip, the finger must also have travelled more than 20 units (400
            // squared); otherwise any distance will do.
            if (swipeTimer > 0.0f && (d2 > kTapSqrTravel || (cooldownTimer <= 0.0f && !holdLaunched))) {
                Fire(touched, start, current, type);
                cooldownTimer = tapCooldown[level];
            }
        }
    }
    // Reached for each touch type, also during a cooldown, so the bag keeps up with the finger.
    // Parking on release has to follow this move, or the bag would stay in view.
    MoveBag({current.x, current.y, kBagDepth});
    if (type == TouchType::Ended) {
        MoveBag(kBagParking);
        StopRustle();
    }
}

}  // namespace game
