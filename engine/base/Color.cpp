/*
 * Converts colours between float channels, bytes and HSV, and blends them. Float to byte goes
 * through ToByte, which clamps and rounds, while the byte blend in Color32::Lerp truncates.
 */
#include "engine/base/Color.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Mathf.h"

namespace engine {
namespace {

unsigned char ToByte(float channel) {
    // Clamping comes first because converting a float outside the byte range is undefined.
    return static_cast<unsigned char>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

Color::Color(const Color32& c)
    : r(static_cast<float>(c.r) / 255.0f),
      g(static_cast<float>(c.g) / 255.0f),
      b(static_cast<float>(c.b) / 255.0f),
      a(static_cast<float>(c.a) / 255.0f) {}

float Color::maxColorComponent() const { return std::max({r, g, b}); }

Color Color::Lerp(const Color& from, const Color& to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Color Color::HSVToRGB(float h, float s, float v) {
    // Without saturation the hue has no effect, and the result is a grey of level v.
    if (s <= 0.0f) return {v, v, v, 1.0f};
    // Wraps the hue, so 1.25 acts as 0.25, and scales it to six sectors.
    const float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
    // The cap covers a wrapped hue that rounds up to 1, which would give sector 6.
    const int i = std::min(5, static_cast<int>(std::floor(sector)));
    const float f = sector - static_cast<float>(i);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    // For h = 0.25, s = 1, v = 1 the sector is 1.5, so i = 1, f = 0.5, q = 0.5 and p = 0, giving
    // (0.5, 1, 0).
    switch (i) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float delta = max - min;
    v = max;
    // Black has no maximum to divide by and gets saturation 0.
    s = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue; returning here also avoids dividing by a zero delta.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue;
    if (max == c.r) {
        hue = (c.g - c.b) / delta;
    } else if (max == c.g) {
        hue = 2.0f + (c.b - c.r) / delta;
    } else {
        hue = 4.0f + (c.r - c.g) / delta;
    }
    // Reds leaning to blue come out negative and wrap: (1, 0, 0.5) gives -0.5 / 6, which becomes
    // about 0.917.
    h = Mathf::Repeat(hue / 6.0f, 1.0f);
}

bool operator==(const Color& x, const Color& y) {
    const Vector4 d{x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    // The limit is on the squared distance, so a single channel may differ by about 0.00001, far
    // less than one byte step of 1/255.
    return d.sqrMagnitude() < 9.99999944e-11f;
}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(const Color32& from, const Color32& to, float t) {
    t = Mathf::Clamp01(t);
    auto mix = [t](unsigned char x, unsigned char y) {
        // The cast drops the fraction: halfway from 0 to 255 is 127.
        return static_cast<unsigned char>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t);
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace engine
