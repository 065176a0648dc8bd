/*
 * Lets the base arrow handle the hit with its destroy flag held down, then restores the flight
 * rotation, may attach blood, and destroys the dart last.
 */
#include "game/weapons/guns/DartWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/state/GameModel.h"

namespace game {

void DartWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    // The base destroys after the hit by itself; the dart does that last, after its blood.
    const bool destroy = destroyAfterHit;
    destroyAfterHit = false;
    ArrowWeaponScript::OnCollisionEnter(contact);
    destroyAfterHit = destroy;
    if (isStuck) transform().SetRotation(launchRotation);
    // Clearing the prefab makes the test below fail, whatever the rating and the chance say.
    if (GameModel::IsNoBlood()) bloodPrefab = nullptr;
    if (GameModel::IsRatedR() && isStuckToBoss && engine::Random::value() < bloodChance && bloodPrefab) {
        engine::GameObject* blood =
            engine::Object::Instantiate(bloodPrefab.Get(), transform().position(), transform().rotation());
        // As a child of the dart, the blood follows it.
        if (blood != nullptr) blood->transform().SetParent(&transform());
    }
    if (destroyAfterHit) DestroyWeapon();
}

}  // namespace game
