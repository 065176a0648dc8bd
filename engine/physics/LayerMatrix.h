#pragma once
// Which of the 32 layers collide with which: a symmetric bit matrix, everything on by default.

#include <array>
#include <cstdint>

namespace engine {

class LayerMatrix {
public:
    static constexpr int kLayerCount = 32;

    LayerMatrix() { Reset(); }

    /// Turns collisions between layers a and b off (ignore = true) or back on. Out-of-range
    /// layers are ignored with a logged error.
    void SetIgnore(int a, int b, bool ignore);
    /// True when layers a and b collide; false for layers outside 0..31.
    bool CanCollide(int a, int b) const;
    /// Bit i set when `layer` collides with layer i.
    std::uint32_t MaskFor(int layer) const;
    /// Every pair collides again.
    void Reset() { rows_.fill(0xFFFFFFFFu); }

private:
    std::array<std::uint32_t, kLayerCount> rows_{};
};

}  // namespace engine
