/*
 * Links the cone's touches to a weapon manager and counts how many ice creams have been given.
 * Animate has to run first, since it makes the manager, and touches are ignored until there is
 * one. conesGiven and isUsedUp carry the state between touches, and each Animate call resets them.
 */
#include "game/stages/playground/PlaygroundIceCreamConeScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/weapons/thrown/BananaWeaponManager.h"

namespace game {

void PlaygroundIceCreamConeScript::Reflect(engine::TypeBuilder<PlaygroundIceCreamConeScript>& type) {
    type.Field("animateSound", &PlaygroundIceCreamConeScript::animateSound)
        .Field("managerPrefab", &PlaygroundIceCreamConeScript::managerPrefab)
        .Field("pulseCount", &PlaygroundIceCreamConeScript::pulseCount)
        .Field("coneLimit", &PlaygroundIceCreamConeScript::coneLimit);
}

void PlaygroundIceCreamConeScript::Animate() {
    StartCoroutine(playground::DoScaleBigAndSmall(&gameObject(), kPulse, static_cast<float>(pulseCount)));
    playground::PlayAt(animateSound, transform().position());
    if (!manager) {
        engine::GameObject* made = managerPrefab ? Instantiate(managerPrefab.Get()) : nullptr;
        // A prefab without the manager component leaves this null, so touches stay ignored and the
        // next Animate tries to make one again.
        manager = made != nullptr ? made->GetComponent<BananaWeaponManager>() : nullptr;
    } else {
        manager->ReselectWeaponManager();
    }
    conesGiven = 0;
    isUsedUp = false;
}

void PlaygroundIceCreamConeScript::TouchAction(engine::GameObject* touched, const engine::Vector3& start,
                                               const engine::Vector3& current, TouchType type) {
    if (!manager) return;
    // The calls below may destroy this cone or its manager, so both are checked again after each
    // of them before any member is used.
    const engine::Ref<PlaygroundIceCreamConeScript> self = this;
    StageObjectScript::TouchAction(touched, start, current, type);
    if (!self || !manager) return;
    manager->WeaponManagerAction(nullptr, start, current, type);
    if (!self || !manager) return;
    if (conesGiven >= coneLimit) manager->DeselectWeaponManager();
    if (type == TouchType::Began) {
        transform().SetLocalPosition(playground::kParkingPoint);
    } else if (type == TouchType::Ended) {
        ++conesGiven;
        transform().SetLocalPosition(conePosition);
    }
    // With a limit of 3, the third lifted finger first puts the cone back on the truck and then
    // parks it here; isUsedUp keeps this from repeating.
    if (conesGiven >= coneLimit && !isUsedUp) {
        transform().SetLocalPosition(playground::kParkingPoint);
        manager->DeselectWeaponManager();
        isUsedUp = true;
    } else {
        manager->WeaponManagerAction(nullptr, start, current, type);
    }
}

}  // namespace game
