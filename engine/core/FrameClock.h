#pragma once
// Where the frame loop gets the length of each frame. Headless runs and tests use a fixed step
// (the same every run); a windowed run measures real time.

namespace engine {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    /// Unscaled seconds since the previous call (the first call: since start-up).
    virtual double NextFrameSeconds() = 0;
};

}  // namespace engine
