// Two bosses from their real rigs on the classroom art, wounded with several kinds at once, drawn
// headless: the wounds must show on screen (the picture differs from the same run unwounded),
// and build/feel-shots/wounds.png is written for a person to look at.

#include "tests/boss/BossFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/image/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteCollection.h"
#include "game/boss/BossHandler.h"

namespace game::testing {
namespace {

/// Puts wounds of several kinds on every boss on a given frame.
class Wounder : public engine::Behaviour {
public:
    engine::Ref<BossHandler> handler;
    // The counter is raised before it is compared, so it starts at 1 and a value of -1 never
    // matches: such a run stays unwounded.
    int woundFrame = -1;
    int frame = 0;
    void Update() override {
        // Testing for equality makes the wounds land once. A greater-or-equal test would wound the
        // bosses again on every later frame and push the levels up.
        if (++frame != woundFrame || !handler) return;
        for (const auto& ref : handler->bosses) {
            BossScript* boss = ref.Get();
            if (boss == nullptr) continue;
            boss->head->ApplyWound(WoundID::Cut);
            boss->head->ApplyWound(WoundID::Bruise);
            boss->body->ApplyWound(WoundID::Gash);
            boss->body->ApplyWound(WoundID::Gash);  // the deeper level
            boss->body->ApplyWound(WoundID::Scorch);
            boss->leftHand->ApplyWound(WoundID::Freeze);
            boss->rightHand->ApplyWound(WoundID::Stab);
            boss->leftFoot->ApplyWound(WoundID::Smash);
            boss->rightFoot->ApplyWound(WoundID::Bruise);
        }
    }
};

// Runs the whole application once and returns its picture, or nothing if the run fails or writes
// no file. Both calls build the same scene and differ only in the output path and the wound frame.
std::optional<engine::Image> Shoot(const std::filesystem::path& path, bool wounded) {
    std::filesystem::create_directories(path.parent_path());
    // An old picture is removed first, so finding the file after the run proves that this run
    // wrote it.
    std::filesystem::remove(path);
    engine::AppOptions options;
    options.headless = true;
    // The wounds land on the 60th update, which leaves about 20 frames for them to appear before
    // the run ends.
    options.frames = 80;
    // Both runs need the same seed. Otherwise the bosses could move differently and the comparison
    // would count that as wounds.
    options.seed = 5;
    options.screenshotPath = path.string();
    engine::Application app(options);
    app.hooks().installInput = [](engine::Application& a) { engine::RenderSystem::Install(a, {}); };
    app.hooks().installGame = [wounded](engine::Application& a) {
        engine::Scene& scene = a.scene();
        engine::PhysicsWorld::Instance().ResetSettings();
        engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
        scene.AddSystem(std::make_unique<engine::PhysicsSystem>());
        engine::GameObject& cameraObject = scene.CreateGameObject("Main Camera");
        cameraObject.transform().SetPosition({0.0f, -0.15f, -10.0f});
        cameraObject.AddComponent<engine::Camera>()->orthographicSize = 0.55f;
        const auto stageArt = engine::Resources::Load<engine::SpriteCollection>("sprites/Stage_Classroom");
        engine::GameObject& back = scene.CreateGameObject("Background");
        // The camera looks from z -10 and the bosses stand at -0.5, so at 2 the background lies
        // behind them.
        back.transform().SetPosition({0.0f, 0.0f, 2.0f});
        // Without the stage art the run goes on with a bare background, which is then the same in
        // both pictures.
        if (stageArt) back.AddComponent<engine::SpriteRenderer>()->SetSprite(stageArt, stageArt->GetSpriteIdByName("Background"));
        if (engine::GameObject* stage = engine::Resources::LoadPrefab("prefabs/stages/Stage_Classroom")) {
            engine::Object::Instantiate(stage);
        }
        engine::GameObject& playScene = scene.CreateGameObject("PlayScene");
        auto* handler = playScene.AddComponent<BossHandler>();
        handler->SpawnBoss(BossID::Teacher, {-0.42f, 0.0f, -0.5f}, true, 1000.0f);
        handler->SpawnBoss(BossID::Robot, {0.42f, 0.0f, -0.5f}, false, 1000.0f);
        auto* wounder = playScene.AddComponent<Wounder>();
        wounder->handler = handler;
        // The component is added in the unwounded run too, so the two scenes hold the same objects
        // and only the frame number differs.
        wounder->woundFrame = wounded ? 60 : -1;
    };
    if (app.Run() != 0 || !std::filesystem::exists(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return engine::Image::Decode(bytes);
}

TEST(WoundScreenshot, WoundsOfSeveralKindsShowOnTwoBosses) {
    engine::Log::SetPrintEnabled(false);
    engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});
    const std::filesystem::path dir = std::filesystem::path(BRAKKEL_SOURCE_DIR) / "build" / "feel-shots";
    const auto plain = Shoot(dir / "unwounded.png", false);
    const auto wounded = Shoot(dir / "wounds.png", true);
    ASSERT_TRUE(plain.has_value());
    ASSERT_TRUE(wounded.has_value());
    ASSERT_EQ(plain->width(), wounded->width());
    // The same seeded run, so every changed pixel is a wound drawn over a boss.
    long changed = 0;
    for (int y = 0; y < plain->height(); ++y) {
        for (int x = 0; x < plain->width(); ++x) {
            const engine::Rgba8 p = plain->GetPixel(x, y);
            const engine::Rgba8 q = wounded->GetPixel(x, y);
            // Sums the differences of the three colour channels and ignores alpha. A grey of 100
            // turning to 120 differs by 60 and does not count, while 121 gives 63 and does.
            changed += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) > 60 ? 1 : 0;
        }
    }
    const double share = static_cast<double>(changed) / (static_cast<double>(plain->width()) * plain->height());
    // In a picture of 1000 by 500 pixels the two bounds ask for more than 2000 changed pixels and
    // fewer than 50000.
    EXPECT_GT(share, 0.004) << "the wounds hardly show";
    EXPECT_LT(share, 0.1) << "more changed than wounds cover: the runs went apart";
}

}  // namespace
}  // namespace game::testing
