#pragma once
// Moves the object by moveOffset and back again, one tween per interval, forever.

#include "engine/base/Vector3.h"
#include "game/toolkit/TweenPulseScript.h"

namespace game {

class BounceScript : public TweenPulseScript {
    BRAKKEL_COMPONENT(BounceScript, TweenPulseScript)
public:
    static void Reflect(engine::TypeBuilder<BounceScript>& type);

    /// Easing number of the tween kit for every bounce.
    static constexpr int easingType = 38;

    engine::Vector3 moveOffset{0.0f, 0.0f, 0.0f};

protected:
    void Pulse() override;
};

}  // namespace game
