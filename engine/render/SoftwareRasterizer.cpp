#include "engine/render/SoftwareRasterizer.h"

#include "engine/base/Log.h"

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

namespace {

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w);
    const int y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

inline std::uint32_t Mul255(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

inline void BlendPixel(std::uint8_t* d, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    if (a == 0) {
        return;
    }
    if (a == 255) {
        d[0] = static_cast<std::uint8_t>(r);
        d[1] = static_cast<std::uint8_t>(g);
        d[2] = static_cast<std::uint8_t>(b);
        d[3] = 255;
        return;
    }
    const std::uint32_t inv = 255 - a;
    d[0] = static_cast<std::uint8_t>(Mul255(r, a) + Mul255(d[0], inv));
    d[1] = static_cast<std::uint8_t>(Mul255(g, a) + Mul255(d[1], inv));
    d[2] = static_cast<std::uint8_t>(Mul255(b, a) + Mul255(d[2], inv));
    d[3] = static_cast<std::uint8_t>(a + Mul255(d[3], inv));
}

// Linear interpolation of four texels at 8-bit fractions.
inline void Bilinear(const SoftwareRasterizer::Source& s, float u, float v, std::uint32_t out[4]) {
    const float tx = u * static_cast<float>(s.width) - 0.5f;
    const float ty = v * static_cast<float>(s.height) - 0.5f;
    const float fx0 = std::floor(tx);
    const float fy0 = std::floor(ty);
    const auto wx = static_cast<std::uint32_t>((tx - fx0) * 256.0f);
    const auto wy = static_cast<std::uint32_t>((ty - fy0) * 256.0f);
    const int x0 = std::clamp(static_cast<int>(fx0), 0, s.width - 1);
    const int y0 = std::clamp(static_cast<int>(fy0), 0, s.height - 1);
    const int x1 = std::min(x0 + 1, s.width - 1);
    const int y1 = std::min(y0 + 1, s.height - 1);
    const std::uint8_t* row0 = s.pixels + static_cast<std::ptrdiff_t>(y0) * s.pitch;
    const std::uint8_t* row1 = s.pixels + static_cast<std::ptrdiff_t>(y1) * s.pitch;
    const std::uint8_t* p00 = row0 + x0 * 4;
    const std::uint8_t* p10 = row0 + x1 * 4;
    const std::uint8_t* p01 = row1 + x0 * 4;
    const std::uint8_t* p11 = row1 + x1 * 4;
    for (int c = 0; c < 4; ++c) {
        const std::uint32_t top = p00[c] * (256 - wx) + p10[c] * wx;
        const std::uint32_t bottom = p01[c] * (256 - wx) + p11[c] * wx;
        out[c] = (top * (256 - wy) + bottom * wy) >> 16;
    }
}

// Plane of one attribute over the triangle: value = base + dx * x + dy * y.
struct Gradient {
    float base;
    float dx;
    float dy;
    float At(float x, float y) const { return base + dx * x + dy * y; }
};

Gradient MakeGradient(const SDL_FPoint p[3], const float a[3], float inverseArea) {
    const float dx = ((a[1] - a[0]) * (p[2].y - p[0].y) - (a[2] - a[0]) * (p[1].y - p[0].y)) * inverseArea;
    const float dy = ((a[2] - a[0]) * (p[1].x - p[0].x) - (a[1] - a[0]) * (p[2].x - p[0].x)) * inverseArea;
    return {a[0] - dx * p[0].x - dy * p[0].y, dx, dy};
}

// Pixels are RGBA bytes; read as little-endian words, red is the low byte. Two channels are
// processed per multiply in the 0x00ff00ff lanes.
constexpr std::uint32_t kLanes = 0x00ff00ffu;

inline std::uint32_t LerpPacked(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    const std::uint32_t rb = (((a & kLanes) * (256 - w) + (b & kLanes) * w) >> 8) & kLanes;
    const std::uint32_t ga = ((((a >> 8) & kLanes) * (256 - w) + ((b >> 8) & kLanes) * w)) & ~kLanes;
    return rb | ga;
}

// Source-over blend of straight-alpha SRC onto DST.
inline std::uint32_t OverPacked(std::uint32_t src, std::uint32_t dst) {
    std::uint32_t a = src >> 24;
    if (a == 0) {
        return dst;
    }
    if (a == 255) {
        return src | 0xff000000u;
    }
    a += a >> 7;  // 0..256
    const std::uint32_t inv = 256 - a;
    const std::uint32_t rb = (((src & kLanes) * a + (dst & kLanes) * inv) >> 8) & kLanes;
    // Alpha blends toward 255 like the colours toward the source (the eight-pixel loop does the
    // same), so an opaque target stays opaque and a span's pixels never depend on where it starts.
    const std::uint32_t g = ((((src >> 8) & 0xffu) * a + ((dst >> 8) & 0xffu) * inv) >> 8) & 0xffu;
    const std::uint32_t outA = (255u * a + (dst >> 24) * inv) >> 8;
    return rb | (g << 8) | (outA << 24);
}

inline std::uint32_t Modulate(std::uint32_t texel, SDL_Color c) {
    const std::uint32_t r = Mul255(texel & 0xffu, c.r);
    const std::uint32_t g = Mul255((texel >> 8) & 0xffu, c.g);
    const std::uint32_t b = Mul255((texel >> 16) & 0xffu, c.b);
    const std::uint32_t a = Mul255(texel >> 24, c.a);
    return r | (g << 8) | (b << 16) | (a << 24);
}

inline std::uint32_t Load(const std::uint8_t* p) {
    std::uint32_t value = 0;
    std::memcpy(&value, p, 4);
    return value;
}

#define BRAKKEL_AVX2 __attribute__((target("avx2"), always_inline)) inline

BRAKKEL_AVX2 __m256i Spread(__m256i w) { return _mm256_or_si256(w, _mm256_slli_epi32(w, 16)); }

// Per pixel A + (B - A) * W / 256 on all four channels, W in both 16-bit halves.
BRAKKEL_AVX2 __m256i LerpWide(__m256i a, __m256i b, __m256i w16) {
    const __m256i lanes = _mm256_set1_epi32(static_cast<int>(kLanes));
    const __m256i inv = _mm256_sub_epi16(_mm256_set1_epi16(256), w16);
    const __m256i rb = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(a, lanes), inv),
                                                          _mm256_mullo_epi16(_mm256_and_si256(b, lanes), w16)),
                                         8);
    const __m256i ga = _mm256_andnot_si256(
        lanes, _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi32(a, 8), lanes), inv),
                                _mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi32(b, 8), lanes), w16)));
    return _mm256_or_si256(rb, ga);
}

BRAKKEL_AVX2 __m256i Mul255Wide(__m256i x) {
    const __m256i t = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// Bilinear filtering of eight pixels from their four texels, at weights WX across and WY down.
BRAKKEL_AVX2 __m256i Filter(__m256i p00, __m256i p10, __m256i p01, __m256i p11, __m256i wx, __m256i wy) {
    return LerpWide(LerpWide(p00, p10, wx), LerpWide(p01, p11, wx), wy);
}

// Whether every lane of A and B holds VALUE.
BRAKKEL_AVX2 bool AllEqual(__m256i value, __m256i a, __m256i b) {
    const __m256i same = _mm256_and_si256(_mm256_cmpeq_epi32(a, value), _mm256_cmpeq_epi32(b, value));
    return _mm256_movemask_epi8(same) == -1;
}

// FU + FDU * I with the wrap-around of the vector lanes.
inline std::int32_t FixedAt(std::int32_t fu, std::int32_t fdu, int i) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(fu) + static_cast<std::uint32_t>(fdu) * static_cast<std::uint32_t>(i));
}

// How many pixels from the one at FI (texel column in 16.16, stepping FDU > 0 a pixel, at most
// LEFT of them) take only texels of COLOUR in ROW0 and ROW1, whose columns up to KNOWN (not
// included) are known to hold it: a pixel reads its column and the next.
BRAKKEL_AVX2 int RunPixels(const std::int32_t* row0, const std::int32_t* row1, __m256i colour, int known, int width,
                           std::int32_t fi, std::int32_t fdu, int left) {
    const std::int64_t lastNeeded = ((static_cast<std::int64_t>(fi) + static_cast<std::int64_t>(fdu) * (left - 1)) >> 16) + 2;
    int end = known;
    while (end < lastNeeded && end + 8 <= width) {
        const __m256i same = _mm256_and_si256(
            _mm256_cmpeq_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row0 + end)), colour),
            _mm256_cmpeq_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row1 + end)), colour));
        const int mask = _mm256_movemask_ps(_mm256_castsi256_ps(same));
        if (mask != 0xff) {
            end += __builtin_ctz(~mask);
            break;
        }
        end += 8;
    }
    // Pixels j with fi + j * fdu < (end - 1) << 16: their columns and the next are below END.
    const std::int64_t room = (static_cast<std::int64_t>(end - 1) << 16) - fi;
    if (room <= 0) {
        return 0;
    }
    return static_cast<int>(std::min<std::int64_t>(left, (room + fdu - 1) / fdu));
}

// Writes COUNT pixels from D of one colour (OPAQUE with its alpha ALPHA in every lane) as the
// blocks would: stored when opaque, left alone when clear, blended otherwise.
BRAKKEL_AVX2 void FillRun(std::uint32_t* d, int count, __m256i opaque, __m256i alpha, bool isOpaque, bool isClear) {
    if (isClear) {
        return;
    }
    const __m256i step = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i a16 = Spread(_mm256_add_epi32(alpha, _mm256_srli_epi32(alpha, 7)));
    int k = 0;
    for (; k + 8 <= count; k += 8) {
        auto* target = reinterpret_cast<__m256i*>(d + k);
        _mm256_storeu_si256(target, isOpaque ? opaque : LerpWide(_mm256_loadu_si256(target), opaque, a16));
    }
    if (k < count) {
        const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - k), step);
        auto* words = reinterpret_cast<int*>(d + k);
        _mm256_maskstore_epi32(words, mask, isOpaque ? opaque : LerpWide(_mm256_maskload_epi32(words, mask), opaque, a16));
    }
}

// The same span eight pixels at a time (AVX2), for the processors that have it. The last one to
// seven pixels are worked out as a block of eight too, and only theirs are read and written.
__attribute__((target("avx2"))) inline void SpanTexturedWide(const SoftwareRasterizer::Source& s, std::int32_t fu,
                                                       std::int32_t fv, std::int32_t fdu, std::int32_t fdv,
                                                       SDL_Color color, bool white, std::uint32_t* d, int count) {
    const __m256i lanes = _mm256_set1_epi32(static_cast<int>(kLanes));
    const __m256i step = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i vfdu = _mm256_set1_epi32(fdu);
    const __m256i vfdv = _mm256_set1_epi32(fdv);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i maxX = _mm256_set1_epi32(s.width - 1);
    const __m256i maxY = _mm256_set1_epi32(s.height - 1);
    const __m256i pitch = _mm256_set1_epi32(s.pitch / 4);
    const __m256i one = _mm256_set1_epi32(1);
    const __m256i byteMask = _mm256_set1_epi32(0xff);
    const __m256i tintRb = _mm256_set1_epi32(static_cast<int>(color.r | (static_cast<std::uint32_t>(color.b) << 16)));
    const __m256i tintGa = _mm256_set1_epi32(static_cast<int>(color.g | (static_cast<std::uint32_t>(color.a) << 16)));
    const auto* base = reinterpret_cast<const int*>(s.pixels);
    __m256i u = _mm256_add_epi32(_mm256_set1_epi32(fu), _mm256_mullo_epi32(step, vfdu));
    __m256i v = _mm256_add_epi32(_mm256_set1_epi32(fv), _mm256_mullo_epi32(step, vfdv));
    const __m256i u8 = _mm256_slli_epi32(vfdu, 3);
    const __m256i v8 = _mm256_slli_epi32(vfdv, 3);
    // A span along a texture row (no rotation) reads the same two rows throughout: eight pixels
    // then take their texels from sixteen neighbours loaded whole instead of gathered one by one.
    const bool alongRow = fdv == 0;
    const int rowTexel0 = std::clamp(fv >> 16, 0, s.height - 1) * (s.pitch / 4);
    const int rowTexel1 = std::clamp((fv >> 16) + 1, 0, s.height - 1) * (s.pitch / 4);
    const __m256i seven = _mm256_set1_epi32(7);
    const __m256i stepU = _mm256_mullo_epi32(step, vfdu);
    // A run of one colour: along a row, left to right, the pixels whose texels all lie in it take
    // that colour without the blocks' work, a whole run at a time.
    const bool runs = alongRow && fdu > 0;
    const std::int32_t* texelRow0 = base + rowTexel0;
    const std::int32_t* texelRow1 = base + rowTexel1;
    for (int i = 0; i < count;) {
        const int lanesUsed = std::min(8, count - i);
        int knownUpTo = 0;  // columns lowX up to this one hold one colour in both rows (0: not known)
        __m256i runColour = zero;
        const __m256i tx = _mm256_srai_epi32(u, 16);
        const __m256i ty = _mm256_srai_epi32(v, 16);
        const __m256i wx = Spread(_mm256_and_si256(_mm256_srli_epi32(u, 8), byteMask));
        const __m256i wy = Spread(_mm256_and_si256(_mm256_srli_epi32(v, 8), byteMask));
        const std::int32_t firstX = FixedAt(fu, fdu, i) >> 16;
        const std::int32_t lastX = FixedAt(fu, fdu, i + lanesUsed - 1) >> 16;
        const std::int32_t lowX = std::min(firstX, lastX);
        const std::int32_t highX = std::max(firstX, lastX) + 1;
        __m256i texel;
        if (alongRow && lowX >= 0 && highX - lowX < 8 && lowX + 8 <= s.width) {
            // A magnified block: its texels and their right neighbours lie within eight, one load
            // a texel row.
            const __m256i a0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + rowTexel0 + lowX));
            const __m256i a1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + rowTexel1 + lowX));
            const __m256i first = _mm256_permutevar8x32_epi32(a0, zero);
            if (AllEqual(first, a0, a1)) {
                // One colour throughout: filtering it gives that colour exactly.
                texel = first;
                knownUpTo = lowX + 8;
                runColour = first;
            } else {
                const __m256i index = _mm256_sub_epi32(tx, _mm256_set1_epi32(lowX));
                const __m256i index1 = _mm256_add_epi32(index, one);
                texel = Filter(_mm256_permutevar8x32_epi32(a0, index), _mm256_permutevar8x32_epi32(a0, index1),
                               _mm256_permutevar8x32_epi32(a1, index), _mm256_permutevar8x32_epi32(a1, index1), wx, wy);
            }
        } else if (alongRow && lowX >= 0 && highX < s.width && highX - lowX < 16 && lowX + 16 <= s.width) {
            // Every texel and its right neighbour lies inside the row: no clamping is needed.
            // (Lanes past the end of a short block pick any of the sixteen; they are not stored.)
            const auto* row0 = reinterpret_cast<const __m256i*>(base + rowTexel0 + lowX);
            const auto* row1 = reinterpret_cast<const __m256i*>(base + rowTexel1 + lowX);
            const __m256i a0 = _mm256_loadu_si256(row0);
            const __m256i b0 = _mm256_loadu_si256(row0 + 1);
            const __m256i a1 = _mm256_loadu_si256(row1);
            const __m256i b1 = _mm256_loadu_si256(row1 + 1);
            const __m256i first = _mm256_permutevar8x32_epi32(a0, zero);
            if (AllEqual(first, a0, a1) && AllEqual(first, b0, b1)) {
                texel = first;
                knownUpTo = lowX + 16;
                runColour = first;
            } else {
                const __m256i index = _mm256_sub_epi32(tx, _mm256_set1_epi32(lowX));
                const __m256i index1 = _mm256_add_epi32(index, one);
                const __m256i high = _mm256_cmpgt_epi32(index, seven);
                const __m256i high1 = _mm256_cmpgt_epi32(index1, seven);
                texel = Filter(
                    _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(a0, index), _mm256_permutevar8x32_epi32(b0, index), high),
                    _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(a0, index1), _mm256_permutevar8x32_epi32(b0, index1), high1),
                    _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(a1, index), _mm256_permutevar8x32_epi32(b1, index), high),
                    _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(a1, index1), _mm256_permutevar8x32_epi32(b1, index1), high1),
                    wx, wy);
            }
        } else {
            const __m256i x0 = _mm256_min_epi32(_mm256_max_epi32(tx, zero), maxX);
            const __m256i x1 = _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(tx, one), zero), maxX);
            const __m256i r0 = _mm256_mullo_epi32(_mm256_min_epi32(_mm256_max_epi32(ty, zero), maxY), pitch);
            const __m256i r1 = _mm256_mullo_epi32(_mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(ty, one), zero), maxY), pitch);
            texel = Filter(_mm256_i32gather_epi32(base, _mm256_add_epi32(r0, x0), 4),
                           _mm256_i32gather_epi32(base, _mm256_add_epi32(r0, x1), 4),
                           _mm256_i32gather_epi32(base, _mm256_add_epi32(r1, x0), 4),
                           _mm256_i32gather_epi32(base, _mm256_add_epi32(r1, x1), 4), wx, wy);
        }
        if (!white) {
            const __m256i rb = Mul255Wide(_mm256_mullo_epi16(_mm256_and_si256(texel, lanes), tintRb));
            const __m256i ga = Mul255Wide(_mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi32(texel, 8), lanes), tintGa));
            texel = _mm256_or_si256(rb, _mm256_slli_epi32(ga, 8));
        }
        // Source over: weight a + a/128 (0..256) for the source, the rest for the destination.
        __m256i alpha = _mm256_srli_epi32(texel, 24);
        auto* target = reinterpret_cast<__m256i*>(d + i);
        const __m256i opaque = _mm256_or_si256(texel, _mm256_set1_epi32(static_cast<int>(0xff000000u)));
        // Weight 256 gives the source exactly and weight 0 the destination: eight opaque pixels
        // are stored as they are, eight clear ones leave the target alone.
        const int used = (1 << lanesUsed) - 1;
        const int opaqueMask = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(alpha, byteMask))) & used;
        const int clearMask = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(alpha, zero))) & used;
        if (runs && knownUpTo > 0) {
            const int run = RunPixels(texelRow0, texelRow1, runColour, knownUpTo, s.width, FixedAt(fu, fdu, i), fdu, count - i);
            if (run > lanesUsed) {
                FillRun(d + i, run, opaque, alpha, opaqueMask == used, clearMask == used);
                i += run;
                u = _mm256_add_epi32(_mm256_set1_epi32(FixedAt(fu, fdu, i)), stepU);
                continue;
            }
        }
        if (used == 0xff) {
            if (opaqueMask == 0xff) {
                _mm256_storeu_si256(target, opaque);
            } else if (clearMask != 0xff) {
                // Blending toward an opaque source alpha gives a + d * (1 - a), the covered alpha.
                const __m256i a16 = Spread(_mm256_add_epi32(alpha, _mm256_srli_epi32(alpha, 7)));
                _mm256_storeu_si256(target, LerpWide(_mm256_loadu_si256(target), opaque, a16));
            }
        } else if (clearMask != used) {
            const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(lanesUsed), step);
            auto* words = reinterpret_cast<int*>(d + i);
            if (opaqueMask == used) {
                _mm256_maskstore_epi32(words, mask, opaque);
            } else {
                const __m256i a16 = Spread(_mm256_add_epi32(alpha, _mm256_srli_epi32(alpha, 7)));
                _mm256_maskstore_epi32(words, mask, LerpWide(_mm256_maskload_epi32(words, mask), opaque, a16));
            }
        }
        u = _mm256_add_epi32(u, u8);
        v = _mm256_add_epi32(v, v8);
        i += 8;
    }
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2") != 0;
    return has;
}

// Bit x % 64 of BITS[x / 64]: whether texel x of ROW (WIDTH texels) is opaque.
__attribute__((target("avx2"))) int OpaqueBitsWide(const std::uint8_t* row, int width, std::uint64_t* bits) {
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i texels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x * 4));
        const __m256i opaque = _mm256_cmpeq_epi32(_mm256_and_si256(texels, alpha), alpha);
        const auto mask = static_cast<std::uint64_t>(_mm256_movemask_ps(_mm256_castsi256_ps(opaque)));
        bits[x / 64] |= mask << (x % 64);
    }
    return x;
}

void OpaqueBits(const std::uint8_t* row, int width, std::uint64_t* bits) {
    std::fill(bits, bits + (width + 63) / 64, 0);
    int x = HasAvx2() ? OpaqueBitsWide(row, width, bits) : 0;
    for (; x < width; ++x) {
        if (row[x * 4 + 3] == 255) {
            bits[x / 64] |= std::uint64_t{1} << (x % 64);
        }
    }
}

// The first column from X on (WIDTH when none) whose bit is SET.
int NextBit(const std::vector<std::uint64_t>& bits, int x, bool set, int width) {
    for (std::size_t word = static_cast<std::size_t>(x) / 64; x < width; word = static_cast<std::size_t>(x) / 64) {
        const std::uint64_t value = (set ? bits[word] : ~bits[word]) >> (x % 64);
        if (value != 0) {
            return std::min(width, x + __builtin_ctzll(value));
        }
        x = static_cast<int>(word + 1) * 64;
    }
    return width;
}

// A textured span's texel coordinates in 16.16 fixed point at its first pixel and per pixel.
struct FixedSpan {
    std::int32_t fu, fv, fdu, fdv;

    /// The same span from its pixel AT on: the steps are whole numbers, so this is exactly
    /// where walking the span would be.
    FixedSpan From(int at) const { return {FixedAt(fu, fdu, at), FixedAt(fv, fdv, at), fdu, fdv}; }
};

FixedSpan ToFixed(const SoftwareRasterizer::Source& s, float u, float v, float du, float dv) {
    const float sw = static_cast<float>(s.width) * 65536.0f;
    const float sh = static_cast<float>(s.height) * 65536.0f;
    return {static_cast<std::int32_t>(u * sw - 32768.0f), static_cast<std::int32_t>(v * sh - 32768.0f),
            static_cast<std::int32_t>(du * sw), static_cast<std::int32_t>(dv * sh)};
}

// Spans this long and longer go eight pixels at a time where the processor can (shorter ones
// blend exactly as the eight-pixel loop does).
constexpr int kWideSpanPixels = 3;

// A textured span with bilinear filtering, a pixel at a time (WHITE: COLOR is opaque white).
void SpanTexturedNarrow(const SoftwareRasterizer::Source& s, const FixedSpan& span, SDL_Color color, bool white,
                        std::uint32_t* d, int count) {
    std::int32_t fu = span.fu;
    std::int32_t fv = span.fv;
    const std::int32_t fdu = span.fdu;
    const std::int32_t fdv = span.fdv;
    const int maxX = s.width - 1;
    const int maxY = s.height - 1;
    for (int i = 0; i < count; ++i, fu = FixedAt(fu, fdu, 1), fv = FixedAt(fv, fdv, 1)) {
        const int tx = fu >> 16;
        const int ty = fv >> 16;
        const auto wx = static_cast<std::uint32_t>((fu >> 8) & 0xff);
        const auto wy = static_cast<std::uint32_t>((fv >> 8) & 0xff);
        const int x0 = std::clamp(tx, 0, maxX);
        const int x1 = std::clamp(tx + 1, 0, maxX);
        const std::uint8_t* row0 = s.pixels + static_cast<std::ptrdiff_t>(std::clamp(ty, 0, maxY)) * s.pitch;
        const std::uint8_t* row1 = s.pixels + static_cast<std::ptrdiff_t>(std::clamp(ty + 1, 0, maxY)) * s.pitch;
        const std::uint32_t top = LerpPacked(Load(row0 + x0 * 4), Load(row0 + x1 * 4), wx);
        const std::uint32_t bottom = LerpPacked(Load(row1 + x0 * 4), Load(row1 + x1 * 4), wx);
        std::uint32_t texel = LerpPacked(top, bottom, wy);
        if (!white) {
            texel = Modulate(texel, color);
        }
        d[i] = OverPacked(texel, d[i]);
    }
}

void SpanFlat(SDL_Color color, std::uint32_t* d, int count) {
    const std::uint32_t packed = static_cast<std::uint32_t>(color.r) | (static_cast<std::uint32_t>(color.g) << 8) |
                                 (static_cast<std::uint32_t>(color.b) << 16) | (static_cast<std::uint32_t>(color.a) << 24);
    for (int i = 0; i < count; ++i) {
        d[i] = OverPacked(packed, d[i]);
    }
}

}  // namespace

SoftwareRasterizer::SoftwareRasterizer(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), clip_{0, 0, width_, height_},
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

void SoftwareRasterizer::SetClip(const SDL_Rect& clip) {
    const SDL_Rect full{0, 0, width_, height_};
    clip_ = clip.w <= 0 || clip.h <= 0 ? full : Intersect(clip, full);
}

void SoftwareRasterizer::Fill(const SDL_Rect& rect, SDL_Color color) {
    commands_.push_back({Kind::Fill, clip_, rect, color, {}, false, 0, 0});
}

void SoftwareRasterizer::Blend(const SDL_Rect& rect, SDL_Color color) {
    commands_.push_back({Kind::Blend, clip_, rect, color, {}, false, 0, 0});
}

void SoftwareRasterizer::Triangles(const Source* source, const SDL_Vertex* vertices, int vertexCount,
                                   const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount < 3) {
        return;
    }
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    const int first = static_cast<int>(indices_.size());
    const int whole = indexCount - indexCount % 3;
    for (int i = 0; i < whole; ++i) {
        indices_.push_back(base + std::clamp(indices[i], 0, vertexCount - 1));
    }
    const bool textured = source != nullptr && source->pixels != nullptr && source->width > 0 && source->height > 0;
    commands_.push_back({Kind::Triangles, clip_, {}, {}, textured ? *source : Source{}, textured, first, whole});
}

namespace {

// Worker threads kept for the life of the program, made when a canvas first asks for them; each
// Execute hands out bands of rows through an atomic counter, so a worker that the system pauses
// holds up only its own band. The pool grows to the largest count asked for.
class BandPool {
public:
    static BandPool& Instance() {
        static BandPool pool;
        return pool;
    }

    /// Runs WORK(band) for every band on the caller and WORKERS pool threads.
    void Run(int bandCount, int workers, const std::function<void(int)>& work) {
        std::unique_lock<std::mutex> lock(mutex_);
        while (static_cast<int>(workers_.size()) < workers) {
            workers_.emplace_back([this, index = static_cast<int>(workers_.size())] { Loop(index); });
        }
        work_ = &work;
        bandCount_ = bandCount;
        active_ = workers;
        next_.store(0);
        done_ = 0;
        ++generation_;
        lock.unlock();
        wake_.notify_all();
        Drain();
        lock.lock();
        finished_.wait(lock, [&] { return done_ == active_; });
        work_ = nullptr;
    }

private:
    BandPool() = default;
    ~BandPool() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& worker : workers_) {
            worker.join();
        }
    }

    void Drain() {
        for (int band = next_.fetch_add(1); band < bandCount_; band = next_.fetch_add(1)) {
            (*work_)(band);
        }
    }

    void Loop(int index) {
        std::uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex_);
                // A worker beyond this run's count sleeps through it.
                wake_.wait(lock, [&] { return stop_ || (generation_ != seen && index < active_); });
                if (stop_) {
                    return;
                }
                seen = generation_;
            }
            Drain();
            {
                std::lock_guard<std::mutex> lock(mutex_);
                ++done_;
            }
            finished_.notify_one();
        }
    }

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    const std::function<void(int)>* work_ = nullptr;
    std::atomic<int> next_{0};
    int bandCount_ = 0;
    int active_ = 0;
    int done_ = 0;
    std::uint64_t generation_ = 0;
    bool stop_ = false;
};

constexpr int kBandRows = SoftwareRasterizer::kBandRows;
constexpr int kMaxThreads = 16;
// A band weighs each span against this many occluders at most: the largest are kept.
constexpr std::size_t kMaxBandOccluders = 8;
// Smaller opaque quads are not worth weighing spans against.
constexpr int kMinOccluderWidth = 16;
constexpr int kMinOccluderHeight = 8;
// A texture's opaque runs are dropped when no frame has asked for them this long.
constexpr std::uint64_t kRunsKeptFrames = 600;
// A quad's cover is dropped when no frame has drawn the quad this long (one that moves draws a
// new quad every frame).
constexpr std::uint64_t kCoversKeptFrames = 30;

// A hash of KEY's bytes (it has no padding).
template <class Key>
std::uint64_t HashBytes(const Key& key) {
    static_assert(sizeof(Key) % 8 == 0);
    std::uint64_t hash = 0x9e3779b97f4a7c15ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&key);
    for (std::size_t at = 0; at < sizeof(Key); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + at, 8);
        hash = (hash ^ word) * 0xff51afd7ed558ccdull;
        hash ^= hash >> 32;
    }
    return hash;
}

// The occluders of [LATER, END) that reach into columns X0..X1 somewhere in their band: the
// only ones a primitive within those columns needs to look at, row by row.
template <class Occluder>
struct Nearby {
    std::array<const Occluder*, kMaxBandOccluders> list{};
    std::size_t count = 0;

    Nearby(const Occluder* later, const Occluder* end, int x0, int x1) {
        for (const Occluder* o = later; o != end && count < list.size(); ++o) {
            if (o->left <= x1 && o->right >= x0) {
                list[count++] = o;
            }
        }
    }
};

// Calls DRAW(first, last) for the runs of columns X0..X1 of pixel row Y that no occluder in
// NEAR covers.
template <class Occluder, class Draw>
void ForVisible(const Nearby<Occluder>& near, int y, int x0, int x1, const Draw& draw) {
    const int row = y % kBandRows;
    std::array<std::pair<int, int>, kMaxBandOccluders> cuts{};
    std::size_t count = 0;
    for (std::size_t k = 0; k < near.count; ++k) {
        const Occluder* o = near.list[k];
        const int from = o->x0[row];
        const int to = o->x1[row];
        if (from <= x1 && to >= x0 && from <= to) {
            // Kept in order of their left ends.
            std::size_t at = count++;
            for (; at > 0 && cuts[at - 1].first > from; --at) {
                cuts[at] = cuts[at - 1];
            }
            cuts[at] = {from, to};
        }
    }
    if (count == 0) {
        draw(x0, x1);
        return;
    }
    int from = x0;
    for (std::size_t k = 0; k < count && from <= x1; ++k) {
        if (cuts[k].first > from) {
            draw(from, std::min(cuts[k].first - 1, x1));
        }
        from = std::max(from, cuts[k].second + 1);
    }
    if (from <= x1) {
        draw(from, x1);
    }
}

// Whether one occluder in [LATER, END) covers columns X0..X1 of pixel rows Y0..Y1 (one band) whole.
template <class Occluder>
bool Hidden(const Occluder* later, const Occluder* end, int x0, int y0, int x1, int y1) {
    for (const Occluder* o = later; o != end; ++o) {
        bool covers = true;
        for (int y = y0; y <= y1 && covers; ++y) {
            covers = o->x0[y % kBandRows] <= x0 && o->x1[y % kBandRows] >= x1;
        }
        if (covers) {
            return true;
        }
    }
    return false;
}

}  // namespace

void SoftwareRasterizer::SetThreads(int threads) { threads_ = std::clamp(threads, 1, kMaxThreads); }

int SoftwareRasterizer::DefaultWindowThreads() {
    if (const char* text = std::getenv("BRAKKEL_DRAW_THREADS")) {
        char* end = nullptr;
        const long value = std::strtol(text, &end, 10);
        if (end != text && *end == '\0' && value >= 1 && value <= kMaxThreads) {
            return static_cast<int>(value);
        }
        Log::Warning(std::string("BRAKKEL_DRAW_THREADS must be 1 to ") + std::to_string(kMaxThreads) + ", not \"" +
                         text + "\"; using the default",
                     "render");
    }
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores / 2, 1, 4);
}

void SoftwareRasterizer::Execute() {
    if (commands_.empty()) {
        return;
    }
    Prepare();
    const int bands = static_cast<int>(bandSetups_.size());
    const int threads = std::min(threads_, bands);
    if (threads <= 1) {
        for (int band = 0; band < bands; ++band) {
            RunBand(band);
        }
    } else {
        const std::function<void(int)> work = [this](int band) { RunBand(band); };
        BandPool::Instance().Run(bands, threads - 1, work);
    }
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void SoftwareRasterizer::Prepare() {
    ++frame_;
    const int bands = (height_ + kBandRows - 1) / kBandRows;
    bandSetups_.resize(static_cast<std::size_t>(bands));
    bandOccluders_.resize(static_cast<std::size_t>(bands));
    bandOccluderAreas_.resize(static_cast<std::size_t>(bands));
    for (std::vector<std::int64_t>& list : bandOccluderAreas_) {
        list.clear();
    }
    for (std::vector<int>& list : bandSetups_) {
        list.clear();
    }
    for (std::vector<Occluder>& list : bandOccluders_) {
        list.clear();
    }
    setups_.clear();
    const SDL_Rect full{0, 0, width_, height_};
    int order = 0;
    for (Command& command : commands_) {
        if (command.kind != Kind::Triangles) {
            command.order = order++;
            // A fill replaces what is under it, and so does an opaque blend.
            const SDL_Rect area = Intersect(Intersect(command.rect, command.clip), full);
            if ((command.kind == Kind::Fill || command.color.a == 255) && area.w > 0 && area.h > 0) {
                occluderLeft_.assign(static_cast<std::size_t>(area.h), area.x);
                occluderRight_.assign(static_cast<std::size_t>(area.h), area.x + area.w - 1);
                AddOccluder(command.order, area.y, area.y + area.h - 1, occluderLeft_.data(), occluderRight_.data());
            }
            continue;
        }
        command.firstSetup = static_cast<int>(setups_.size());
        const int clipTop = command.clip.y;
        const int clipBottom = command.clip.y + command.clip.h - 1;
        const int end = command.firstIndex + command.indexCount;
        int previousSetup = -1;  // the setup of the triangle before, when it had one
        for (int t = command.firstIndex; t + 2 < end; t += 3) {
            const int* corner = &indices_[static_cast<std::size_t>(t)];
            Setup setup{};
            const bool covers = SetUp(vertices_[static_cast<std::size_t>(corner[0])],
                                      vertices_[static_cast<std::size_t>(corner[1])],
                                      vertices_[static_cast<std::size_t>(corner[2])], setup) &&
                                std::max(setup.yMin, clipTop) <= std::min(setup.yMax, clipBottom);
            if (!covers) {
                previousSetup = -1;
                continue;
            }
            const int id = static_cast<int>(setups_.size());
            setup.order = order++;
            setups_.push_back(setup);
            const int y0 = std::max(setup.yMin, clipTop);
            const int y1 = std::min(setup.yMax, clipBottom);
            for (int band = y0 / kBandRows; band <= y1 / kBandRows; ++band) {
                bandSetups_[static_cast<std::size_t>(band)].push_back(id);
            }
            // Quads arrive as the triangles A B C and A C D.
            const bool secondOfQuad = (t - command.firstIndex) % 6 == 3 && previousSetup == id - 1 &&
                                      corner[0] == corner[-3] && corner[1] == corner[-1];
            if (secondOfQuad) {
                const int quad[4] = {corner[-3], corner[-2], corner[-1], corner[2]};
                AddQuadOccluder(command, quad, previousSetup);
            }
            previousSetup = id;
        }
        command.setupCount = static_cast<int>(setups_.size()) - command.firstSetup;
    }
    for (std::vector<Occluder>& list : bandOccluders_) {
        std::sort(list.begin(), list.end(), [](const Occluder& a, const Occluder& b) { return a.order < b.order; });
    }
    for (auto entry = opaqueRuns_.begin(); entry != opaqueRuns_.end();) {
        entry = frame_ - entry->second.usedAt > kRunsKeptFrames ? opaqueRuns_.erase(entry) : std::next(entry);
    }
    for (auto entry = knownCovers_.begin(); entry != knownCovers_.end();) {
        entry = frame_ - entry->second.usedAt > kCoversKeptFrames ? knownCovers_.erase(entry) : std::next(entry);
    }
}

void SoftwareRasterizer::AddQuadOccluder(const Command& command, const int corners[4], int first) {
    const SDL_Vertex* v[4];
    for (int k = 0; k < 4; ++k) {
        v[k] = &vertices_[static_cast<std::size_t>(corners[k])];
    }
    const SDL_Color c = v[0]->color;
    for (int k = 1; k < 4; ++k) {
        if (std::memcmp(&v[k]->color, &c, sizeof c) != 0) {
            return;
        }
    }
    if (c.a != 255 || (command.textured && command.source.contentId == 0)) {
        return;
    }
    // An upright rectangle: each side joins two corners on one column or one row.
    constexpr float kSlack = 0.01f;
    const auto near = [](float a, float b) { return std::fabs(a - b) <= kSlack; };
    const SDL_FPoint& a = v[0]->position;
    const SDL_FPoint& b = v[1]->position;
    const SDL_FPoint& cc = v[2]->position;
    const SDL_FPoint& d = v[3]->position;
    const bool across = near(a.y, b.y) && near(cc.y, d.y) && near(b.x, cc.x) && near(d.x, a.x);
    const bool down = near(a.x, b.x) && near(cc.x, d.x) && near(b.y, cc.y) && near(d.y, a.y);
    if (!across && !down) {
        return;
    }
    // Pixels whose centres lie at least half a pixel inside every side (columns LEFT to
    // RIGHT - 1): the two triangles cover them whatever the rounding of their edges.
    const float left = std::max(std::min(a.x, cc.x), std::min(b.x, d.x));
    const float right = std::min(std::max(a.x, cc.x), std::max(b.x, d.x));
    const float top = std::max(std::min(a.y, cc.y), std::min(b.y, d.y));
    const float bottom = std::min(std::max(a.y, cc.y), std::max(b.y, d.y));
    const SDL_Rect limit = Intersect(command.clip, {0, 0, width_, height_});
    const float lowX = std::max(left, static_cast<float>(limit.x));
    const float highX = std::min(right - 1.0f, static_cast<float>(limit.x + limit.w - 1));
    const float lowY = std::max(top, static_cast<float>(limit.y));
    const float highY = std::min(bottom - 1.0f, static_cast<float>(limit.y + limit.h - 1));
    if (!(highX - lowX >= kMinOccluderWidth) || !(highY - lowY >= kMinOccluderHeight)) {
        return;
    }
    const int x0 = static_cast<int>(std::ceil(lowX));
    const int x1 = static_cast<int>(std::floor(highX));
    const int y0 = static_cast<int>(std::ceil(lowY));
    const int y1 = static_cast<int>(std::floor(highY));
    const int order = setups_[static_cast<std::size_t>(first)].order;
    if (!command.textured) {
        occluderLeft_.assign(static_cast<std::size_t>(y1 - y0 + 1), x0);
        occluderRight_.assign(static_cast<std::size_t>(y1 - y0 + 1), x1);
        AddOccluder(order, y0, y1, occluderLeft_.data(), occluderRight_.data());
        return;
    }
    // A sprite drawn again where it was, as most are from frame to frame, has the same cover.
    CoverKey key{};
    for (int k = 0; k < 4; ++k) {
        key.corners[k] = *v[k];
    }
    key.clip = command.clip;
    key.contentId = command.source.contentId;
    key.textureWidth = command.source.width;
    key.textureHeight = command.source.height;
    KnownCover& cover = knownCovers_[HashBytes(key)];
    if (cover.usedAt == 0 || std::memcmp(&cover.key, &key, sizeof key) != 0) {
        cover.key = key;
        cover.top = y0;
        LearnCover(command, first, x0, x1, y0, y1, cover.x0, cover.x1);
    }
    cover.usedAt = frame_;
    AddOccluder(order, cover.top, cover.top + static_cast<int>(cover.x0.size()) - 1, cover.x0.data(), cover.x1.data());
}

void SoftwareRasterizer::LearnCover(const Command& command, int first, int x0, int x1, int y0, int y1,
                                    std::vector<int>& from, std::vector<int>& to) {
    from.assign(static_cast<std::size_t>(y1 - y0 + 1), x0);
    to.assign(static_cast<std::size_t>(y1 - y0 + 1), x1);
    // Each row keeps the columns whose four texels are opaque in every texel row the row may
    // read, by both triangles' planes, with room for the fixed-point steps' drift.
    const Source& source = command.source;
    OpaqueRuns& runs = RunsOf(source);
    const float sw = static_cast<float>(source.width);
    const float sh = static_cast<float>(source.height);
    constexpr float kDrift = 0.1f;
    const Setup* planes[2] = {&setups_[static_cast<std::size_t>(first)], &setups_[static_cast<std::size_t>(first) + 1]};
    for (int y = y0; y <= y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        float vLow = 1e30f;
        float vHigh = -1e30f;
        float uLow = 1e30f;
        float uHigh = -1e30f;
        for (const Setup* plane : planes) {
            for (const int x : {x0, x1}) {
                const float px = static_cast<float>(x) + 0.5f;
                const float tv = (plane->gv[0] + plane->gv[1] * px + plane->gv[2] * py) * sh - 0.5f;
                const float tu = (plane->gu[0] + plane->gu[1] * px + plane->gu[2] * py) * sw - 0.5f;
                vLow = std::min(vLow, tv);
                vHigh = std::max(vHigh, tv);
                uLow = std::min(uLow, tu);
                uHigh = std::max(uHigh, tu);
            }
        }
        // Texel rows and columns beyond the texture read its edge.
        const auto clampTo = [](float t, int size) {
            return std::clamp(static_cast<int>(std::floor(std::clamp(t, -2.0f, 1e7f))), 0, size - 1);
        };
        const int row0 = clampTo(vLow - kDrift, source.height);
        const int row1 = clampTo(vHigh + kDrift + 1.0f, source.height);
        // The opaque texel columns [open, close] every one of those rows shares.
        int open = clampTo(uLow - kDrift, source.width);
        int close = clampTo(uHigh + kDrift + 1.0f, source.width);
        for (int r = row0; r <= row1 && open <= close; ++r) {
            int bestOpen = 1;
            int bestClose = 0;
            if (runs.rowStart[static_cast<std::size_t>(r)] < 0) {
                LearnRow(source, r, runs);
            }
            for (int k = runs.rowStart[static_cast<std::size_t>(r)]; k < runs.rowEnd[static_cast<std::size_t>(r)]; ++k) {
                const auto [runOpen, runClose] = runs.runs[static_cast<std::size_t>(k)];
                const int o = std::max(open, runOpen);
                const int e = std::min(close, runClose);
                if (e - o > bestClose - bestOpen) {
                    bestOpen = o;
                    bestClose = e;
                }
            }
            open = bestOpen;
            close = bestClose;
        }
        // Pixel columns whose taps (t and t + 1, t = u * width - 0.5) stay inside: t from
        // OPEN to CLOSE - 1, less the drift, by both planes.
        int firstColumn = x0;
        int lastColumn = x1;
        for (const Setup* plane : planes) {
            const float du = plane->gu[1] * sw;
            const float atZero = (plane->gu[0] + plane->gu[2] * py) * sw - 0.5f;  // t at px = 0
            if (!(std::fabs(du) > 1e-6f) || open > close - 1) {
                firstColumn = 1;
                lastColumn = 0;
                break;
            }
            const float lowT = static_cast<float>(open) + kDrift;
            const float highT = static_cast<float>(close) - kDrift;  // t < CLOSE keeps t + 1 <= CLOSE
            float pxA = (lowT - atZero) / du;
            float pxB = (highT - atZero) / du;
            if (pxA > pxB) {
                std::swap(pxA, pxB);
            }
            // Half a pixel of room at each end for the rounding of this sum.
            firstColumn = std::max(firstColumn, static_cast<int>(std::ceil(std::clamp(pxA, -1.0f, 1e7f))));
            lastColumn = std::min(lastColumn, static_cast<int>(std::floor(std::clamp(pxB - 1.0f, -2.0f, 1e7f))));
        }
        from[static_cast<std::size_t>(y - y0)] = firstColumn;
        to[static_cast<std::size_t>(y - y0)] = lastColumn;
    }
}

void SoftwareRasterizer::AddOccluder(int order, int top, int bottom, const int* x0, const int* x1) {
    for (int band = top / kBandRows; band <= bottom / kBandRows; ++band) {
        Occluder occluder{order, {}, {}, width_, -1};
        std::int64_t area = 0;
        for (int r = 0; r < kBandRows; ++r) {
            const int y = band * kBandRows + r;
            const bool inside = y >= top && y <= bottom && x0[y - top] <= x1[y - top];
            occluder.x0[r] = inside ? x0[y - top] : 1;
            occluder.x1[r] = inside ? x1[y - top] : 0;
            area += inside ? x1[y - top] - x0[y - top] + 1 : 0;
            if (inside) {
                occluder.left = std::min(occluder.left, x0[y - top]);
                occluder.right = std::max(occluder.right, x1[y - top]);
            }
        }
        if (area < kMinOccluderWidth * kMinOccluderHeight / 2) {
            continue;
        }
        std::vector<Occluder>& list = bandOccluders_[static_cast<std::size_t>(band)];
        std::vector<std::int64_t>& areas = bandOccluderAreas_[static_cast<std::size_t>(band)];
        if (list.size() < kMaxBandOccluders) {
            list.push_back(occluder);
            areas.push_back(area);
            continue;
        }
        const auto smallest = std::min_element(areas.begin(), areas.end());
        if (*smallest < area) {
            list[static_cast<std::size_t>(smallest - areas.begin())] = occluder;
            *smallest = area;
        }
    }
}

SoftwareRasterizer::OpaqueRuns& SoftwareRasterizer::RunsOf(const Source& source) {
    OpaqueRuns& runs = opaqueRuns_[source.contentId];
    runs.usedAt = frame_;
    if (runs.rowStart.size() != static_cast<std::size_t>(source.height)) {
        runs.runs.clear();
        runs.rowStart.assign(static_cast<std::size_t>(source.height), -1);
        runs.rowEnd.assign(static_cast<std::size_t>(source.height), -1);
    }
    return runs;
}

void SoftwareRasterizer::LearnRow(const Source& source, int y, OpaqueRuns& runs) {
    std::vector<std::uint64_t>& bits = opaqueBits_;
    bits.assign(static_cast<std::size_t>(source.width + 63) / 64, 0);
    runs.rowStart[static_cast<std::size_t>(y)] = static_cast<int>(runs.runs.size());
    OpaqueBits(source.pixels + static_cast<std::ptrdiff_t>(y) * source.pitch, source.width, bits.data());
    for (int x = NextBit(bits, 0, true, source.width); x < source.width;) {
        const int close = NextBit(bits, x, false, source.width);
        if (close - x >= 2) {
            runs.runs.emplace_back(x, close - 1);
        }
        x = NextBit(bits, close, true, source.width);
    }
    runs.rowEnd[static_cast<std::size_t>(y)] = static_cast<int>(runs.runs.size());
}

bool SoftwareRasterizer::SetUp(const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2, Setup& setup) const {
    const SDL_Vertex* v[3] = {&v0, &v1, &v2};
    const float minY = std::min({v[0]->position.y, v[1]->position.y, v[2]->position.y});
    const float maxY = std::max({v[0]->position.y, v[1]->position.y, v[2]->position.y});
    if (!(minY == minY) || !(maxY == maxY)) {
        return false;  // a corner that is not a number covers nothing
    }
    // Rows outside the buffer are clamped away here so the conversions stay in range.
    const float lowest = -1.0f;
    const auto highest = static_cast<float>(height_);
    setup.yMin = static_cast<int>(std::ceil(std::clamp(minY - 0.5f, lowest, highest)));
    setup.yMax = static_cast<int>(std::floor(std::clamp(maxY - 0.5f, lowest, highest)));
    if (setup.yMin > setup.yMax) {
        return false;
    }
    const float minX = std::min({v[0]->position.x, v[1]->position.x, v[2]->position.x});
    const float maxX = std::max({v[0]->position.x, v[1]->position.x, v[2]->position.x});
    if (!(minX == minX) || !(maxX == maxX)) {
        return false;
    }
    setup.xMin = static_cast<int>(std::floor(std::clamp(minX - 0.5f, -1.0f, static_cast<float>(width_))));
    setup.xMax = static_cast<int>(std::ceil(std::clamp(maxX - 0.5f, -1.0f, static_cast<float>(width_))));
    const SDL_FPoint p[3] = {v[0]->position, v[1]->position, v[2]->position};
    const float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (!(std::fabs(area) >= 1e-6f)) {
        return false;
    }
    const float inverseArea = 1.0f / area;
    const float sign = area > 0.0f ? 1.0f : -1.0f;
    // Edge i runs from p[i] to p[i+1]; inside means sign * edge(x, y) >= 0 for all three.
    // The line is computed from its endpoints in one fixed order, whichever triangle owns
    // it, so two triangles sharing an edge get coefficients that are exact negations of
    // each other: a pixel centre on the shared edge then goes to exactly one of them,
    // instead of rounding leaving it to neither (a seam) or to both.
    for (int i = 0; i < 3; ++i) {
        const SDL_FPoint& a = p[i];
        const SDL_FPoint& b = p[(i + 1) % 3];
        const bool reversed = b.y < a.y || (b.y == a.y && b.x < a.x);
        const SDL_FPoint& from = reversed ? b : a;
        const SDL_FPoint& to = reversed ? a : b;
        const float lineA = -(to.y - from.y);
        const float lineB = to.x - from.x;
        const float lineC = -(lineA * from.x + lineB * from.y);
        const float facing = reversed ? -sign : sign;
        setup.ea[i] = lineA * facing;
        setup.eb[i] = lineB * facing;
        setup.ec[i] = lineC * facing;
        // Pixels exactly on an edge shared by two triangles go to one of them only.
        setup.inclusive[i] = setup.ea[i] > 0.0f || (setup.ea[i] == 0.0f && setup.eb[i] > 0.0f);
    }
    const float us[3] = {v[0]->tex_coord.x, v[1]->tex_coord.x, v[2]->tex_coord.x};
    const float vs[3] = {v[0]->tex_coord.y, v[1]->tex_coord.y, v[2]->tex_coord.y};
    const Gradient gu = MakeGradient(p, us, inverseArea);
    const Gradient gv = MakeGradient(p, vs, inverseArea);
    setup.gu[0] = gu.base;
    setup.gu[1] = gu.dx;
    setup.gu[2] = gu.dy;
    setup.gv[0] = gv.base;
    setup.gv[1] = gv.dx;
    setup.gv[2] = gv.dy;
    setup.flat = std::memcmp(&v[0]->color, &v[1]->color, sizeof(SDL_Color)) == 0 &&
                 std::memcmp(&v[0]->color, &v[2]->color, sizeof(SDL_Color)) == 0;
    if (!setup.flat) {
        for (int c = 0; c < 4; ++c) {
            const float values[3] = {static_cast<float>((&v[0]->color.r)[c]), static_cast<float>((&v[1]->color.r)[c]),
                                     static_cast<float>((&v[2]->color.r)[c])};
            const Gradient g = MakeGradient(p, values, inverseArea);
            setup.gc[c][0] = g.base;
            setup.gc[c][1] = g.dx;
            setup.gc[c][2] = g.dy;
        }
    }
    setup.flatColor = v[0]->color;
    return true;
}

void SoftwareRasterizer::RunBand(int band) const {
    const int top = band * kBandRows;
    const int bottom = std::min(height_, top + kBandRows);
    const std::vector<int>& list = bandSetups_[static_cast<std::size_t>(band)];
    const std::vector<Occluder>& occluders = bandOccluders_[static_cast<std::size_t>(band)];
    const Occluder* later = occluders.data();  // the occluders drawn after the primitive at hand
    const Occluder* end = occluders.data() + occluders.size();
    std::size_t next = 0;
    for (const Command& command : commands_) {
        if (command.kind != Kind::Triangles) {
            while (later != end && later->order <= command.order) {
                ++later;
            }
            RunRect(command, top, bottom, later, end);
            continue;
        }
        const int last = command.firstSetup + command.setupCount;
        const SDL_Rect clip = Intersect(command.clip, {0, top, width_, bottom - top});
        for (; next < list.size() && list[next] < last; ++next) {
            const Setup& setup = setups_[static_cast<std::size_t>(list[next])];
            while (later != end && later->order <= setup.order) {
                ++later;
            }
            if (clip.w <= 0 || clip.h <= 0 ||
                Hidden(later, end, std::max(setup.xMin, clip.x), std::max(setup.yMin, clip.y),
                       std::min(setup.xMax, clip.x + clip.w - 1), std::min(setup.yMax, clip.y + clip.h - 1))) {
                continue;
            }
            RunTriangle(command, setup, clip, later, end);
        }
    }
}

void SoftwareRasterizer::RunRect(const Command& command, int top, int bottom, const Occluder* later,
                                 const Occluder* end) const {
    const SDL_Rect area = Intersect(Intersect(command.rect, command.clip), {0, top, width_, bottom - top});
    const SDL_Color c = command.color;
    if (area.w <= 0 || area.h <= 0 || (command.kind == Kind::Blend && c.a == 0)) {
        return;
    }
    auto* pixels = reinterpret_cast<std::uint32_t*>(const_cast<std::uint8_t*>(pixels_.data()));  // bands never overlap
    // An opaque blend is a fill: the source replaces the pixel, alpha 255 included.
    const bool fill = command.kind == Kind::Fill || c.a == 255;
    const std::uint32_t word = static_cast<std::uint32_t>(c.r) | (static_cast<std::uint32_t>(c.g) << 8) |
                               (static_cast<std::uint32_t>(c.b) << 16) | (static_cast<std::uint32_t>(c.a) << 24);
    const Nearby<Occluder> near(later, end, area.x, area.x + area.w - 1);
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * width_;
        ForVisible(near, y, area.x, area.x + area.w - 1, [&](int x0, int x1) {
            if (fill) {
                std::fill(row + x0, row + x1 + 1, word);
                return;
            }
            for (int x = x0; x <= x1; ++x) {
                BlendPixel(reinterpret_cast<std::uint8_t*>(row + x), c.r, c.g, c.b, c.a);
            }
        });
    }
}

namespace {

// The edges of a triangle as RunTriangle steps them down its rows.
struct Edges {
    float ea[3], eb[3], ec[3];
    bool inclusive[3];
    bool alongRows[3];  // the edge bounds each row at its own column (not straight up and down)
    float clipLeft, clipRight;  // columns within the band's clip and the upright edges

    /// Columns LO to HI of row Y whose pixel centres the triangle covers; false when none.
    bool Row(int y, float& lo, float& hi) const {
        const float py = static_cast<float>(y) + 0.5f;
        lo = clipLeft;
        hi = clipRight;
        for (int i = 0; i < 3; ++i) {
            if (!alongRows[i]) {
                continue;
            }
            const float rowC = eb[i] * py + ec[i];
            if (ea[i] == 0.0f) {
                if (inclusive[i] ? rowC < 0.0f : rowC <= 0.0f) {
                    return false;
                }
                continue;
            }
            // Pixel centre px = x + 0.5 is inside when ea * px + rowC >= 0 (or > 0).
            const float t = -rowC / ea[i] - 0.5f;
            if (ea[i] > 0.0f) {
                lo = std::max(lo, inclusive[i] ? std::ceil(t) : std::floor(t) + 1.0f);
            } else {
                hi = std::min(hi, inclusive[i] ? std::floor(t) : std::ceil(t) - 1.0f);
            }
        }
        return lo <= hi;
    }
};

// The rows Y0 to Y1 of a triangle of one colour, textured (SOURCE) or not, in one band.
struct FlatRows {
    std::uint32_t* pixels;
    int width;
    SoftwareRasterizer::Source source;
    bool textured;
    int y0, y1;
    Edges edges;
    Gradient gu, gv;
    SDL_Color color;
};

// Asks the cache for the texels a span of COUNT pixels will read (about: their columns are not
// clamped to the texture). Along a texture row, every cache line of its two texel rows between
// the first pixel's and the last's; otherwise both texel rows of every eighth pixel (fourth,
// where eight pixels step past a line's sixteen texels) and of the last. Changes no pixel.
inline void PrefetchTexels(const SoftwareRasterizer::Source& s, const FixedSpan& span, int count) {
    constexpr int kLine = 64;
    const auto at = [&](int pixel) {
        const int tx = std::clamp(FixedAt(span.fu, span.fdu, pixel) >> 16, 0, s.width - 1);
        const int ty = std::clamp(FixedAt(span.fv, span.fdv, pixel) >> 16, 0, s.height - 2 < 0 ? 0 : s.height - 2);
        return s.pixels + static_cast<std::ptrdiff_t>(ty) * s.pitch + tx * 4;
    };
    const std::ptrdiff_t below = s.height > 1 ? s.pitch : 0;
    if (span.fdv == 0) {
        // Addresses as numbers: the last line asked for may lie past the row's end.
        auto from = reinterpret_cast<std::uintptr_t>(at(0));
        auto to = reinterpret_cast<std::uintptr_t>(at(count - 1));
        if (from > to) {
            std::swap(from, to);
        }
        for (std::uintptr_t line = from; line <= to + 4; line += kLine) {
            __builtin_prefetch(reinterpret_cast<const void*>(line));
            __builtin_prefetch(reinterpret_cast<const void*>(line + static_cast<std::uintptr_t>(below)));
        }
        return;
    }
    const int step = std::abs(span.fdu) <= (2 << 16) && std::abs(span.fdv) <= (2 << 16) ? 8 : 4;
    for (int j = 0;; j += step) {
        const int pixel = std::min(j, count - 1);
        const std::uint8_t* texel = at(pixel);
        __builtin_prefetch(texel);
        __builtin_prefetch(texel + below);
        if (pixel == count - 1) {
            break;
        }
    }
}

// The runs of columns X0..X1 of row Y that no occluder in NEAR covers, into PIECES; their count.
template <class Near, std::size_t N>
int VisiblePieces(const Near& near, int y, int x0, int x1, std::array<std::pair<int, int>, N>& pieces) {
    int count = 0;
    ForVisible(near, y, x0, x1, [&](int first, int last) { pieces[static_cast<std::size_t>(count++)] = {first, last}; });
    return count;
}

// Draws ROWS (what RunTriangle draws for a triangle of one colour), eight pixels at a time when
// WIDE: written once for both kinds of processor so that the wide one is compiled whole for its
// instructions, its spans' set-up taken out of the rows.
template <bool kWide, class Near>
__attribute__((always_inline)) inline void DrawFlatRows(const FlatRows& rows, const Near& near) {
    const SoftwareRasterizer::Source source = rows.source;
    const SDL_Color color = rows.color;
    const bool white = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    std::array<std::pair<int, int>, kMaxBandOccluders + 1> pieces{};
    for (int y = rows.y0; y <= rows.y1; ++y) {
        float lo = 0.0f;
        float hi = 0.0f;
        if (!rows.edges.Row(y, lo, hi)) {
            continue;
        }
        const int x0 = static_cast<int>(lo);
        const int x1 = static_cast<int>(hi);
        std::uint32_t* d = rows.pixels + static_cast<std::ptrdiff_t>(y) * rows.width;
        const int count = VisiblePieces(near, y, x0, x1, pieces);
        if (!rows.textured) {
            for (int k = 0; k < count; ++k) {
                SpanFlat(color, d + pieces[k].first, pieces[k].second - pieces[k].first + 1);
            }
            continue;
        }
        const float py = static_cast<float>(y) + 0.5f;
        const float px0 = static_cast<float>(x0) + 0.5f;
        const FixedSpan span = ToFixed(source, rows.gu.At(px0, py), rows.gv.At(px0, py), rows.gu.dx, rows.gv.dx);
        if (kWide && y < rows.y1) {
            // The texels the next row will read (about those under this row's pieces) are asked
            // for now, so that they are at hand when it is drawn.
            const FixedSpan below =
                ToFixed(source, rows.gu.At(px0, py + 1.0f), rows.gv.At(px0, py + 1.0f), rows.gu.dx, rows.gv.dx);
            for (int k = 0; k < count; ++k) {
                const int first = pieces[static_cast<std::size_t>(k)].first;
                PrefetchTexels(source, below.From(first - x0), pieces[static_cast<std::size_t>(k)].second - first + 1);
            }
        }
        for (int k = 0; k < count; ++k) {
            const int first = pieces[static_cast<std::size_t>(k)].first;
            const int pixels = pieces[static_cast<std::size_t>(k)].second - first + 1;
            const FixedSpan piece = span.From(first - x0);
            if constexpr (kWide) {
                if (pixels >= kWideSpanPixels) {
                    SpanTexturedWide(source, piece.fu, piece.fv, piece.fdu, piece.fdv, color, white, d + first, pixels);
                    continue;
                }
            }
            SpanTexturedNarrow(source, piece, color, white, d + first, pixels);
        }
    }
}

template <class Near>
__attribute__((target("avx2"), flatten)) void DrawFlatRowsWide(const FlatRows& rows, const Near& near) {
    DrawFlatRows<true>(rows, near);
}

template <class Near>
void DrawFlatRowsNarrow(const FlatRows& rows, const Near& near) {
    DrawFlatRows<false>(rows, near);
}

}  // namespace

void SoftwareRasterizer::RunTriangle(const Command& command, const Setup& setup, const SDL_Rect& band,
                                     const Occluder* later, const Occluder* end) const {
    auto* pixels = const_cast<std::uint8_t*>(pixels_.data());  // bands never overlap
    const int y0 = std::max(band.y, setup.yMin);
    const int y1 = std::min(band.y + band.h - 1, setup.yMax);
    Edges edges{};
    edges.clipLeft = static_cast<float>(band.x);
    edges.clipRight = static_cast<float>(band.x + band.w - 1);
    // An edge straight up and down bounds every row at the same column (eb * py + ec is ec
    // there): worked out once.
    for (int i = 0; i < 3; ++i) {
        const float ea = setup.ea[i];
        const float eb = setup.eb[i];
        const float ec = setup.ec[i];
        edges.ea[i] = ea;
        edges.eb[i] = eb;
        edges.ec[i] = ec;
        edges.inclusive[i] = setup.inclusive[i];
        edges.alongRows[i] = eb != 0.0f || ea == 0.0f;
        if (!edges.alongRows[i]) {
            const float t = -ec / ea - 0.5f;
            if (ea > 0.0f) {
                edges.clipLeft = std::max(edges.clipLeft, setup.inclusive[i] ? std::ceil(t) : std::floor(t) + 1.0f);
            } else {
                edges.clipRight = std::min(edges.clipRight, setup.inclusive[i] ? std::floor(t) : std::ceil(t) - 1.0f);
            }
        }
    }
    const Gradient gu{setup.gu[0], setup.gu[1], setup.gu[2]};
    const Gradient gv{setup.gv[0], setup.gv[1], setup.gv[2]};
    const Nearby<Occluder> near(later, end, std::max(setup.xMin, band.x), std::min(setup.xMax, band.x + band.w - 1));
    if (setup.flat) {
        const FlatRows rows{reinterpret_cast<std::uint32_t*>(pixels), width_, command.source, command.textured, y0, y1,
                            edges, gu, gv, setup.flatColor};
        if (HasAvx2()) {
            DrawFlatRowsWide(rows, near);
        } else {
            DrawFlatRowsNarrow(rows, near);
        }
        return;
    }
    Gradient gc[4];
    for (int c = 0; c < 4; ++c) {
        gc[c] = {setup.gc[c][0], setup.gc[c][1], setup.gc[c][2]};
    }
    for (int y = y0; y <= y1; ++y) {
        float lo = 0.0f;
        float hi = 0.0f;
        if (!edges.Row(y, lo, hi)) {
            continue;
        }
        const float py = static_cast<float>(y) + 0.5f;
        const int x0 = static_cast<int>(lo);
        const int x1 = static_cast<int>(hi);
        const float px0 = static_cast<float>(x0) + 0.5f;
        float u = gu.At(px0, py);
        float tv = gv.At(px0, py);
        float color[4] = {0, 0, 0, 0};
        for (int c = 0; c < 4; ++c) {
            color[c] = gc[c].At(px0, py);
        }
        auto* d = reinterpret_cast<std::uint32_t*>(pixels + (static_cast<std::ptrdiff_t>(y) * width_ + x0) * 4);
        const int count = x1 - x0 + 1;
        if (Hidden(later, end, x0, y, x1, y)) {
            continue;
        }
        // Shaded spans step their colours in floating point: drawn whole, or not at all.
        for (int x = 0; x < count; ++x) {
            std::uint32_t c[4];
            for (int k = 0; k < 4; ++k) {
                c[k] = static_cast<std::uint32_t>(std::clamp(color[k], 0.0f, 255.0f));
                color[k] += gc[k].dx;
            }
            if (command.textured) {
                std::uint32_t texel[4];
                Bilinear(command.source, u, tv, texel);
                for (int k = 0; k < 4; ++k) {
                    c[k] = Mul255(c[k], texel[k]);
                }
                u += gu.dx;
                tv += gv.dx;
            }
            BlendPixel(reinterpret_cast<std::uint8_t*>(d + x), c[0], c[1], c[2], c[3]);
        }
    }
}

}  // namespace engine
