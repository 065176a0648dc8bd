/*
 * Unlocks one particular locker when dropped on it and then destroys itself;
 * HallwayLockerScript::HideKey fills in which locker that is.
 */
#include "game/stages/hallway/HallwayKeyScript.h"

#include "engine/core/GameObject.h"
#include "game/stages/hallway/HallwayLockerScript.h"

namespace game {

void HallwayKeyScript::Reflect(engine::TypeBuilder<HallwayKeyScript>& type) {
    type.Field("dragToObject", &HallwayKeyScript::dragToObject);
}

void HallwayKeyScript::ApplyStageObjectAction(engine::GameObject* target) {
    // A key without an assigned locker fits nowhere.
    if (target == nullptr || !dragToObject) return;
    auto* locker = target->GetComponent<HallwayLockerScript>();
    if (locker == nullptr || locker != dragToObject.Get()) return;
    locker->Unlock();
    Destroy(&gameObject());
}

}  // namespace game
