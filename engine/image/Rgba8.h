#pragma once
// One pixel of a CPU image: 8-bit red, green, blue and alpha, in that byte order.

#include <cstdint>

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

static_assert(sizeof(Rgba8) == 4, "pixels are packed RGBA bytes");

}  // namespace engine
