#pragma once
// The older animation component: named clips played by name, one at a time, each with its own
// speed, in scaled game time. Plays the default clip on start when playAutomatically is set.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/AnimationClip.h"

namespace engine {

class Animation : public Behaviour {
    BRAKKEL_COMPONENT(Animation, Behaviour)

public:
    /// Fields a prefab may set.
    static void Reflect(TypeBuilder<Animation>& type);

    /// Playback of one clip.
    struct State {
        std::shared_ptr<const AnimationClip> clip;
        std::string name;
        /// Multiplies game time (1: as authored; negative plays backwards).
        float speed = 1.0f;
        float time = 0.0f;
    };

    /// Name of the clip played by Play() and on start.
    std::string defaultClip;
    bool playAutomatically = true;

    /// Adds CLIP under NAME (replacing a clip of that name).
    void AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name);
    /// Plays the default clip; false when there is none.
    bool Play();
    /// Plays the clip called NAME from its start; false (nothing changes) when unknown.
    bool Play(std::string_view name);
    void Stop();
    bool isPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view name) const;
    /// The state of clip NAME (its speed can be set), or null.
    State* GetState(std::string_view name);
    /// The default clip's state, or null.
    State* clipState() { return GetState(defaultClip); }

    void Start() override;
    void Update() override;
    /// Advances by DT seconds and applies the clip (what Update does with the frame's time).
    void Advance(float dt);

private:
    std::vector<State> states_;
    int playing_ = -1;
};

}  // namespace engine
