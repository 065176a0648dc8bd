#pragma once
// Something of the laser that goes by itself after a moment.
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class ArcadeLaserGunBeamScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(ArcadeLaserGunBeamScript, engine::Behaviour)
public:
    float lifetime = 0.5f;

    static void Reflect(engine::TypeBuilder<ArcadeLaserGunBeamScript>& type) {
        type.Field("lifetime", &ArcadeLaserGunBeamScript::lifetime);
    }

    void Start() override { StartCoroutine(startDestroy()); }
    engine::Coroutine startDestroy() {
        co_await engine::WaitForSeconds(lifetime);
        Destroy(&gameObject());
    }
};

}  // namespace game
