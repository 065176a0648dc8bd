/*
 * Plays clips on SDL_mixer channels and hands out numeric ids for them. The map voices_ ties an id
 * to its channel and to a shared clip, and later calls reach the channel through it. If the device
 * did not open, Play returns 0 and the map stays empty, so the lookups find nothing. Finished
 * voices leave the map in Update, or when Play is given their channel.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

int MixerVolume(float volume) {
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudioBackend::MixerAudioBackend(int channels) {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("audio unavailable: ") + SDL_GetError());
            return;
        }
        // Set only when this object started the subsystem, so the destructor does not shut down
        // audio that was already running.
        initedSubsystem_ = true;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("audio device could not be opened: ") + Mix_GetError());
        return;
    }
    Mix_AllocateChannels(std::max(1, channels));
    open_ = true;
}

MixerAudioBackend::~MixerAudioBackend() {
    if (open_) {
        // Playback stops before the clips release their chunks, and both happen while the mixer is
        // still open.
        Mix_HaltChannel(-1);
        for (auto& [id, voice] : voices_) {
            if (voice.clip) voice.clip->ReleaseChunk();
        }
        voices_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (initedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId MixerAudioBackend::Play(const VoiceRequest& request) {
    if (!open_ || !request.clip) return 0;
    Mix_Chunk* chunk = request.clip->chunk();
    if (chunk == nullptr) return 0;
    // Channel -1 asks for the first free one; a loop count of -1 repeats without end and 0 plays
    // once.
    const int channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
    if (channel < 0) {
        Log::Warning("no free sound channel for " + request.clip->name());
        return 0;
    }
    // A channel keeps its volume from one sound to the next, so it is set on every play.
    Mix_Volume(channel, MixerVolume(request.volume));
    // A channel reused by this play ends the voice that held it.
    std::erase_if(voices_, [channel](const auto& entry) { return entry.second.channel == channel; });
    const VoiceId id = nextVoice_++;
    voices_[id] = Voice{channel, request.clip};
    return id;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // Halted before the erase, which may drop the last reference to the samples.
    Mix_HaltChannel(it->second.channel);
    voices_.erase(it);
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it != voices_.end() && Mix_Playing(it->second.channel) != 0;
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    const auto it = voices_.find(voice);
    if (it != voices_.end()) Mix_Volume(it->second.channel, MixerVolume(volume));
}

void MixerAudioBackend::Update(float) {
    // Erasing finished voices also lets go of their clips.
    std::erase_if(voices_, [](const auto& entry) { return Mix_Playing(entry.second.channel) == 0; });
}

void MixerAudioBackend::StopAll() {
    Mix_HaltChannel(-1);
    voices_.clear();
}

}  // namespace engine
