/*
 * Passes a gun weapon's entry into this trigger on to the linked maker, as a counted hit followed
 * by a shower.
 */
#include "game/stages/playground/PlaygroundPoopMakerWeaponInterceptorScript.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/play/StageProps.h"
#include "game/stages/playground/PlaygroundPoopMakerScript.h"
#include "game/weapons/guns/GunWeaponScript.h"

namespace game {

void PlaygroundPoopMakerWeaponInterceptorScript::Reflect(
    engine::TypeBuilder<PlaygroundPoopMakerWeaponInterceptorScript>& type) {
    type.Field("maker", &PlaygroundPoopMakerWeaponInterceptorScript::maker);
}

void PlaygroundPoopMakerWeaponInterceptorScript::OnTriggerEnter(engine::Collider& other) {
    // The component must sit on the entering collider's own object; anything else is ignored
    // without a log line.
    if (other.GetComponent<GunWeaponScript>() == nullptr) return;
    engine::Log::Info("poop maker shot by " + other.gameObject().name());
    // An unlinked trigger still logs the shot but counts no hit.
    if (!maker) return;
    StageProps::CountHit(maker->gameObject());
    maker->DoAttackedAction();
}

}  // namespace game
