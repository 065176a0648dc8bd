// The chained blades and the fibre wire with their rings full: eight blades thrown along their
// paths (a new throw whenever a prop is back, evicting the oldest blade) with their chains drawn
// from the anchors, and six wire posts whose ropes stretch across the boss (a new post every
// forty frames, evicting the oldest). Physics and tweens step; nothing is drawn. Reports the cost
// of one frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenSystem.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossHandler.h"
#include "game/boss/BossScript.h"
#include "game/play/BundleHandler.h"
#include "game/play/PlayScene.h"
#include "game/play/StageHandler.h"
#include "game/play/StageScript.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloScaledRopeScript.h"
#include "game/weapons/handheld/BladeOfChaosWeaponScript.h"
#include "game/weapons/handheld/BladesOfChaosWeaponManager.h"
#include "game/weapons/handheld/FibreWireWeaponManagerPrefab.h"
#include "game/weapons/handheld/FibreWireWeaponScript.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Simulated seconds per frame, fixed whatever the real cost of a frame: the frame counts further
// down are in sixtieths, so 40 frames are two thirds of a second.
constexpr float kFrame = 1.0f / 60.0f;

// Makes a stand-alone, boss-tagged sphere that points back at its boss. The link is one-way: the
// caller must store the result in the boss's own body or head field. Being kinematic and without
// gravity, the part stays at the given point when hit, so the target is the same in every frame.
game::BodyPart* Part(engine::Scene& scene, game::BossScript& boss, const char* name, game::BodyPartType type,
                     const Vector3& at) {
    GameObject& go = scene.CreateGameObject(name);
    go.SetTag(std::string(game::OrloConst::bossTag));
    go.transform().SetPosition(at);
    auto* body = go.AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    body->isKinematic = true;
    go.AddComponent<engine::SphereCollider>()->radius = 0.15f;
    auto* part = go.AddComponent<game::BodyPart>();
    part->boss = &boss;
    part->bodyPartType = type;
    return part;
}

// Gives a weapon prefab its collision half: a kinematic body with a box trigger, which reports
// overlaps without pushing what it touches. The caller adds the weapon script. The scene creates
// the prefab, so the reference must not be used after the scene is gone.
GameObject& TriggerPrefab(engine::Scene& scene, const char* name) {
    GameObject& prefab = scene.CreatePrefab(name);
    prefab.AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* box = prefab.AddComponent<engine::BoxCollider>();
    box->size = {0.14f, 0.3f, 0.3f};
    box->isTrigger = true;
    return prefab;
}

// Owns the scene and holds plain pointers to the two managers inside it, valid only as long as the
// scene lives. The rings, the wire points, the path tweens and the physics settings are static or
// shared beyond the scene, so the constructor resets some of them and the destructor clears
// others.
struct RingScene {
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    game::BladesOfChaosWeaponManager* blades = nullptr;
    game::FibreWireWeaponManagerPrefab* wires = nullptr;
    int frame = 0;

    RingScene() {
        engine::Log::SetPrintEnabled(false);
        // A fixed seed makes the random draws start from the same state in every scene, which
        // keeps runs comparable.
        engine::Random::InitState(5);
        engine::PhysicsWorld::Instance().ResetSettings();
        // Set after the settings are reset, so that the reset cannot undo it.
        engine::Physics::SetGravity({0.0f, 0.0f, 0.0f});
        scene->AddSystem(std::make_unique<engine::PhysicsSystem>());
        scene->AddSystem(std::make_unique<engine::TweenSystem>());
        game::WeaponManagerHandler::ClearRings();
        GameObject& cameraObject = scene->CreateGameObject("MainCamera");
        auto* camera = cameraObject.AddComponent<engine::Camera>();
        camera->orthographicSize = 1.0f;
        GameObject& root = scene->CreateGameObject("PlayScene");
        auto* handler = root.AddComponent<game::WeaponManagerHandler>();
        auto* bosses = root.AddComponent<game::BossHandler>();
        root.AddComponent<game::StageHandler>();
        root.AddComponent<game::BundleHandler>();
        root.AddComponent<game::PlayScene>()->mainCamera = camera;
        GameObject& bossObject = scene->CreateGameObject("Boss");
        auto* boss = bossObject.AddComponent<game::BossScript>();
        // Both parts sit on x = 0, between the two columns of wire posts at x = -0.9 and 0.9, and
        // are wired up before the boss is initialised.
        boss->body = Part(*scene, *boss, "Body", game::BodyPartType::Body, {0.0f, 0.0f, -0.5f});
        boss->head = Part(*scene, *boss, "Head", game::BodyPartType::Head, {0.0f, 0.4f, -0.5f});
        // A pool this large keeps the boss from being used up during a long run. Floats of this
        // size lie 64 apart, so subtracting less than 32 from it changes nothing.
        boss->InitScriptWithHP(1.0e9f);
        bosses->AddBoss(boss);
        bosses->currentBoss = boss;
        handler->currentWeaponID = game::WeaponID::ChainedBlades;

        GameObject& blade = TriggerPrefab(*scene, "Blade");
        auto* bladeScript = blade.AddComponent<game::BladeOfChaosWeaponScript>();
        bladeScript->weaponID = game::WeaponID::ChainedBlades;
        GameObject& anchor = scene->CreatePrefab("Anchor");
        // The blade carries the anchor and the anchor carries the chain, so one weapon prefab
        // brings its whole chain along.
        anchor.transform().SetParent(&blade.transform(), false);
        GameObject& chain = scene->CreatePrefab("Chain");
        chain.transform().SetParent(&anchor.transform(), false);
        auto* rope = chain.AddComponent<game::OrloScaledRopeScript>();
        rope->ropeStart = &anchor;
        rope->ropeEnd = &blade;
        rope->useWorldSpace = true;
        rope->isActive = true;
        rope->updateInterval = 0.0;
        bladeScript->chainAnchor = &anchor;
        GameObject& prop = scene->CreatePrefab("Prop");
        GameObject& bladesObject = scene->CreateGameObject("Blades");
        // Held inactive until its prefabs, limits and path names are filled in, so that it is
        // never active half configured.
        bladesObject.SetActive(false);
        blades = bladesObject.AddComponent<game::BladesOfChaosWeaponManager>();
        blades->weaponPrefab = &blade;
        blades->propPrefab = &prop;
        blades->weaponID = game::WeaponID::ChainedBlades;
        blades->maxWeaponCount = {8, 8};
        // Registers benchblades1 to benchblades12 under the same names the manager is given; the
        // two must match for a path to be found. All twelve have the same four points, so the
        // pattern chosen does not change the length of a flight.
        for (int i = 1; i <= 12; ++i) {
            const std::string name = "benchblades" + std::to_string(i);
            blades->pathNames.push_back(name);
            engine::TweenPath::Set(name, {{0.8f, -0.8f, -0.52f}, {0.3f, 0.1f, -0.52f}, {-0.3f, 0.5f, -0.52f},
                                          {0.9f, -0.9f, -0.52f}});
        }
        bladesObject.SetActive(true);

        GameObject& post = TriggerPrefab(*scene, "Post");
        auto* postScript = post.AddComponent<game::FibreWireWeaponScript>();
        postScript->weaponID = game::WeaponID::FibreWire;
        postScript->damageOnStay = true;
        GameObject& wire = scene->CreatePrefab("Rope");
        wire.transform().SetParent(&post.transform(), false);
        wire.AddComponent<engine::BoxCollider>()->isTrigger = true;
        wire.AddComponent<game::OrloScaledRopeScript>()->ropeStart = &post;
        postScript->rope = &wire;
        GameObject& wiresObject = scene->CreateGameObject("Wires");
        wires = wiresObject.AddComponent<game::FibreWireWeaponManagerPrefab>();
        wires->weaponPrefab = &post;
        wires->weaponID = game::WeaponID::FibreWire;
        wires->maxWeaponCount = {6, 6};
        // Fill both rings before measuring.
        for (int i = 0; i < 1200; ++i) Frame();
    }
    // Runs for each scene because the benchmark function may be called several times in one
    // process; anything left in these statics would carry over into the next scene. The scene is
    // closed first, while its objects still exist, and is freed after this body ends.
    ~RingScene() {
        scene->Close();
        game::WeaponManagerHandler::ClearRings();
        game::FibreWireWeaponManagerPrefab::points.clear();
        engine::PathTween::StopAll();
    }
    // Serves both the warm-up and the measured loop, with one counter running through them. The
    // 1200 warm-up frames ask for 30 posts, five times the limit of six, and measuring goes on
    // from frame 1201.
    void Frame() {
        ++frame;
        if (frame % 10 == 0) {
            // The combo always holds, so the throws walk every pattern.
            blades->comboHits = blades->comboCount;
            // Ten and 13 share no factor, so successive throws visit all 13 places from -0.6 to
            // 0.6 before repeating after 130 frames: frame 10 gives 0.4, frame 20 gives 0.1, frame
            // 130 gives -0.6.
            const float x = -0.6f + 0.1f * static_cast<float>(frame % 13);
            blades->WeaponManagerAction(nullptr, {x, 0.3f, 0}, {x, 0.3f, 0}, game::TouchType::Began);
        }
        if (frame % 40 == 0) {
            // Posts alternate sides, and the height below moves up a step every second post,
            // through six heights from -0.3 to 0.2. Frame 80 gives (-0.9, -0.2), frame 120 gives
            // (0.9, -0.2) and frame 160 gives (-0.9, -0.1). The pattern repeats after 480 frames.
            const float x = (frame / 40) % 2 == 0 ? -0.9f : 0.9f;
            const float y = -0.3f + 0.1f * static_cast<float>((frame / 80) % 6);
            wires->CreateWeapon(nullptr, {x, y, 0}, {x, y, 0}, 0.0f, game::TouchType::Ended);
        }
        scene->RunFrame(kFrame);
    }
};

// Building the scene and filling the rings happen before the timed loop, so neither counts toward
// the result. The counters are read once at the end and show whether the rings were still full.
void BM_ChainedBladesAndWiresWithFullRings(benchmark::State& state) {
    RingScene rings;
    for (auto _ : state) rings.Frame();
    state.counters["blades"] = static_cast<double>(rings.blades->weaponCount);
    state.counters["posts"] = static_cast<double>(rings.wires->weaponCount);
    state.counters["objects"] = static_cast<double>(rings.scene->ObjectCount());
}
BENCHMARK(BM_ChainedBladesAndWiresWithFullRings)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
