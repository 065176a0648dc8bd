#pragma once
// A frame clock over the machine's monotonic clock, for windowed runs.

#include <chrono>

#include "engine/core/FrameClock.h"

namespace engine {

class RealtimeFrameClock final : public FrameClock {
public:
    RealtimeFrameClock() : last_(std::chrono::steady_clock::now()) {}
    double NextFrameSeconds() override {
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return seconds;
    }

private:
    std::chrono::steady_clock::time_point last_;
};

}  // namespace engine
