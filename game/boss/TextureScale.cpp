/*
 * Point and Bilinear both go through ThreadedScale, which checks the sizes, fills a Job and hands
 * row slices of the target to the chosen sampler. The slices share the Job and the source for
 * reading, and each writes only its own target rows, so no lock is needed. The image is replaced
 * only after every slice is done.
 */
#include "game/boss/TextureScale.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/base/Log.h"

namespace game {

namespace {
using engine::Rgba8;

// The pointers are borrowed from ThreadedScale and must stay valid until the workers have been
// joined. The ratios are source pixels per target pixel.
struct Job {
    const std::vector<Rgba8>* source = nullptr;
    std::vector<Rgba8>* target = nullptr;
    float ratioX = 0.0f, ratioY = 0.0f;
    int sourceWidth = 0, targetWidth = 0;
};

void PointScale(const Job& job, TextureScale::ThreadData rows) {
    const std::vector<Rgba8>& source = *job.source;
    std::vector<Rgba8>& target = *job.target;
    for (int y = rows.start; y < rows.end; ++y) {
        // The row is cut to a whole number before it is multiplied by the width; otherwise its
        // fraction would shift the sample sideways. Halving the height gives ratioY 2, so target
        // row 1 reads source row 2.
        const float rowBase = static_cast<float>(static_cast<int>(job.ratioY * static_cast<float>(y)) * job.sourceWidth);
        for (int x = 0; x < job.targetWidth; ++x) {
            const auto from = static_cast<std::size_t>(rowBase + job.ratioX * static_cast<float>(x));
            target[static_cast<std::size_t>(y * job.targetWidth + x)] = source[from];
        }
    }
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// p00 and p10 are neighbours in one row, p01 and p11 those in the next. Each channel is mixed
// along x, then along y: 100 and 200 at tx 0.25 give 125.
Rgba8 Blend(const Rgba8& p00, const Rgba8& p10, const Rgba8& p01, const Rgba8& p11, float tx, float ty) {
    const auto channel = [&](auto member) {
        const float bottom = Lerp(static_cast<float>(p00.*member), static_cast<float>(p10.*member), tx);
        const float top = Lerp(static_cast<float>(p01.*member), static_cast<float>(p11.*member), tx);
        return static_cast<std::uint8_t>(std::clamp(std::lround(Lerp(bottom, top, ty)), 0L, 255L));
    };
    return {channel(&Rgba8::r), channel(&Rgba8::g), channel(&Rgba8::b), channel(&Rgba8::a)};
}

void BilinearScale(const Job& job, TextureScale::ThreadData rows) {
    const std::vector<Rgba8>& source = *job.source;
    std::vector<Rgba8>& target = *job.target;
    for (int y = rows.start; y < rows.end; ++y) {
        const float fy = static_cast<float>(y) * job.ratioY;
        const int yFloor = static_cast<int>(std::floor(fy));
        const std::size_t row0 = static_cast<std::size_t>(yFloor * job.sourceWidth);
        const std::size_t row1 = static_cast<std::size_t>((yFloor + 1) * job.sourceWidth);
        for (int x = 0; x < job.targetWidth; ++x) {
            const float fx = static_cast<float>(x) * job.ratioX;
            const auto xFloor = static_cast<std::size_t>(std::floor(fx));
            target[static_cast<std::size_t>(y * job.targetWidth + x)] =
                Blend(source[row0 + xFloor], source[row0 + xFloor + 1], source[row1 + xFloor], source[row1 + xFloor + 1],
                      fx - static_cast<float>(xFloor), fy - static_cast<float>(yFloor));
        }
    }
}
}  // namespace

std::vector<TextureScale::ThreadData> TextureScale::Slices(int newHeight, int processors) {
    // At least one slice comes back, so the caller may use the last one unchecked. Ten rows on
    // four processors give [0,2), [2,4), [4,6) and [6,10).
    const int count = std::max(1, std::min(processors, newHeight));
    const int rows = newHeight / count;
    std::vector<ThreadData> slices;
    for (int i = 0; i < count; ++i) slices.push_back({rows * i, i + 1 < count ? rows * (i + 1) : newHeight});
    return slices;
}

bool TextureScale::Point(engine::Image& image, int newWidth, int newHeight, int slices) {
    return ThreadedScale(image, newWidth, newHeight, false, slices);
}

bool TextureScale::Bilinear(engine::Image& image, int newWidth, int newHeight, int slices) {
    return ThreadedScale(image, newWidth, newHeight, true, slices);
}

bool TextureScale::ThreadedScale(engine::Image& image, int newWidth, int newHeight, bool bilinear, int slices) {
    // Bilinear sampling reads the next column and row as well, so one pixel each way is not
    // enough.
    const int minimum = bilinear ? 2 : 1;
    if (image.width() < minimum || image.height() < minimum || newWidth < 1 || newHeight < 1 ||
        !engine::ImageLimits{}.Accepts(newWidth, newHeight)) {
        engine::Log::Error("Cannot scale a " + std::to_string(image.width()) + " x " + std::to_string(image.height()) +
                               " image to " + std::to_string(newWidth) + " x " + std::to_string(newHeight),
                           "TextureScale");
        return false;
    }
    std::vector<Rgba8> target(static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight));
    Job job;
    job.source = &image.GetPixels();
    job.target = &target;
    // Spanning one pixel less keeps the neighbour inside the source. From width 4 to 8 the ratio
    // is 3 / 8 = 0.375; the last x, 7, lands on 2.625 and blends columns 2 and 3.
    const float spanX = static_cast<float>(bilinear ? image.width() - 1 : image.width());
    const float spanY = static_cast<float>(bilinear ? image.height() - 1 : image.height());
    job.ratioX = spanX / static_cast<float>(newWidth);
    job.ratioY = spanY / static_cast<float>(newHeight);
    job.sourceWidth = image.width();
    job.targetWidth = newWidth;
    // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1.
    const int processors = slices > 0 ? slices : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const std::vector<ThreadData> work = Slices(newHeight, processors);
    const auto run = [&job, bilinear](ThreadData rows) {
        if (bilinear) {
            BilinearScale(job, rows);
        } else {
            PointScale(job, rows);
        }
    };
    {
        // Joined before the result is read: the workers' writes are complete and visible then.
        std::vector<std::jthread> workers;
        // The last slice is left out here, because the calling thread does it itself.
        for (std::size_t i = 0; i + 1 < work.size(); ++i) workers.emplace_back(run, work[i]);
        run(work.back());
    }
    engine::Image scaled(newWidth, newHeight);
    scaled.SetPixels(target);
    image = std::move(scaled);
    return true;
}

}  // namespace game
