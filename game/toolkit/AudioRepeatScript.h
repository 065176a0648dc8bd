#pragma once
// Plays a clip every repeatInterval seconds while looping and the object is active.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"

namespace engine {
class AudioClip;
}

namespace game {

class AudioRepeatScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(AudioRepeatScript, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<AudioRepeatScript>& type);

    std::shared_ptr<engine::AudioClip> clip;
    /// Set by prefabs (field "clip"): played when no clip was given in code.
    engine::ResourceRef<engine::AudioClip> clipAsset;
    bool autoStart = false;
    float volume = 1.0f;
    float repeatInterval = 0.4f;
    /// Play at the object's position (else at the origin).
    bool playAtPosition = false;
    bool isLooping = false;

    void Start() override;
    /// (Re)starts the loop: a second start replaces the running loop.
    void StartLoop();
    void StopLoop();
    bool IsPlaying() const { return isLooping; }

private:
    engine::Coroutine RepeatSound();
};

}  // namespace game
