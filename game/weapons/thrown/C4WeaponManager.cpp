/*
 * Keeps the charges that have been put down and sets them off one after another when the trigger
 * button is pressed. LaunchWeapon adds each charge to the list and subscribes to its destroy
 * event, through which RemoveBombFromSet takes it out again. The detonating flag locks out new
 * charges and further presses until the sequence ends, and destroying the manager sets off
 * whatever is left.
 */
#include "game/weapons/thrown/C4WeaponManager.h"

#include <algorithm>

#include "engine/base/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIButton.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/thrown/C4WeaponScript.h"

namespace game {

void C4WeaponManager::Reflect(engine::TypeBuilder<C4WeaponManager>& type) {
    type.Field("triggerButton", &C4WeaponManager::triggerButton)
        .Field("triggerArea", &C4WeaponManager::triggerArea)
        .Field("triggerSprite", &C4WeaponManager::triggerSprite)
        .Field("pressedSpriteName", &C4WeaponManager::pressedSpriteName)
        .Field("normalSpriteName", &C4WeaponManager::normalSpriteName)
        .Field("managerPosition", &C4WeaponManager::managerPosition)
        .Field("detonationInterval", &C4WeaponManager::detonationInterval)
        .Coroutine("TriggerBombsInSequence", &C4WeaponManager::TriggerBombsInSequence);
}

void C4WeaponManager::Awake() {
    WeaponManager::Awake();
    if (!triggerButton) return;
    triggerButton->onPressed = [this](engine::UIButton& button) { TriggerPressed(button); };
    if (PlayScene* scene = PlayScene::instance.Get()) triggerButton->viewCamera = scene->mainCamera;
}

void C4WeaponManager::Start() {
    WeaponManager::Start();
    transform().SetPosition(GetInitialPosition());
}

WeaponScript* C4WeaponManager::CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                                            const engine::Vector3& current, float force, TouchType type) {
    if (detonating) return nullptr;
    // A touch inside the detonator's area must not put a charge there.
    if (triggerArea && triggerArea->bounds().Contains(current)) return nullptr;
    return WeaponManager::CreateWeapon(touched, start, current, force, type);
}

void C4WeaponManager::LaunchWeapon(WeaponScript* object, const engine::Vector3&, float, bool) {
    // A charge stays where it was put: no push.
    auto* charge = dynamic_cast<C4WeaponScript*>(object);
    if (charge == nullptr) return;
    charges.emplace_back(charge);
    charge->destroyWeaponEvent.Subscribe(this, &C4WeaponManager::RemoveBombFromSet);
}

void C4WeaponManager::RemoveBombFromSet(WeaponScript* charge) {
    // Also clears out references whose charge is already gone.
    std::erase_if(charges, [charge](const engine::Ref<C4WeaponScript>& held) {
        return !held || static_cast<WeaponScript*>(held.Get()) == charge;
    });
}

void C4WeaponManager::TriggerPressed(engine::UIButton&) {
    // A second press while they go off would end the first run's lock early.
    if (detonating) return;
    // Started by name, so the string must match the one registered in Reflect.
    StartCoroutine("TriggerBombsInSequence");
}

void C4WeaponManager::ShowSprite(const std::string& name) {
    if (triggerSprite) OrloTool::SwitchImageTo(triggerSprite->gameObject(), name);
}

engine::Coroutine C4WeaponManager::TriggerBombsInSequence() {
    detonating = true;
    ShowSprite(pressedSpriteName);
    // Works on a copy, because a charge that is destroyed raises an event that makes
    // RemoveBombFromSet erase from charges, which would upset a loop over the list itself.
    const std::vector<engine::Ref<C4WeaponScript>> snapshot = charges;
    for (const auto& charge : snapshot) {
        // A charge may go in some other way during the waits, so each is checked when its turn
        // comes; a skipped one adds no wait.
        if (!charge || charge->isDestroyed) continue;
        charge->Explode();
        // The last charge is followed by a wait too: three charges at an interval of 0.5 go off at
        // about 0, 0.5 and 1, and the lock ends at about 1.5.
        co_await engine::WaitForSeconds(detonationInterval);
    }
    ShowSprite(normalSpriteName);
    detonating = false;
    CheckAndDestroyWeaponManager();
}

engine::Coroutine C4WeaponManager::DestroyManagerSoon() {
    co_await engine::WaitForSeconds(kLingerSeconds);
    // The object may have been marked for destruction during the wait, and then the check is not
    // run again.
    if (!gameObject().IsMarkedForDestroy()) CheckAndDestroyWeaponManager();
}

void C4WeaponManager::OnDestroy() {
    // The copy is needed here for the same reason as in the sequence, but the charges go off
    // together, since a manager being destroyed cannot wait between them.
    const std::vector<engine::Ref<C4WeaponScript>> snapshot = charges;
    for (const auto& charge : snapshot) {
        if (charge) charge->Explode();
    }
    WeaponManager::OnDestroy();
}

}  // namespace game
