/*
 * Holds one process-wide sound state and passes requests to the active backend, scaling volumes by
 * the master volume on the way. For each started voice it keeps the caller's own volume, so a
 * change of master volume can be worked out afresh. Update advances the backend and then forgets
 * the voices that have ended; without it their entries would pile up.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct AudioState {
    // Never null: it starts silent and SetBackend replaces null with a silent backend, so the
    // other methods use it unchecked.
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
    float masterVolume = 1.0f;
    std::map<VoiceId, float> voiceVolumes;  // before the master volume
};

AudioState& State() {
    static AudioState state;
    return state;
}

}  // namespace

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    AudioState& state = State();
    if (state.backend) state.backend->StopAll();
    // Voice ids belong to the backend that issued them, so the entries go with it.
    state.voiceVolumes.clear();
    state.backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

void Audio::UseMixer() {
    auto mixer = std::make_unique<MixerAudioBackend>();
    if (!mixer->IsOpen()) {
        Log::Warning("sound is off: no audio device; sounds are recorded silently");
        SetBackend(nullptr);
        return;
    }
    SetBackend(std::move(mixer));
}

AudioBackend& Audio::Backend() { return *State().backend; }

SilentAudioBackend* Audio::Silent() { return dynamic_cast<SilentAudioBackend*>(State().backend.get()); }

std::vector<PlayedSound> Audio::Played() {
    const SilentAudioBackend* silent = Silent();
    return silent != nullptr ? silent->Played() : std::vector<PlayedSound>{};
}

void Audio::SetMasterVolume(float volume) {
    AudioState& state = State();
    state.masterVolume = std::clamp(volume, 0.0f, 1.0f);
    // Computed from the stored own volume, so nothing is lost: 0.5 under a master of 0 becomes 0,
    // and returns to 0.5 at a master of 1.
    for (const auto& [voice, own] : state.voiceVolumes) state.backend->SetVolume(voice, own * state.masterVolume);
}

float Audio::MasterVolume() { return State().masterVolume; }

VoiceId Audio::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vector3& position, float volume) {
    if (!clip) return 0;
    VoiceRequest request;
    request.clip = clip;
    request.volume = volume;
    request.position = position;
    return Play(std::move(request));
}

VoiceId Audio::Play(VoiceRequest request) {
    if (!request.clip) return 0;
    AudioState& state = State();
    const float own = std::clamp(request.volume, 0.0f, 1.0f);
    request.volume = own * state.masterVolume;
    const VoiceId voice = state.backend->Play(request);
    // An id of 0 means nothing started, so there is no volume to keep.
    if (voice != 0) state.voiceVolumes[voice] = own;
    return voice;
}

void Audio::Stop(VoiceId voice) {
    if (voice == 0) return;
    State().backend->Stop(voice);
    State().voiceVolumes.erase(voice);
}

bool Audio::IsPlaying(VoiceId voice) { return voice != 0 && State().backend->IsPlaying(voice); }

void Audio::SetVoiceVolume(VoiceId voice, float volume) {
    AudioState& state = State();
    const auto it = state.voiceVolumes.find(voice);
    // A voice that was stopped or has ended has no entry, so a late call with its id does nothing.
    if (it == state.voiceVolumes.end()) return;
    it->second = std::clamp(volume, 0.0f, 1.0f);
    state.backend->SetVolume(voice, it->second * state.masterVolume);
}

void Audio::Update(float unscaledDeltaTime) {
    AudioState& state = State();
    state.backend->Update(unscaledDeltaTime);
    // Runs after the backend's update, so voices that end in this step are dropped in the same
    // frame.
    std::erase_if(state.voiceVolumes, [&state](const auto& entry) { return !state.backend->IsPlaying(entry.first); });
}

}  // namespace engine
