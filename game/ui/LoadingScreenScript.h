#pragma once
// Stand-in for the loading screen's component: the stage loader marks a failed load on it.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class LoadingScreenScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(LoadingScreenScript, engine::Behaviour)
public:
    bool isFailed = false;
    static void Reflect(engine::TypeBuilder<LoadingScreenScript>&) {}
};

}  // namespace game
