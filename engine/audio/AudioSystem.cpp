/*
 * Passes each frame's unscaled time to Audio::Update and silences the backend when a scene closes.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSystem::AfterLateUpdate(Scene&) { Audio::Update(Time::unscaledDeltaTime()); }

void AudioSystem::OnSceneClosing(Scene&) { Audio::Backend().StopAll(); }

}  // namespace engine
