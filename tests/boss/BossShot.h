/*
 * Takes a picture of bosses by running an engine application without a window for a fixed number
 * of frames. Shoot builds the classroom, the bosses of a Cast and a KnockOutDirector in the
 * application's installGame hook, runs it, then reads the written file back and decodes it. The
 * director counts its updates and on one of them acts on the bosses; a frame of -1 leaves them
 * alone. Physics settings are shared by the process, so Shoot resets them for every run.
 */
#pragma once
// Headless runs of real bosses on the classroom art, drawn off-screen, for the screenshot tests:
// on a chosen frame every boss is knocked out or does what the test asks.

#include "tests/boss/BossFixture.h"

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/image/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteCollection.h"
#include "game/boss/BossHandler.h"

namespace game::testing {


/// On a given frame knocks every boss on the stage out, or has it do something else.
class KnockOutDirector : public engine::Behaviour {
public:
    engine::Ref<BossHandler> handler;
    // Compared after frame has gone up, so the first update is 1; -1 and 0 never match.
    int knockOutFrame = -1;
    int frame = 0;
    std::function<void(BossScript&)> act;
    void Update() override {
        if (++frame != knockOutFrame || !handler) return;
        for (const auto& ref : handler->bosses) {
            BossScript* boss = ref.Get();
            // An entry whose boss is gone is skipped.
            if (boss == nullptr) continue;
            if (act) {
                act(*boss);
                continue;
            }
            BodyOf(boss->head).AddForce({500.0f, 0.0f, 0.0f}, engine::ForceMode::Acceleration);
            boss->AttackBoss(500.0f, 0.0f, WoundID::Cut, static_cast<WeaponID>(2), boss->body);
        }
    }
    static engine::Rigidbody& BodyOf(const engine::Ref<BodyPart>& part) { return *part->GetComponent<engine::Rigidbody>(); }
};

inline void AddSprite(engine::Scene& scene, const char* name, const std::shared_ptr<engine::SpriteCollection>& sprites,
               const engine::Vector3& position) {
    // Without the art collection nothing is added and the run goes on, so the picture lacks this
    // layer. The name serves twice, as the object's name and as the sprite's name in the
    // collection.
    if (!sprites) return;
    engine::GameObject& go = scene.CreateGameObject(name);
    go.transform().SetPosition(position);
    go.AddComponent<engine::SpriteRenderer>()->SetSprite(sprites, sprites->GetSpriteIdByName(name));
}

struct Cast {
    std::vector<BossID> bosses{BossID::Principal};
    float spacing = 0.0f;  // metres between neighbours, centred on the stage
    float viewSize = 1.0f;  // camera's orthographic half-height
    std::function<void(BossScript&)> act;  // done on the knock-out frame instead of the knock-out
};

/// Runs frames of the classroom with the bosses; returns the screenshot.
inline std::optional<engine::Image> Shoot(const std::filesystem::path& path, int frames, int knockOutFrame, const Cast& cast = {}) {
    std::filesystem::create_directories(path.parent_path());
    // A picture left by an earlier run would pass the exists check at the end even if this run
    // wrote none.
    std::filesystem::remove(path);
    engine::AppOptions options;
    options.headless = true;
    options.frames = frames;
    options.seed = 3;
    options.screenshotPath = path.string();
    engine::Application app(options);
    app.hooks().installInput = [](engine::Application& a) { engine::RenderSystem::Install(a, {}); };
    app.hooks().installGame = [knockOutFrame, cast](engine::Application& a) {
        engine::Scene& scene = a.scene();
        // The physics world is one instance for the process, so settings from an earlier run or
        // test would carry over. Gravity is set after the reset, which could otherwise overwrite
        // it.
        engine::PhysicsWorld::Instance().ResetSettings();
        engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
        scene.AddSystem(std::make_unique<engine::PhysicsSystem>());
        scene.AddSystem(std::make_unique<engine::TweenSystem>());
        engine::GameObject& cameraObject = scene.CreateGameObject("Main Camera");
        cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
        cameraObject.AddComponent<engine::Camera>()->orthographicSize = cast.viewSize;
        const auto stageArt = engine::Resources::Load<engine::SpriteCollection>("sprites/Stage_Classroom");
        AddSprite(scene, "Background", stageArt, {0.0f, 0.0f, 2.0f});
        AddSprite(scene, "Floor", stageArt, {0.0f, -0.7f, 1.0f});
        if (engine::GameObject* stage = engine::Resources::LoadPrefab("prefabs/stages/Stage_Classroom")) {
            engine::Object::Instantiate(stage);
        }
        engine::GameObject& playScene = scene.CreateGameObject("PlayScene");
        auto* handler = playScene.AddComponent<BossHandler>();
        // Half the row's width to the left of the centre: two bosses 0.75 apart get -0.375 and
        // 0.375, and a lone boss gets 0 whatever the spacing.
        const float left = -0.5f * cast.spacing * static_cast<float>(cast.bosses.size() - 1);
        for (std::size_t i = 0; i < cast.bosses.size(); ++i) {
            handler->SpawnBoss(cast.bosses[i], {left + cast.spacing * static_cast<float>(i), 0.0f, -0.5f}, i == 0, 200.0f);
        }
        auto* director = playScene.AddComponent<KnockOutDirector>();
        director->handler = handler;
        director->knockOutFrame = knockOutFrame;
        director->act = cast.act;
    };
    if (app.Run() != 0 || !std::filesystem::exists(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    // The extra brackets round the first iterator keep this from being read as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return engine::Image::Decode(bytes);
}

}  // namespace game::testing
