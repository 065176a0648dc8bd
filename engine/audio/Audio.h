#pragma once
// The game's sound facade: the active backend, the master volume and one-shot sounds.
// Without an explicit backend a silent one is used, so headless runs record what played.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/Vector3.h"

namespace engine {

class Audio {
public:
    /// Installs the backend (null restores a fresh silent one). Stops whatever played.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    /// Tries the mixer; falls back to the silent backend (logged) when no device opens.
    static void UseMixer();
    static AudioBackend& Backend();
    /// The silent backend when it is the active one, else null.
    static SilentAudioBackend* Silent();
    /// Everything the silent backend recorded (empty under the mixer).
    static std::vector<PlayedSound> Played();

    /// The listener's volume, 0..1 (clamped), applied to every voice. Default 1.
    static void SetMasterVolume(float volume);
    static float MasterVolume();

    /// A one-shot of the clip at a world point with a volume (0..1); nothing for a null clip.
    /// Positions are recorded; the game's listener sits with its camera, so no attenuation.
    static VoiceId PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vector3& position,
                                   float volume = 1.0f);
    static VoiceId Play(VoiceRequest request);
    static void Stop(VoiceId voice);
    static bool IsPlaying(VoiceId voice);
    /// Volume before the master volume.
    static void SetVoiceVolume(VoiceId voice, float volume);

    /// Once per frame with the real (unscaled) frame time.
    static void Update(float unscaledDeltaTime);
};

}  // namespace engine
