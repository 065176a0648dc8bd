#pragma once
// The crack a thrown item leaves on the screen: it stays a while, then fades out and goes.
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class FishMarketScreenCrackScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(FishMarketScreenCrackScript, engine::Behaviour)
public:
    float holdTime = 5.0f;
    float fadeTime = 1.0f;

    static void Reflect(engine::TypeBuilder<FishMarketScreenCrackScript>& type);

    void Start() override;
    engine::Coroutine fadeCrack();
};

}  // namespace game
