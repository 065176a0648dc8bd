// The first frame a built game draws is its finished screen: the menu already closed, the heart
// count in its place, the boss's bubble unseen until he speaks. Leaving out what moves by itself
// (the boss, dropped in on his own), the first frame drawn equals the tenth at every screen shape.
// The frames last a sixtieth of a second, as the game's headless clock and a display's refresh
// make them: shorter than a physics step, the first frame runs no step whose Starts would lay the
// stage out for the screen before it is pictured, so the camera and the stage's props must be in
// place without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/image/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "tests/common/DrawnGame.h"
#include "tests/common/WorldBox.h"
#include "tests/play/GameFolders.h"

namespace game::testing {
namespace {

struct PixelBox {
    int left, right, bottom, top;
};

// Where the boss's parts are drawn, in pixels from the bottom left, a few pixels wider all round.
std::vector<PixelBox> BossPixels(const PlayScene& play) {
    std::vector<PixelBox> boxes;
    const BossScript* boss = PlayScene::CurrentBoss();
    if (boss == nullptr || !play.mainCamera) return boxes;
    constexpr int kMargin = 6;
    for (const auto& part : boss->bodyParts) {
        const engine::SpriteRenderer* sprite = part ? part->GetBodyPartSprite() : nullptr;
        if (sprite == nullptr || !sprite->enabled || !sprite->gameObject().activeInHierarchy()) continue;
        const WorldBox world = WorldBox::Of(*sprite);
        const engine::Vector3 low = play.mainCamera->WorldToScreenPoint({world.left, world.bottom, world.z});
        const engine::Vector3 high = play.mainCamera->WorldToScreenPoint({world.right, world.top, world.z});
        boxes.push_back({static_cast<int>(std::min(low.x, high.x)) - kMargin, static_cast<int>(std::max(low.x, high.x)) + kMargin,
                         static_cast<int>(std::min(low.y, high.y)) - kMargin, static_cast<int>(std::max(low.y, high.y)) + kMargin});
    }
    return boxes;
}

std::optional<engine::Image> Picture(DrawnGame& game, const std::filesystem::path& path) {
    if (!game.Shot(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return engine::Image::Decode(bytes);
}

TEST(FirstFrame, TheFirstFrameDrawnIsTheFinishedScreenOnEveryShape) {
    struct Shape {
        const char* name;
        int width, height;
    };
    const std::filesystem::path shots = std::filesystem::path(BRAKKEL_SOURCE_DIR) / "build";
    for (const Shape& shape : {Shape{"16x9", 1280, 720}, Shape{"4x3", 1024, 768}, Shape{"21x9", 2560, 1080}}) {
        SCOPED_TRACE(shape.name);
        GameFolders folders("first_frame", 3);
        DrawnGame game(shape.width, shape.height, "first_frame", Language::English, /*settle=*/0);
        if (!game.ready()) GTEST_SKIP() << "no off-screen canvas";
        const PlayScene& play = *PlayScene::instance;
        constexpr double kFrame = 1.0 / 60.0;
        game.scene().RunFrame(kFrame);
        const std::string stem = std::string("first_frame_") + shape.name;
        const std::optional<engine::Image> first = Picture(game, shots / (stem + "_1.png"));
        std::vector<PixelBox> boss = BossPixels(play);
        for (int i = 0; i < 9; ++i) game.scene().RunFrame(kFrame);
        const std::optional<engine::Image> tenth = Picture(game, shots / (stem + "_10.png"));
        ASSERT_TRUE(first && tenth);
        const std::vector<PixelBox> later = BossPixels(play);
        boss.insert(boss.end(), later.begin(), later.end());
        ASSERT_FALSE(boss.empty()) << "the boss is on the stage";
        const auto onBoss = [&](int x, int y) {
            return std::any_of(boss.begin(), boss.end(),
                               [&](const PixelBox& b) { return x >= b.left && x <= b.right && y >= b.bottom && y <= b.top; });
        };
        int differing = 0;
        PixelBox where{shape.width, -1, shape.height, -1};
        for (int y = 0; y < shape.height; ++y) {
            for (int x = 0; x < shape.width; ++x) {
                if (onBoss(x, y)) continue;
                const engine::Rgba8 a = first->GetPixel(x, y), b = tenth->GetPixel(x, y);
                if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
                ++differing;
                where = {std::min(where.left, x), std::max(where.right, x), std::min(where.bottom, y), std::max(where.top, y)};
            }
        }
        EXPECT_EQ(differing, 0) << "pixels changed between the first and the tenth frame in x " << where.left << ".."
                                << where.right << ", y " << where.bottom << ".." << where.top << " (from the bottom)";
    }
}

}  // namespace
}  // namespace game::testing
