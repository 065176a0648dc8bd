#pragma once
// Plays nothing, records everything: each voice lasts its clip's length in the time handed to
// Update, so isPlaying behaves as with sound. Used headless and in tests; what it recorded can be
// mixed down afterwards (Mixdown).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct PlayedSound {
    std::string clip;
    float volume = 1.0f;  // as played, master volume included
    float pitch = 1.0f;
    bool loop = false;
    std::optional<Vector3> position;
    double time = 0.0;  // seconds of backend time when it started
    std::shared_ptr<AudioClip> source;  // what played, for a mixdown
    double stopTime = -1.0;  // backend time it was stopped at, or -1 (played out, or still on)
};

class SilentAudioBackend : public AudioBackend {
public:
    VoiceId Play(const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void Update(float unscaledDeltaTime) override;
    void StopAll() override;
    std::string Name() const override { return "silent"; }

    const std::vector<PlayedSound>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }
    int PlayingCount() const { return static_cast<int>(voices_.size()); }

private:
    struct Voice {
        double remaining = 0.0;  // seconds left; ignored while looping
        bool loop = false;
        float volume = 1.0f;
        std::size_t played = 0;  // its entry in played_
    };
    std::map<VoiceId, Voice> voices_;
    std::vector<PlayedSound> played_;
    VoiceId nextVoice_ = 1;
    double time_ = 0.0;
};

}  // namespace engine
