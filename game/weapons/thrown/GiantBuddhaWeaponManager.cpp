#include "game/weapons/thrown/GiantBuddhaWeaponManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponScript.h"
#include "game/state/StageID.h"

namespace game {

WeaponScript* GiantBuddhaWeaponManager::CreateWeapon(engine::GameObject* touched, const engine::Vector3&,
                                                     const engine::Vector3& current, float, TouchType) {
    // At the cap the oldest statue is sent off; only its own destroy report lowers the count, so
    // the count never drifts below the statues still standing.
    engine::GameObject* made = InstantiateWithinCap();
    WeaponScript* statue = made != nullptr ? made->GetComponent<WeaponScript>() : nullptr;
    if (statue == nullptr) return nullptr;
    Adopt(statue);
    statue->InitWeaponScript(touched, {current.x, kDropHeight, current.z}, weaponLevel);
    StartCoroutine(dropIn(made));
    return statue;
}

engine::Coroutine GiantBuddhaWeaponManager::dropIn(engine::Ref<engine::GameObject> statue) {
    if (!statue) co_return;
    if (auto* collider = statue->GetComponent<engine::Collider>()) collider->isTrigger = true;
    if (PlayScene::CurrentStageID() == static_cast<int>(StageID::Spaceship)) {
        if (auto* body = statue->GetComponent<engine::Rigidbody>()) body->SetVelocity({0.0f, -4.0f, 0.0f});
    }
    co_await engine::WaitForSeconds(kFallThroughSeconds);
    if (!statue) co_return;
    if (auto* collider = statue->GetComponent<engine::Collider>()) collider->isTrigger = false;
}

}  // namespace game
