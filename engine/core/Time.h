#pragma once
// The frame clock as game code reads it. The Scene's frame loop advances it; tests drive it
// frame by frame through Scene::RunFrame. All values in seconds.

#include <cstdint>

namespace engine {

namespace detail {
// The clock's values; written only by the Scene's frame loop.
struct TimeState {
    double time = 0.0;
    double deltaTime = 0.0;
    double fixedTime = 0.0;
    float fixedDeltaTime = 0.02f;
    double unscaledTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double realtime = 0.0;
    float timeScale = 1.0f;
    int frameCount = 0;
    int targetFrameRate = 60;
    float maximumDeltaTime = 1.0f / 3.0f;
    bool inFixedStep = false;
};
}  // namespace detail

class Time {
public:
    /// Scaled game time at the start of this frame (inside a fixed step: that step's time).
    static float time();
    /// Scaled seconds since the last frame (inside a fixed step: fixedDeltaTime).
    static float deltaTime();
    /// Scaled game time of the current (or last) fixed step.
    static float fixedTime();
    /// Scaled length of a fixed step; 0.02 by default. The game sets it with the time scale.
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    /// Time and delta without the time scale.
    static float unscaledTime();
    static float unscaledDeltaTime();
    /// Seconds since the scene started, from the frame clock (a fixed-step clock in headless runs).
    static float realtimeSinceStartup();
    /// 1 by default; 0 pauses game time (and fixed steps). Negative values are refused.
    static float timeScale();
    static void SetTimeScale(float scale);
    /// Frames begun since the scene started (the first frame is 1).
    static int frameCount();
    /// The frame rate the loop aims for; 60.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    /// Longest scaled delta one frame may take (so a stall cannot run hundreds of fixed steps).
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    /// True inside FixedUpdate, the physics step and its callbacks.
    static bool inFixedTimeStep();
    /// Game time in double precision.
    static double timeAsDouble();
    /// Unscaled time in double precision.
    static double unscaledTimeAsDouble();

    /// Back to the start-up values (the Scene does this when it is made).
    static void Reset();

private:
    friend class Scene;

    using State = detail::TimeState;
    inline static State state_{};
};

}  // namespace engine
