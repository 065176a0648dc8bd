#pragma once
// A frame clock that advances by the same step every frame: 1/60 s unless told otherwise.

#include "engine/core/FrameClock.h"

namespace engine {

class FixedFrameClock final : public FrameClock {
public:
    explicit FixedFrameClock(double secondsPerFrame = 1.0 / 60.0) : step_(secondsPerFrame) {}
    double NextFrameSeconds() override { return step_; }
    void SetStep(double secondsPerFrame) { step_ = secondsPerFrame; }

private:
    double step_;
};

}  // namespace engine
