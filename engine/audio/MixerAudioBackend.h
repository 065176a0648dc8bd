#pragma once
// Sound through SDL2_mixer: one mixer channel per voice. Pitch is kept by the caller but the
// mixer plays at the clip's own speed.

#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class MixerAudioBackend : public AudioBackend {
public:
    /// Opens the audio device (44.1 kHz stereo) with `channels` mixer channels. Check IsOpen().
    explicit MixerAudioBackend(int channels = 32);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    bool IsOpen() const { return open_; }

    VoiceId Play(const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void Update(float unscaledDeltaTime) override;
    void StopAll() override;
    std::string Name() const override { return "mixer"; }

private:
    struct Voice {
        int channel = -1;
        std::shared_ptr<AudioClip> clip;  // keeps the samples alive while they play
    };
    std::map<VoiceId, Voice> voices_;
    VoiceId nextVoice_ = 1;
    bool open_ = false;
    bool initedSubsystem_ = false;
};

}  // namespace engine
