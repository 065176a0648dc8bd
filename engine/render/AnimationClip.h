#pragma once
// A clip of the older animation component: key frames of an object's local position, rotation
// (Euler degrees) and scale, sampled with linear interpolation between keys.

#include <string>
#include <vector>

#include "engine/base/Vector3.h"

namespace engine {

class Transform;

enum class WrapMode : unsigned char { Once, Loop, ClampForever };

class AnimationClip {
public:
    struct Key {
        float time = 0.0f;
        Vector3 value;
    };

    std::string name;
    WrapMode wrapMode = WrapMode::Once;
    /// Keys in time order; an empty track leaves that property alone.
    std::vector<Key> position;
    std::vector<Key> rotation;
    std::vector<Key> scale;

    /// Time of the last key, seconds.
    float length() const;
    /// Applies the clip at TIME seconds to TARGET's local position, rotation and scale.
    void Sample(float time, Transform& target) const;
    /// The value of TRACK at TIME (clamped to its first and last keys).
    static Vector3 Evaluate(const std::vector<Key>& track, float time);
};

}  // namespace engine
