#pragma once
// One of the goods on the fish market's stall: whether the boss can grab it, and what he throws
// when he does. A used item is hidden until its cooldown has run out.
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class FishMarketItemScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(FishMarketItemScript, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> weaponPrefab;
    float cooldownTime = 20.0f;
    bool isReady = true;

    static void Reflect(engine::TypeBuilder<FishMarketItemScript>& type);

    engine::GameObject* getObject() const { return weaponPrefab.Get(); }
    bool checkReady() const { return isReady; }
    /// Grabbed: hidden and not ready until the cooldown has run.
    void useWeapon();
    engine::Coroutine cooldown();

private:
    void Tint(float value);
};

}  // namespace game
