/*
 * Turns a component's clip and settings into voices and keeps their ids to stop or query them
 * later. Play owns a single main voice and replaces it, while one-shots gather in a list and may
 * overlap. Stop ends both kinds, and disabling or destroying the component goes through it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void AudioSource::Reflect(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("playOnAwake", &AudioSource::playOnAwake);
    type.Field("loop", &AudioSource::loop);
    type.Field("mute", &AudioSource::mute);
    type.Field("volume", &AudioSource::volume_);
    type.Field("pitch", &AudioSource::pitch_);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) { clip = ResourceRef<AudioClip>({}, std::move(value)); }

void AudioSource::SetVolume(float value) {
    volume_ = std::clamp(value, 0.0f, 1.0f);
    // Muting sends 0 but leaves volume_ as it is, so the chosen volume is not lost.
    Audio::SetVoiceVolume(voice_, mute ? 0.0f : volume_);
}

void AudioSource::Play() {
    Audio::Stop(voice_);
    // Cleared before the clip check, so a source without a clip does not hold on to a stopped
    // voice.
    voice_ = 0;
    if (!clip) return;
    VoiceRequest request;
    request.clip = clip.shared();
    request.volume = mute ? 0.0f : volume_;
    request.pitch = pitch_;
    request.loop = loop;
    request.position = transform().position();
    voice_ = Audio::Play(std::move(request));
}

void AudioSource::Stop() {
    Audio::Stop(voice_);
    voice_ = 0;
    for (const VoiceId voice : oneShots_) Audio::Stop(voice);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    if (Audio::IsPlaying(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [](VoiceId voice) { return Audio::IsPlaying(voice); });
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    // Ended one-shots are dropped here, which keeps the list from growing with every call.
    std::erase_if(oneShots_, [](VoiceId voice) { return !Audio::IsPlaying(voice); });
    VoiceRequest request;
    request.clip = oneShot;
    request.volume = mute ? 0.0f : volume_ * volumeScale;
    request.pitch = pitch_;
    request.position = transform().position();
    if (const VoiceId voice = Audio::Play(std::move(request))) oneShots_.push_back(voice);
}

void AudioSource::OnEnable() {
    // The flag outlasts a disable, so enabling the component again does not restart the clip.
    if (playOnAwake && !playedOnAwake_) {
        playedOnAwake_ = true;
        Play();
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
