#pragma once
// Stand-in for the interface component the play scene finds by name; the interface subsystem
// replaces it. It only keeps the positions the play scene reads and the workshop flag.
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class HUD : public engine::Behaviour {
    BRAKKEL_COMPONENT(HUD, engine::Behaviour)
public:
    /// World position of the menu button (target of collected weapon-part icons).
    engine::Vector3 menuButtonPosition{-0.85f, 0.85f, 0.0f};
    /// Set while the HUD shows the workshop screen (its own "done" display then replaces the
    /// narrator's assembly line).
    inline static bool workshopIsOpen = false;
    static void Reflect(engine::TypeBuilder<HUD>& type) {
        type.Field("menuButtonPosition", &HUD::menuButtonPosition);
    }
};

}  // namespace game
