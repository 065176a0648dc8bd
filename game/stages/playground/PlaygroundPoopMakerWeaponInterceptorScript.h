#pragma once
// A trigger around the poop maker that catches bullets: every bullet sets off a shower.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class PlaygroundPoopMakerScript;

class PlaygroundPoopMakerWeaponInterceptorScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(PlaygroundPoopMakerWeaponInterceptorScript, engine::Behaviour)
public:
    engine::Ref<PlaygroundPoopMakerScript> maker;

    static void Reflect(engine::TypeBuilder<PlaygroundPoopMakerWeaponInterceptorScript>& type);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
