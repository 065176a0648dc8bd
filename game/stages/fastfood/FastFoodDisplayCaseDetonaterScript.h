#pragma once
// Set off by weapon blasts near the display case: each blast reaches the case a moment later. It
// never explodes or goes, so it can be set off again and again.
#include "engine/core/Ref.h"
#include "game/play/DetonatableObjectScript.h"

namespace game {

class FastFoodDisplayCaseScript;

class FastFoodDisplayCaseDetonaterScript : public DetonatableObjectScript {
    BRAKKEL_COMPONENT(FastFoodDisplayCaseDetonaterScript, DetonatableObjectScript)
public:
    engine::Ref<FastFoodDisplayCaseScript> displayCase;

    static void Reflect(engine::TypeBuilder<FastFoodDisplayCaseDetonaterScript>& type);
    engine::Coroutine DetonateWithDelayIEnum() override;
};

}  // namespace game
