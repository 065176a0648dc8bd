#pragma once
// Marks a boss limb that has been cut off and lies loose in the scene (added by the cut, removed
// when the limb is put back), and can fly such a limb back onto the boss shortly before a
// re-attachment is due.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class GameObject;
}

namespace game {

class LooseLimbScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(LooseLimbScript, engine::Behaviour)

public:
    /// How long the flight back takes; it starts this long plus a 0.1 s margin before seconds.
    static constexpr float kFlightTime = 0.3f;
    static constexpr float kLead = 0.4f;

    static void Reflect(engine::TypeBuilder<LooseLimbScript>&) {}

    /// Waits seconds - 0.4, then moves limb onto where target is at that moment over 0.3 s.
    engine::Coroutine DoMoveLimbsToBoss(engine::Ref<engine::GameObject> limb, engine::Ref<engine::GameObject> target,
                                        float seconds);
};

}  // namespace game
