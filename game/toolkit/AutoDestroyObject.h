#pragma once
// Ends an object's life destroyDelay seconds after it starts (or after the last timer reset):
// optionally spawns a prefab there, fades it out and/or lets it drop away, then destroys it.
// Once the destruction sequence has begun a timer reset no longer stops it.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class AutoDestroyObject : public engine::Behaviour {
    BRAKKEL_COMPONENT(AutoDestroyObject, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<AutoDestroyObject>& type);

    engine::Ref<engine::GameObject> spawnOnDestroyPrefab;
    /// Called right before a plain (non-weapon) object is destroyed.
    std::function<void()> onBeforeDestroy;
    float destroyDelay = 0.0f;
    bool fadeOut = false;
    float fadeTime = 0.0f;
    /// Destroy right after the fade, without dropping away.
    bool waitForFade = true;
    bool dropAway = false;
    float dropForceX = 0.0f;
    float dropForceY = 0.0f;
    bool pushRight = false;
    bool pushLeft = false;
    bool spawnOnDestroy = false;
    /// Seconds from the start of the fade or drop to the destruction, when not waiting for the fade.
    float dropTime = 1.0f;

    void Start() override;
    /// Restarts the full delay (with a new delay when given).
    void ResetDestroyTimer();
    void ResetDestroyTimer(float delay);
    /// Starts the removal now, with its effect, fade or drop-away (once: a later call does nothing).
    void DestroyNow();
    /// The destruction sequence has begun.
    bool IsDestroying() const { return destroying_; }

private:
    engine::Coroutine DelayDestroy();
    engine::Coroutine DestroySequence();
    void DropAway();
    void FinalDestroy();

    bool destroying_ = false;
};

}  // namespace game
