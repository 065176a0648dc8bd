/*
 * Keeps one shared clock record, state_, and hands its values out through static readers, most of
 * them narrowed from double to float. The scaled time and delta readers switch to the fixed-step
 * values while inFixedStep is set, so the same game code works in both loops. Setters that check
 * their input log an error and keep the old value when they refuse it.
 */
#include "engine/core/Time.h"

#include <cmath>

#include "engine/base/Log.h"

namespace engine {

float Time::time() { return static_cast<float>(state_.inFixedStep ? state_.fixedTime : state_.time); }
float Time::deltaTime() {
    return state_.inFixedStep ? state_.fixedDeltaTime : static_cast<float>(state_.deltaTime);
}
float Time::fixedTime() { return static_cast<float>(state_.fixedTime); }
float Time::fixedDeltaTime() { return state_.fixedDeltaTime; }

// The test is written as a negated comparison so that NaN, which fails every ordering test, is
// refused too.
void Time::SetFixedDeltaTime(float seconds) {
    // A zero or negative step would make the fixed-step loop spin without end.
    if (!(seconds >= 0.0001f) || !std::isfinite(seconds)) {
        Log::Error("Time: fixedDeltaTime must be at least 0.0001 s");
        return;
    }
    state_.fixedDeltaTime = seconds;
}

float Time::unscaledTime() { return static_cast<float>(state_.unscaledTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(state_.unscaledDeltaTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(state_.realtime); }
float Time::timeScale() { return state_.timeScale; }

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Log::Error("Time: timeScale must be zero or positive");
        return;
    }
    state_.timeScale = scale;
}

int Time::frameCount() { return state_.frameCount; }
int Time::targetFrameRate() { return state_.targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { state_.targetFrameRate = framesPerSecond; }
float Time::maximumDeltaTime() { return state_.maximumDeltaTime; }

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Log::Error("Time: maximumDeltaTime must be positive");
        return;
    }
    state_.maximumDeltaTime = seconds;
}

bool Time::inFixedTimeStep() { return state_.inFixedStep; }
// At 100000 s neighbouring floats lie about 0.008 s apart, so long runs need this double to
// measure short intervals.
double Time::timeAsDouble() { return state_.inFixedStep ? state_.fixedTime : state_.time; }

double Time::unscaledTimeAsDouble() { return state_.unscaledTime; }

void Time::Reset() { state_ = State{}; }

}  // namespace engine
