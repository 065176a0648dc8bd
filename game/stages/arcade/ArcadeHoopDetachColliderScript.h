#pragma once
// The hoop's release trigger: a hanging boss pulled into it drops out of the hoop.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/stages/arcade/ArcadeKit.h"

namespace game {

class ArcadeHoopDetachColliderScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(ArcadeHoopDetachColliderScript, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> hoopObject;
    arcade::Clip releaseSound;

    static void Reflect(engine::TypeBuilder<ArcadeHoopDetachColliderScript>& type);
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
