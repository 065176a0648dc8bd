/*
 * Drops a new piano over the touched x and holds the live ones to the level's cap. CreateWeapon
 * decides on admission, sends the oldest away if needed, then builds and initialises the new one;
 * dropIn runs beside it and makes the collider solid after a delay.
 */
#include "game/weapons/summoned/piano/PianoWeaponManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"

namespace game {

namespace {
constexpr int kDropSpaceStage = 8;
constexpr float kDropSpaceFallSpeed = 4.0f;
}  // namespace

void PianoWeaponManager::Reflect(engine::TypeBuilder<PianoWeaponManager>&) {}

WeaponScript* PianoWeaponManager::CreateWeapon(engine::GameObject* touched, const engine::Vector3&,
                                               const engine::Vector3& current, float, TouchType) {
    const int cap = maxWeaponCount[static_cast<std::size_t>(GetWeaponLevel())];
    // With 2 live and a cap of 2 this returns null if refuseWhenFull is set; otherwise the new
    // piano is made and an old one leaves.
    if (!Admits(weaponCount, cap, refuseWhenFull)) return nullptr;
    const WeaponScript* prefabScript = weaponPrefab ? weaponPrefab->GetComponent<WeaponScript>() : nullptr;
    // The oldest piano hops away; the count falls when it is gone, not here.
    if (weaponCount >= cap && prefabScript != nullptr) WeaponManagerHandler::RemoveWeaponGO(weaponID, prefabScript->lifetime);
    engine::GameObject* made = WeaponManagerHandler::InstantiateWeapon(weaponPrefab.Get());
    if (made == nullptr) return nullptr;
    auto* piano = made->GetComponent<WeaponScript>();
    if (piano == nullptr) return nullptr;
    Adopt(piano);
    piano->InitWeaponScript(touched, {current.x, kDropHeight, current.z}, weaponLevel);
    StartCoroutine(dropIn(made));
    return piano;
}

engine::Coroutine PianoWeaponManager::dropIn(engine::Ref<engine::GameObject> piano) {
    if (!piano) co_return;
    // As a trigger the piano touches nothing solid, so it cannot land during kFallThroughTime.
    if (auto* collider = piano->GetComponent<engine::Collider>()) collider->isTrigger = true;
    if (PlayScene::CurrentStageID() == kDropSpaceStage) {
        if (auto* body = piano->GetComponent<engine::Rigidbody>()) body->SetVelocity({0.0f, -kDropSpaceFallSpeed, 0.0f});
    }
    co_await engine::WaitForSeconds(kFallThroughTime);
    // The piano may have been destroyed during the wait, so the Ref is tested again.
    if (!piano) co_return;
    if (auto* collider = piano->GetComponent<engine::Collider>()) collider->isTrigger = false;
}

}  // namespace game
