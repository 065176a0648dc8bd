/*
 * Simulates playback by counting down clip lengths, while keeping a record of each sound started.
 * The map voices_ holds what is still on, and each entry points by index into played_, where stop
 * times and volume changes are written. Time moves only through Update.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace engine {

VoiceId SilentAudioBackend::Play(const VoiceRequest& request) {
    if (!request.clip) return 0;
    // Ids start at 1, as 0 stands for nothing played.
    const VoiceId id = nextVoice_++;
    played_.push_back({request.clip->name(), request.volume, request.pitch, request.loop, request.position, time_,
                       request.clip});
    // A zero-length clip is over at once unless it loops.
    if (request.loop || request.clip->length() > 0.0f) {
        // An index stays valid when played_ grows and moves its elements, which a pointer would
        // not.
        voices_[id] = Voice{request.clip->length(), request.loop, request.volume, played_.size() - 1};
    }
    return id;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    played_[it->second.played].stopTime = time_;
    voices_.erase(it);
}

void SilentAudioBackend::StopAll() {
    for (const auto& [id, voice] : voices_) played_[voice.played].stopTime = time_;
    voices_.clear();
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const { return voices_.count(voice) != 0; }

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    played_[it->second.played].volume = volume;  // the mixdown takes the latest volume
}

void SilentAudioBackend::Update(float unscaledDeltaTime) {
    if (unscaledDeltaTime <= 0.0f) return;
    time_ += unscaledDeltaTime;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        if (!voice.loop) voice.remaining -= unscaledDeltaTime;
        // A voice that runs out keeps stopTime at -1, so the mixdown plays its whole clip. A
        // 1-second clip ends on the third update of 0.4.
        if (!voice.loop && voice.remaining <= 0.0) {
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
