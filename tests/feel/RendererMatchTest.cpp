// The window draws through SDL's renderer when the display has a graphics card and through our
// rasteriser otherwise (and for every screenshot); both must show a scene alike. SDL's own
// software renderer stands in for the graphics card here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Quaternion.h"
#include "engine/image/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"

namespace {

using namespace engine;

constexpr int kWidth = 480;
constexpr int kHeight = 270;

/// A boss from the real art, a weapon over it turned and tinted, a half-clear sprite and a text.
struct ArtScene {
    RenderWorld world;
    Camera camera;
    std::vector<std::unique_ptr<SpriteRenderer>> sprites;
    TextMesh label;

    explicit ArtScene(bool withWeapon = true) {
        Screen::SetSize(kWidth, kHeight);
        world.background = {0.94f, 0.89f, 0.78f, 1.0f};
        camera.orthographicSize = 0.5f;
        world.AddCamera(&camera);
        const auto boss = Resources::Load<SpriteCollection>("sprites/Boss_Teacher");
        const auto weapons = Resources::Load<SpriteCollection>("sprites/Weapons");
        if (!boss || !weapons) return;
        Add(boss, "Body0", {0.0f, -0.1f, 0.0f}, 0.0f, Color::white);
        Add(boss, "Head0", {0.0f, 0.22f, -0.01f}, 8.0f, Color::white);
        Add(boss, "Face_Pain_0", {0.0f, 0.22f, -0.02f}, 8.0f, Color::white);
        Add(boss, "LeftHand0", {-0.25f, -0.05f, -0.01f}, -20.0f, {1.0f, 1.0f, 1.0f, 0.5f});
        if (withWeapon) Add(weapons, "Machete", {0.15f, 0.05f, -0.1f}, 33.0f, {1.0f, 0.8f, 0.8f, 1.0f});
        Add(weapons, "Plank", {-0.45f, -0.35f, -0.05f}, -12.0f, Color::white)->SetFlipX(true);
        label.font = Font::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 32);
        label.text = "Knock-out 123";
        label.characterSize = 0.06f;
        label.color = {0.2f, 0.3f, 0.6f, 1.0f};
        label.Commit();
        label.localToWorld = Matrix4x4::Translate({0.25f, -0.38f, -0.2f});
        world.Add(&label);
    }

    SpriteRenderer* Add(const std::shared_ptr<SpriteCollection>& collection, const char* name, const Vector3& at,
                        float degrees, const Color& color) {
        auto sprite = std::make_unique<SpriteRenderer>(collection, collection->GetSpriteIdByName(name));
        sprite->color = color;
        sprite->localToWorld = Matrix4x4::TRS(at, Quaternion::Euler(0, 0, degrees), Vector3::one);
        world.Add(sprite.get());
        sprites.push_back(std::move(sprite));
        return sprites.back().get();
    }

    Image Draw(CanvasBackend backend) const {
        auto canvas = Canvas::CreateOffscreen(kWidth, kHeight, backend);
        if (canvas == nullptr) return {};
        world.Render(*canvas);
        canvas->EndFrame();
        return canvas->ReadPixels();
    }
};

struct Difference {
    double meanPerChannel = 0.0;  // average absolute difference of r, g and b, 0..255
    double shareFar = 0.0;        // share of pixels with a channel more than 48 apart
};

Difference Compare(const Image& a, const Image& b) {
    Difference d;
    if (a.width() != b.width() || a.height() != b.height() || a.empty()) return {255.0, 1.0};
    long long sum = 0;
    long long far = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Rgba8 p = a.GetPixel(x, y);
            const Rgba8 q = b.GetPixel(x, y);
            const int dr = std::abs(p.r - q.r);
            const int dg = std::abs(p.g - q.g);
            const int db = std::abs(p.b - q.b);
            sum += dr + dg + db;
            far += std::max({dr, dg, db}) > 48 ? 1 : 0;
        }
    }
    const double pixels = static_cast<double>(a.width()) * a.height();
    d.meanPerChannel = static_cast<double>(sum) / (3.0 * pixels);
    d.shareFar = static_cast<double>(far) / pixels;
    return d;
}

/// Share of pixels that are not the background: the scene must actually draw something.
double Covered(const Image& image) {
    const Rgba8 back = image.GetPixel(0, 0);
    long long n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgba8 p = image.GetPixel(x, y);
            n += (std::abs(p.r - back.r) + std::abs(p.g - back.g) + std::abs(p.b - back.b)) > 30 ? 1 : 0;
        }
    }
    return static_cast<double>(n) / (static_cast<double>(image.width()) * image.height());
}

// Close enough that a player sees the same picture: edges may differ by filtering (SDL's software
// path samples the nearest texel), nothing else.
constexpr double kMeanTolerance = 3.0;
constexpr double kFarTolerance = 0.02;

TEST(RendererMatch, BothRenderersDrawTheSameScene) {
    Log::SetPrintEnabled(false);
    Resources::Configure({BRAKKEL_DATA_DIR, "-"});
    const ArtScene scene;
    ASSERT_EQ(scene.sprites.size(), 6u);
    const Image ours = scene.Draw(CanvasBackend::Software);
    const Image sdl = scene.Draw(CanvasBackend::SdlRenderer);
    ASSERT_FALSE(ours.empty());
    ASSERT_FALSE(sdl.empty());
    EXPECT_GT(Covered(ours), 0.15);
    const Difference d = Compare(ours, sdl);
    EXPECT_LT(d.meanPerChannel, kMeanTolerance);
    EXPECT_LT(d.shareFar, kFarTolerance);

    // The measure notices a real difference: one sprite left out is far beyond the tolerance.
    const ArtScene missing(false);
    const Difference off = Compare(ours, missing.Draw(CanvasBackend::SdlRenderer));
    EXPECT_TRUE(off.meanPerChannel >= kMeanTolerance || off.shareFar >= kFarTolerance)
        << off.meanPerChannel << " " << off.shareFar;
}

TEST(RendererMatch, WithoutAGraphicsCardTheRasteriserDraws) {
    // SDL's software renderer is not accelerated, so a window on it keeps our rasteriser.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(software, nullptr);
    EXPECT_FALSE(Canvas::IsAccelerated(software));
    EXPECT_FALSE(Canvas::IsAccelerated(nullptr));
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
}

}  // namespace
