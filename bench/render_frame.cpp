// Cost of drawing frames on the CPU.
//
// RealFrame: the built game's frame as a player sees it in a fight: the furnished classroom, the
// boss, the HUD with the weapon menu open, the narrator's greeting being typed and a dozen hit
// effects in the air, drawn at 1280 x 720 and 2560 x 1080 with our rasteriser, on the calling
// thread alone and with worker threads (threads = 0: the default a window would use). The game
// is stepped once before timing and then frozen, so every iteration draws the same picture; the
// CPU column is the whole process (workers included).
//
// Sprites: 2,000 rotated sprites and 200 labels at 1280 x 720, a stress test of the span loops,
// off-screen (our rasteriser and SDL's software renderer), and in a window with each backend
// when a display is available (run under xvfb-run for a virtual one); RealFrameWindow shows the
// real frame in such a window.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "game/play/PlayScene.h"
#include "game/ui/HUD.h"
#include "tests/common/DrawnGame.h"
#include "tests/play/GameFolders.h"

namespace {

using namespace engine;

// --- the real frame -----------------------------------------------------------------------------

// The built game at WIDTH x HEIGHT in the state a fight with the menu open shows.
class RealFrame {
public:
    RealFrame(int width, int height)
        : folders_("bench_render", 3), seeded_(Seeded()), game_(width, height, "bench", game::Language::English) {
        if (!game_.ready()) return;
        game_.Run(70);  // the narrator's greeting is being typed by now
        if (game::HUD* hud = game::HUD::Find()) hud->OpenMenu();
        game_.Run(25);  // the menu has slid out
        SpawnEffects();
        game_.Run(6);  // the effects are in full swing
    }
    bool ready() const { return game_.ready(); }

private:
    void SpawnEffects() {
        static constexpr std::array<const char*, 12> kEffects = {
            "BloodSquirt", "SparkBurst", "DustHit", "HitSpark",  "ChalkPuff", "MacheteBlood",
            "BonkStar",    "WoodHit",    "Glow",    "TeaSteam", "BloodHit",  "SplitFlash"};
        Vector3 centre{0.0f, 0.2f, -0.5f};
        if (const Transform* body = game::PlayScene::instance ? game::PlayScene::instance->GetBossBodyTransform() : nullptr) {
            centre = body->position();
        }
        for (std::size_t i = 0; i < kEffects.size(); ++i) {
            GameObject* prefab = Resources::LoadPrefab(std::string("prefabs/effects/") + kEffects[i]);
            if (prefab == nullptr) continue;
            const float dx = -0.6f + 0.11f * static_cast<float>(i);
            const float dy = (i % 3 == 0 ? -0.3f : i % 3 == 1 ? 0.0f : 0.3f);
            Object::Instantiate(prefab, centre + Vector3{dx, dy, -0.05f}, Quaternion::identity);
        }
    }

    // The same draws every run, so two builds' frames can be compared pixel for pixel.
    static bool Seeded() {
        Random::InitState(38);
        return true;
    }

    game::testing::GameFolders folders_;
    bool seeded_;
    game::testing::DrawnGame game_;
};

void RealFrameOffscreen(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const int threads = static_cast<int>(state.range(2));
    RealFrame frame(width, height);
    auto canvas = Canvas::CreateOffscreen(width, height);
    if (!frame.ready() || canvas == nullptr) {
        state.SkipWithError("no off-screen canvas");
        return;
    }
    canvas->SetDrawThreads(threads);
    for (auto _ : state) {
        RenderWorld::Main().Render(*canvas);
        canvas->EndFrame();
    }
    // BRAKKEL_BENCH_SHOTS=DIR keeps the drawn frame as a PNG there, to compare the pixels of two
    // builds of the rasteriser.
    if (const char* folder = std::getenv("BRAKKEL_BENCH_SHOTS")) {
        RenderWorld::Main().Render(*canvas);
        canvas->SavePng(std::string(folder) + "/real_" + std::to_string(width) + "x" + std::to_string(height) + "_" +
                        std::to_string(threads) + ".png");
    }
    state.counters["draw_calls"] = canvas->drawCalls();
    state.counters["renderers"] = RenderWorld::Main().lastDrawnCount();
    state.counters["threads"] = canvas->drawThreads();
}
BENCHMARK(RealFrameOffscreen)
    ->ArgNames({"w", "h", "threads"})
    ->Args({1280, 720, 1})
    ->Args({1280, 720, 0})
    ->Args({2560, 1080, 1})
    ->Args({2560, 1080, 0})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The real frame shown in a window with BACKEND: the draw, the copy to the window and the swap.
void RealFrameWindow(benchmark::State& state, CanvasBackend backend) {
    RealFrame frame(1280, 720);
    auto window = frame.ready() ? Window::Open("bench", 1280, 720, backend) : nullptr;
    if (window == nullptr) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    for (auto _ : state) {
        window->PumpEvents();
        RenderWorld::Main().Render(window->canvas());
        window->canvas().EndFrame();
    }
    state.counters["draw_calls"] = window->canvas().drawCalls();
    state.counters["threads"] = window->canvas().drawThreads();
}
BENCHMARK_CAPTURE(RealFrameWindow, software, CanvasBackend::Software)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RealFrameWindow, automatic, CanvasBackend::Automatic)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// --- the sprite stress scene --------------------------------------------------------------------

struct Scene {
    RenderWorld world;
    Camera camera;
    std::shared_ptr<SpriteCollection> sprites = std::make_shared<SpriteCollection>("bench");
    std::vector<std::unique_ptr<SpriteRenderer>> spriteRenderers;
    std::vector<std::unique_ptr<TextMesh>> labels;
    std::shared_ptr<Font> font;

    Scene() {
        Screen::SetSize(1280, 720);
        camera.orthographicSize = 1.0f;
        world.AddCamera(&camera);
        // Eight 64 x 64 sprites side by side in one atlas texture.
        Image atlas(512, 64);
        for (int s = 0; s < 8; ++s) {
            for (int y = 0; y < 64; ++y) {
                for (int x = 0; x < 64; ++x) {
                    const auto r = static_cast<std::uint8_t>(40 + s * 25);
                    const auto g = static_cast<std::uint8_t>(x * 4);
                    const auto b = static_cast<std::uint8_t>(y * 4);
                    const bool edge = x < 4 || y < 4 || x >= 60 || y >= 60;
                    atlas.SetPixel(s * 64 + x, y, edge ? Rgba8{255, 255, 255, 255} : Rgba8{r, g, b, 230});
                }
            }
        }
        auto texture = Texture::FromImage(atlas);
        for (int s = 0; s < 8; ++s) {
            Sprite sprite;
            sprite.name = "tile" + std::to_string(s);
            sprite.texture = texture;
            sprite.pixels = {static_cast<float>(s * 64), 0, 64, 64};
            sprite.size = {64.0f / 360.0f, 64.0f / 360.0f};  // 64 pixels at 720 lines, size 1
            sprites->Add(sprite);
        }
        std::srand(1);
        auto unit = [] { return static_cast<float>(std::rand()) / static_cast<float>(RAND_MAX); };
        for (int i = 0; i < 2000; ++i) {
            auto sprite = std::make_unique<SpriteRenderer>(sprites, 1 + i % 8);
            sprite->SetFlipX(i % 3 == 0);
            sprite->localToWorld = Matrix4x4::TRS({unit() * 3.4f - 1.7f, unit() * 1.9f - 0.95f, unit()},
                                                  Quaternion::Euler(0, 0, unit() * 360.0f), Vector3::one);
            world.Add(sprite.get());
            spriteRenderers.push_back(std::move(sprite));
        }
        font = Font::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 32);
        for (int i = 0; i < 200; ++i) {
            auto label = std::make_unique<TextMesh>();
            label->font = font;
            label->text = "Label " + std::to_string(i) + " score";
            label->characterSize = 0.05f;
            label->Commit();
            label->localToWorld = Matrix4x4::Translate({unit() * 3.2f - 1.6f, unit() * 1.8f - 0.9f, -0.5f});
            world.Add(label.get());
            labels.push_back(std::move(label));
        }
    }
};

void RenderOffscreen(benchmark::State& state, CanvasBackend backend) {
    Scene scene;
    auto canvas = Canvas::CreateOffscreen(1280, 720, backend);
    if (canvas == nullptr) {
        state.SkipWithError("no off-screen canvas");
        return;
    }
    for (auto _ : state) {
        scene.world.Render(*canvas);
        canvas->EndFrame();
    }
    state.counters["draw_calls"] = canvas->drawCalls();
    state.counters["renderers"] = scene.world.lastDrawnCount();
}
// Our rasteriser, and SDL's own software renderer (what the window falls back to without ours).
BENCHMARK_CAPTURE(RenderOffscreen, software, CanvasBackend::Software)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderOffscreen, sdl_software, CanvasBackend::SdlRenderer)->Unit(benchmark::kMillisecond);

void RenderWindow(benchmark::State& state, CanvasBackend backend) {
    Scene scene;
    auto window = Window::Open("bench", 1280, 720, backend);
    if (window == nullptr) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    for (auto _ : state) {
        window->PumpEvents();
        scene.world.Render(window->canvas());
        window->canvas().EndFrame();
    }
    state.counters["draw_calls"] = window->canvas().drawCalls();
}
BENCHMARK_CAPTURE(RenderWindow, software, CanvasBackend::Software)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderWindow, sdl_renderer, CanvasBackend::SdlRenderer)->Unit(benchmark::kMillisecond);
// What the game opens: the graphics card when the display offers one, else our rasteriser.
BENCHMARK_CAPTURE(RenderWindow, automatic, CanvasBackend::Automatic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
