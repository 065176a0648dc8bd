#pragma once
// Where sounds go: the mixer in a window, or a silent recorder in headless runs and tests.
// Voices are numbered; a voice id is never reused within a run.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Vector3.h"

namespace engine {

class AudioClip;

using VoiceId = std::uint32_t;

struct VoiceRequest {
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // already multiplied by the master volume
    float pitch = 1.0f;
    bool loop = false;
    std::optional<Vector3> position;  // set for sounds played at a point
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Starts a voice; 0 when it cannot play (no free channel, undecodable clip).
    virtual VoiceId Play(const VoiceRequest& request) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    /// Advances time-driven state by real seconds (the silent backend's playback clock).
    virtual void Update(float unscaledDeltaTime) = 0;
    virtual void StopAll() = 0;
    virtual std::string Name() const = 0;
};

}  // namespace engine
