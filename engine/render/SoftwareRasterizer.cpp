#include "engine/render/SoftwareRasterizer.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>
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
    // The alpha lane takes the source alpha's share over the destination's.
    const std::uint32_t g = ((((src >> 8) & 0xffu) * a + ((dst >> 8) & 0xffu) * inv) >> 8) & 0xffu;
    const std::uint32_t outA = (src >> 24) + (((dst >> 24) * inv) >> 8);
    return rb | (g << 8) | (std::min<std::uint32_t>(outA, 255u) << 24);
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

// The same span eight pixels at a time (AVX2), for the processors that have it.
__attribute__((target("avx2"))) int SpanTexturedWide(const SoftwareRasterizer::Source& s, std::int32_t fu,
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
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i tx = _mm256_srai_epi32(u, 16);
        const __m256i ty = _mm256_srai_epi32(v, 16);
        const __m256i wx = Spread(_mm256_and_si256(_mm256_srli_epi32(u, 8), byteMask));
        const __m256i wy = Spread(_mm256_and_si256(_mm256_srli_epi32(v, 8), byteMask));
        const __m256i x0 = _mm256_min_epi32(_mm256_max_epi32(tx, zero), maxX);
        const __m256i x1 = _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(tx, one), zero), maxX);
        const __m256i r0 = _mm256_mullo_epi32(_mm256_min_epi32(_mm256_max_epi32(ty, zero), maxY), pitch);
        const __m256i r1 = _mm256_mullo_epi32(_mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(ty, one), zero), maxY), pitch);
        const __m256i p00 = _mm256_i32gather_epi32(base, _mm256_add_epi32(r0, x0), 4);
        const __m256i p10 = _mm256_i32gather_epi32(base, _mm256_add_epi32(r0, x1), 4);
        const __m256i p01 = _mm256_i32gather_epi32(base, _mm256_add_epi32(r1, x0), 4);
        const __m256i p11 = _mm256_i32gather_epi32(base, _mm256_add_epi32(r1, x1), 4);
        __m256i texel = LerpWide(LerpWide(p00, p10, wx), LerpWide(p01, p11, wx), wy);
        if (!white) {
            const __m256i rb = Mul255Wide(_mm256_mullo_epi16(_mm256_and_si256(texel, lanes), tintRb));
            const __m256i ga = Mul255Wide(_mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi32(texel, 8), lanes), tintGa));
            texel = _mm256_or_si256(rb, _mm256_slli_epi32(ga, 8));
        }
        // Source over: weight a + a/128 (0..256) for the source, the rest for the destination.
        __m256i alpha = _mm256_srli_epi32(texel, 24);
        alpha = _mm256_add_epi32(alpha, _mm256_srli_epi32(alpha, 7));
        const __m256i a16 = Spread(alpha);
        auto* target = reinterpret_cast<__m256i*>(d + i);
        const __m256i dst = _mm256_loadu_si256(target);
        // Blending toward an opaque source alpha gives a + d * (1 - a), the covered alpha.
        const __m256i opaque = _mm256_or_si256(texel, _mm256_set1_epi32(static_cast<int>(0xff000000u)));
        _mm256_storeu_si256(target, LerpWide(dst, opaque, a16));
        u = _mm256_add_epi32(u, u8);
        v = _mm256_add_epi32(v, v8);
    }
    return i;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2") != 0;
    return has;
}

// A textured span in 16.16 fixed point texel coordinates with bilinear filtering.
void SpanTextured(const SoftwareRasterizer::Source& s, float u, float v, float du, float dv, SDL_Color color,
                  std::uint32_t* d, int count) {
    const bool white = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    const float sw = static_cast<float>(s.width) * 65536.0f;
    const float sh = static_cast<float>(s.height) * 65536.0f;
    auto fu = static_cast<std::int32_t>(u * sw - 32768.0f);
    auto fv = static_cast<std::int32_t>(v * sh - 32768.0f);
    const auto fdu = static_cast<std::int32_t>(du * sw);
    const auto fdv = static_cast<std::int32_t>(dv * sh);
    const int maxX = s.width - 1;
    const int maxY = s.height - 1;
    int i = 0;
    if (HasAvx2() && count >= 8) {
        i = SpanTexturedWide(s, fu, fv, fdu, fdv, color, white, d, count);
        fu += fdu * i;
        fv += fdv * i;
    }
    for (; i < count; ++i, fu += fdu, fv += fdv) {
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

// Worker threads kept for the life of the program; each Execute hands out bands of rows
// through an atomic counter, so a worker that the system pauses holds up only its own band.
class BandPool {
public:
    static BandPool& Instance() {
        static BandPool pool;
        return pool;
    }

    void Run(int bandCount, const std::function<void(int)>& work) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            work_ = &work;
            bandCount_ = bandCount;
            next_.store(0);
            done_ = 0;
            ++generation_;
        }
        wake_.notify_all();
        Drain();
        std::unique_lock<std::mutex> lock(mutex_);
        finished_.wait(lock, [&] { return done_ == static_cast<int>(workers_.size()); });
        work_ = nullptr;
    }

private:
    BandPool() {
        const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 31);
        for (int i = 0; i < count; ++i) {
            workers_.emplace_back([this] { Loop(); });
        }
    }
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

    void Loop() {
        std::uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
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
    int done_ = 0;
    std::uint64_t generation_ = 0;
    bool stop_ = false;
};

}  // namespace

void SoftwareRasterizer::Execute() {
    if (commands_.empty()) {
        return;
    }
    constexpr int kBandRows = 16;
    const int bands = (height_ + kBandRows - 1) / kBandRows;
    const std::function<void(int)> work = [this](int band) {
        RunBand(band * kBandRows, std::min(height_, (band + 1) * kBandRows));
    };
    BandPool::Instance().Run(bands, work);
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void SoftwareRasterizer::RunBand(int top, int bottom) const {
    for (const Command& command : commands_) {
        if (command.kind == Kind::Triangles) {
            RunTriangles(command, top, bottom);
        } else {
            RunRect(command, top, bottom);
        }
    }
}

void SoftwareRasterizer::RunRect(const Command& command, int top, int bottom) const {
    const SDL_Rect area = Intersect(Intersect(command.rect, command.clip), {0, top, width_, bottom - top});
    auto* pixels = const_cast<std::uint8_t*>(pixels_.data());  // bands never overlap
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::uint8_t* d = pixels + (static_cast<std::ptrdiff_t>(y) * width_ + area.x) * 4;
        for (int x = 0; x < area.w; ++x, d += 4) {
            if (command.kind == Kind::Fill) {
                d[0] = command.color.r;
                d[1] = command.color.g;
                d[2] = command.color.b;
                d[3] = command.color.a;
            } else {
                BlendPixel(d, command.color.r, command.color.g, command.color.b, command.color.a);
            }
        }
    }
}

void SoftwareRasterizer::RunTriangles(const Command& command, int top, int bottom) const {
    const SDL_Rect band = Intersect(command.clip, {0, top, width_, bottom - top});
    if (band.w <= 0 || band.h <= 0) {
        return;
    }
    auto* pixels = const_cast<std::uint8_t*>(pixels_.data());  // bands never overlap
    for (int t = command.firstIndex; t + 2 < command.firstIndex + command.indexCount + 0; t += 3) {
        const SDL_Vertex* v[3] = {&vertices_[static_cast<std::size_t>(indices_[static_cast<std::size_t>(t)])],
                                  &vertices_[static_cast<std::size_t>(indices_[static_cast<std::size_t>(t + 1)])],
                                  &vertices_[static_cast<std::size_t>(indices_[static_cast<std::size_t>(t + 2)])]};
        const float minY = std::min({v[0]->position.y, v[1]->position.y, v[2]->position.y});
        const float maxY = std::max({v[0]->position.y, v[1]->position.y, v[2]->position.y});
        const int y0 = std::max(band.y, static_cast<int>(std::ceil(minY - 0.5f)));
        const int y1 = std::min(band.y + band.h - 1, static_cast<int>(std::floor(maxY - 0.5f)));
        if (y0 > y1) {
            continue;
        }
        const SDL_FPoint p[3] = {v[0]->position, v[1]->position, v[2]->position};
        const float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
        if (std::fabs(area) < 1e-6f) {
            continue;
        }
        const float inverseArea = 1.0f / area;
        const float sign = area > 0.0f ? 1.0f : -1.0f;
        // Edge i runs from p[i] to p[i+1]; inside means sign * edge(x, y) >= 0 for all three.
        // The line is computed from its endpoints in one fixed order, whichever triangle owns
        // it, so two triangles sharing an edge get coefficients that are exact negations of
        // each other: a pixel centre on the shared edge then goes to exactly one of them,
        // instead of rounding leaving it to neither (a seam) or to both.
        float ea[3];
        float eb[3];
        float ec[3];
        bool inclusive[3];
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
            ea[i] = lineA * facing;
            eb[i] = lineB * facing;
            ec[i] = lineC * facing;
            // Pixels exactly on an edge shared by two triangles go to one of them only.
            inclusive[i] = ea[i] > 0.0f || (ea[i] == 0.0f && eb[i] > 0.0f);
        }
        const float us[3] = {v[0]->tex_coord.x, v[1]->tex_coord.x, v[2]->tex_coord.x};
        const float vs[3] = {v[0]->tex_coord.y, v[1]->tex_coord.y, v[2]->tex_coord.y};
        const Gradient gu = MakeGradient(p, us, inverseArea);
        const Gradient gv = MakeGradient(p, vs, inverseArea);
        const bool flat = std::memcmp(&v[0]->color, &v[1]->color, sizeof(SDL_Color)) == 0 &&
                          std::memcmp(&v[0]->color, &v[2]->color, sizeof(SDL_Color)) == 0;
        Gradient gc[4];
        if (!flat) {
            for (int c = 0; c < 4; ++c) {
                const float values[3] = {static_cast<float>((&v[0]->color.r)[c]), static_cast<float>((&v[1]->color.r)[c]),
                                         static_cast<float>((&v[2]->color.r)[c])};
                gc[c] = MakeGradient(p, values, inverseArea);
            }
        }
        const SDL_Color flatColor = v[0]->color;
        const float clipLeft = static_cast<float>(band.x);
        const float clipRight = static_cast<float>(band.x + band.w - 1);
        for (int y = y0; y <= y1; ++y) {
            const float py = static_cast<float>(y) + 0.5f;
            float lo = clipLeft;
            float hi = clipRight;
            bool empty = false;
            for (int i = 0; i < 3 && !empty; ++i) {
                const float rowC = eb[i] * py + ec[i];
                if (ea[i] == 0.0f) {
                    empty = inclusive[i] ? rowC < 0.0f : rowC <= 0.0f;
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
            if (empty || lo > hi) {
                continue;
            }
            const int x0 = static_cast<int>(lo);
            const int x1 = static_cast<int>(hi);
            const float px0 = static_cast<float>(x0) + 0.5f;
            float u = gu.At(px0, py);
            float tv = gv.At(px0, py);
            float color[4] = {0, 0, 0, 0};
            if (!flat) {
                for (int c = 0; c < 4; ++c) {
                    color[c] = gc[c].At(px0, py);
                }
            }
            auto* d = reinterpret_cast<std::uint32_t*>(pixels + (static_cast<std::ptrdiff_t>(y) * width_ + x0) * 4);
            const int count = x1 - x0 + 1;
            if (command.textured && flat) {
                SpanTextured(command.source, u, tv, gu.dx, gv.dx, flatColor, d, count);
            } else if (flat) {
                SpanFlat(flatColor, d, count);
            } else {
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
    }
}

}  // namespace engine
