#pragma once
// A coin (or diamond) lying in the play scene. A touch that begins close to it collects it: it
// flies to the coin counter while fading out and is credited half a second after it set off,
// so between 0.5 and 1.0 s after the touch. Stage prefabs place these; no code makes them.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"

namespace game {

class CoinScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(CoinScript, engine::Behaviour)
public:
    static constexpr float flyTime = 0.5f;
    /// Depth the coin flies to, in front of the stage.
    static constexpr float flyDepth = -0.54f;

    engine::ResourceRef<engine::AudioClip> collectSound;
    float touchRadiusSqr = 0.45f;
    bool isCollected = false;
    float amount = 1.0f;
    bool isDiamond = false;

    static void Reflect(engine::TypeBuilder<CoinScript>& type);

    void Update() override { CheckForTouches(); }
    virtual void CheckForTouches();
    virtual void CollectCoin();
    void Selected();

    engine::Coroutine CollectSoon();
    engine::Coroutine DestroySoon();
};

}  // namespace game
