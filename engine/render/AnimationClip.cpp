/*
 * Turns three independent key tracks into a pose: Sample evaluates each non-empty track at the
 * given time and writes the result to the matching local property of the target. The tracks may
 * end at different times, and the latest end is the clip's length.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>

#include "engine/base/Quaternion.h"
#include "engine/core/Transform.h"

namespace engine {

float AnimationClip::length() const {
    float end = 0.0f;
    for (const auto* track : {&position, &rotation, &scale}) {
        if (!track->empty()) {
            end = std::max(end, track->back().time);
        }
    }
    return end;
}

Vector3 AnimationClip::Evaluate(const std::vector<Key>& track, float time) {
    if (track.empty()) {
        return {};
    }
    if (time <= track.front().time) {
        return track.front().value;
    }
    if (time >= track.back().time) {
        return track.back().value;
    }
    // The clamps above guarantee a key on both sides of the time, so next - 1 is valid. For keys
    // at 1 and 3 and a time of 1.5, t is 0.25. Of several keys sharing one time, the last becomes
    // a, which makes the value jump there.
    const auto next = std::upper_bound(track.begin(), track.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    return Vector3::LerpUnclamped(a.value, b.value, t);
}

void AnimationClip::Sample(float time, Transform& target) const {
    if (!position.empty()) {
        target.SetLocalPosition(Evaluate(position, time));
    }
    if (!rotation.empty()) {
        target.SetLocalRotation(Quaternion::Euler(Evaluate(rotation, time)));
    }
    if (!scale.empty()) {
        target.SetLocalScale(Evaluate(scale, time));
    }
}

}  // namespace engine
