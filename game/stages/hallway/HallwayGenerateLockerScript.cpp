/*
 * Makes one locker at this spot on start and passes the spot's settings on to it. They have to be
 * set right after Instantiate, because the new HallwayLockerScript reads them in its own Start to
 * join the candidate lists.
 */
#include "game/stages/hallway/HallwayGenerateLockerScript.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/stages/hallway/HallwayLockerScript.h"
#include "game/stages/hallway/HallwayNames.h"

namespace game {

void HallwayGenerateLockerScript::Reflect(engine::TypeBuilder<HallwayGenerateLockerScript>& type) {
    type.Field("lockerParent", &HallwayGenerateLockerScript::lockerParent)
        .Field("lockerPrefab", &HallwayGenerateLockerScript::lockerPrefab)
        .Field("generateLocker", &HallwayGenerateLockerScript::generateLocker)
        .Field("isNerdLocker", &HallwayGenerateLockerScript::isNerdLocker)
        .Field("canHoldKey", &HallwayGenerateLockerScript::canHoldKey)
        .Field("canHoldBell", &HallwayGenerateLockerScript::canHoldBell);
}

void HallwayGenerateLockerScript::Start() {
    // Set before the early exits, so a spot that makes no locker can't be tapped either.
    isClickable = false;
    if (!generateLocker) return;
    const engine::GameObject* prefab = lockerPrefab ? lockerPrefab.Get() : engine::Resources::LoadPrefab(hallway::kLockerResource);
    if (prefab == nullptr) {
        engine::Log::Warning("hallway: no locker prefab at " + std::string(hallway::kLockerResource));
        return;
    }
    engine::GameObject* made = Instantiate(prefab);
    if (made == nullptr) return;
    // The prefab's own position serves as an offset from this spot.
    made->transform().SetPosition(transform().position() + prefab->transform().localPosition());
    if (lockerParent) made->transform().SetParent(&lockerParent->transform());
    locker = made;
    auto* script = made->GetComponent<HallwayLockerScript>();
    if (script == nullptr) return;
    script->canHoldKey = canHoldKey;
    script->canHoldBell = canHoldBell;
    // This sets holdsNerd on the locker; its Start then sees the flag and records the locker as
    // the shared nerdLocker.
    if (isNerdLocker) script->SetInitialNerdLocker();
}

}  // namespace game
