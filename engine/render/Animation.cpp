/*
 * Keeps a list of named clip states and an index into it, playing_, where -1 means that nothing
 * plays. Play picks the entry and sets its time; Update feeds the frame time to Advance, which
 * moves that time on, samples the clip onto the transform and clears the index when a one-shot
 * clip ends.
 */
#include "engine/render/Animation.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Animation::Reflect(TypeBuilder<Animation>& type) {
    type.Field("defaultClip", &Animation::defaultClip).Field("playAutomatically", &Animation::playAutomatically);
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name) {
    if (clip == nullptr) {
        return;
    }
    if (State* existing = GetState(name)) {
        // The state keeps its speed, and if it is the one playing it goes on with the new clip
        // from time zero.
        existing->clip = std::move(clip);
        existing->time = 0.0f;
        return;
    }
    // Growing the vector can move its elements, so a pointer got from GetState must not be kept
    // across this call; playing_ is an index and stays right.
    states_.push_back({std::move(clip), name});
}

Animation::State* Animation::GetState(std::string_view name) {
    for (State& state : states_) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ >= 0 && states_[static_cast<std::size_t>(playing_)].name == name;
}

bool Animation::Play() { return Play(defaultClip); }

bool Animation::Play(std::string_view name) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            playing_ = static_cast<int>(i);
            // Backward playback begins at the end, or the first Advance would already find it
            // finished.
            states_[i].time = states_[i].speed < 0.0f ? states_[i].clip->length() : 0.0f;
            return true;
        }
    }
    Log::Warning("no animation clip named " + std::string(name), "render");
    return false;
}

void Animation::Stop() { playing_ = -1; }

void Animation::Start() {
    if (playAutomatically && !defaultClip.empty() && GetState(defaultClip) != nullptr) {
        Play();
    }
}

void Animation::Update() { Advance(Time::deltaTime()); }

void Animation::Advance(float dt) {
    if (playing_ < 0) {
        return;
    }
    State& state = states_[static_cast<std::size_t>(playing_)];
    const AnimationClip& clip = *state.clip;
    const float length = clip.length();
    state.time += dt * state.speed;
    float sampleAt = state.time;
    bool finished = false;
    if (clip.wrapMode == WrapMode::Loop && length > 0.0f) {
        // fmod keeps the sign of its input: with length 2, a time of -0.5 gives -0.5, and adding
        // the length gives 1.5.
        sampleAt = std::fmod(state.time, length);
        if (sampleAt < 0.0f) {
            sampleAt += length;
        }
    } else if (state.time >= length || state.time <= 0.0f) {
        sampleAt = state.time >= length ? length : 0.0f;
        // Only a Once clip finishes, at the end its speed runs toward; a ClampForever clip stays
        // the playing one and holds its end pose.
        finished = clip.wrapMode == WrapMode::Once && (state.speed > 0.0f ? state.time >= length : state.time <= 0.0f);
    }
    clip.Sample(sampleAt, transform());
    if (finished) {
        playing_ = -1;
    }
}

}  // namespace engine
