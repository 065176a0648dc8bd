#pragma once
// The advance shared by plain and path tweens: the delay, the start (its delegate may destroy
// the object or stop the tween), the elapsed time and the completion.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

/// Advances TWEEN by DELTA_TIME of game time: BEGIN(tween, object) once the delay is over,
/// APPLY(tween, object, t) with t in [0, 1]. Returns the completion delegate once it ended.
template <typename Record, typename BeginFn, typename ApplyFn>
std::function<void()> AdvanceTween(Record& tween, float deltaTime, BeginFn begin, ApplyFn apply) {
    GameObject* object = tween.object.Get();
    if (object == nullptr) {
        tween.dead = true;
        return {};
    }
    float time = deltaTime;
    if (!tween.started) {
        if (tween.delay > time) {
            tween.delay -= time;
            return {};
        }
        time -= tween.delay;
        tween.delay = 0.0f;
        begin(tween, *object);
        if (tween.onStart) {
            auto onStart = tween.onStart;
            onStart();
            object = tween.object.Get();  // the delegate may have destroyed it
            if (object == nullptr || tween.dead) {
                tween.dead = true;
                return {};
            }
        }
    }
    tween.elapsed += time;
    const float t = tween.duration > 0.0f ? std::min(1.0f, tween.elapsed / tween.duration) : 1.0f;
    apply(tween, *object, t);
    if (t >= 1.0f) {
        tween.dead = true;
        return std::move(tween.onComplete);
    }
    return {};
}

/// One update pass over STATE's tweens (a `tweens` list and an `updating` flag): each live tween
/// is advanced by STEP, the dead are dropped by COMPACT, then the completion delegates run, so a
/// delegate may start or stop tweens. Tweens started during the pass wait for the next one, and
/// a pass started from inside a pass does nothing.
template <typename State, typename StepFn, typename CompactFn>
void UpdateTweens(State& state, float deltaTime, StepFn step, CompactFn compact) {
    if (state.updating) return;
    state.updating = true;
    std::vector<std::function<void()>> completions;
    const std::size_t count = state.tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (state.tweens[i].dead) continue;
        if (auto done = step(state.tweens[i], std::max(0.0f, deltaTime))) completions.push_back(std::move(done));
    }
    state.updating = false;
    compact();
    for (auto& completion : completions) completion();
}

}  // namespace engine
