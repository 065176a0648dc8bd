#pragma once
// A button of the custom-boss editor on the interface layer: the touches routed to it arrive
// here. The editor's buttons derive from it when the editor lands.
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/TouchType.h"

namespace engine {
class GameObject;
}

namespace game {

class CustomBossButtonScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(CustomBossButtonScript, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<CustomBossButtonScript>&) {}
    virtual void TouchAction(engine::GameObject* touched, int finger, const engine::Vector3& start,
                             const engine::Vector3& current, TouchType type) {
        (void)touched, (void)finger, (void)start, (void)current, (void)type;
    }
};

}  // namespace game
