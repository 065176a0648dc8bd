#pragma once
// A collider of the seesaw that, now and then, lets a bumping boss part set the seesaw off.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class PlaygroundSeesawColliderScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(PlaygroundSeesawColliderScript, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> seesawObject;
    /// Draws of 1 to 19 at or below this do nothing (18: one contact in 19 fires).
    int flipThreshold = 18;

    static void Reflect(engine::TypeBuilder<PlaygroundSeesawColliderScript>& type);

    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
