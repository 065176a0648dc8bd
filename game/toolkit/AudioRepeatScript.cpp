/*
 * Repeats a sound from a coroutine that plays, waits and checks whether the object is still
 * active. StartLoop and StopLoop control it by its registered name, and isLooping records which of
 * them was called last.
 */
#include "game/toolkit/AudioRepeatScript.h"

#include "engine/audio/AudioClip.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void AudioRepeatScript::Reflect(engine::TypeBuilder<AudioRepeatScript>& type) {
    type.Field("clip", &AudioRepeatScript::clipAsset)
        .Field("autoStart", &AudioRepeatScript::autoStart)
        .Field("volume", &AudioRepeatScript::volume)
        .Field("repeatInterval", &AudioRepeatScript::repeatInterval)
        .Field("playAtPosition", &AudioRepeatScript::playAtPosition)
        .Coroutine("RepeatSound", &AudioRepeatScript::RepeatSound);
}

void AudioRepeatScript::Start() {
    if (autoStart) StartLoop();
}

void AudioRepeatScript::StartLoop() {
    isLooping = true;
    // Stopping first keeps a second start from running two loops that play over each other.
    StopCoroutine("RepeatSound");
    StartCoroutine("RepeatSound");
}

void AudioRepeatScript::StopLoop() {
    isLooping = false;
    StopCoroutine("RepeatSound");
}

// The first sound comes at once, as the test is at the bottom. Clip, volume and interval are read
// afresh on each pass, so a change takes effect without a restart.
engine::Coroutine AudioRepeatScript::RepeatSound() {
    do {
        const std::shared_ptr<engine::AudioClip> played = clip ? clip : clipAsset.shared();
        if (playAtPosition) {
            OrloTool::PlaySound(played, transform().position(), volume);
        } else {
            OrloTool::PlaySound(played, volume);
        }
        co_await engine::WaitForSeconds(repeatInterval);
    } while (gameObject().activeInHierarchy());
}

}  // namespace game
