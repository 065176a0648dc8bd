#pragma once
// A headless play scene with physics (one 0.02 s fixed step per frame): a game model over a
// fresh save folder, the play-scene object with its handlers, an orthographic main camera at the
// origin, an interface camera, and helpers that build a small boss, props, draggables and weapon
// prefabs in code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <span>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "game/boss/BodyPartHead.h"
#include "game/boss/WoundScript.h"
#include "game/play/OutterWallScript.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossHandler.h"
#include "game/boss/BossScript.h"
#include "game/state/GameModel.h"
#include "game/state/WeaponInfo.h"
#include "game/state/WeaponPartInfo.h"
#include "tests/play/GameFolders.h"
#include "game/play/BundleHandler.h"
#include "game/toolkit/DraggableObject.h"
#include "game/play/PlayScene.h"
#include "game/play/StageDropItemScript.h"
#include "game/play/StageHandler.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/StageScript.h"
#include "game/play/WeaponScript.h"

namespace game::testing {

inline constexpr float kStep = 0.02f;

class PlayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folders_ = std::make_unique<GameFolders>("play_fixture", 11);
        scene_ = std::make_unique<engine::Scene>();
        engine::Physics::SetGravity({0.0f, 0.0f, 0.0f});
        scene_->AddSystem(std::make_unique<engine::PhysicsSystem>());
        WeaponManagerHandler::prefabOverrides.clear();
        model_ = GameModel::CreateInScene().Get();
        Step();  // the model's start, before there is a play scene to take the saved choices
        model_->serverVars().unrealisticMode = false;  // blood on: the server allows it ...
        model_->playerInfo().level = model_->serverVars().bloodLevel + 1;  // ... and the player is past the blood level
        model_->serverVars().partDropChance = -1.0f;   // knock-outs drop no weapon parts
        model_->SetCoinEarnRate(1.0f);                  // weapon coins pay as they are
        model_->playerInfo().isLowHealingRate = false;  // full damage and healing unless a test says
        coinsAtStart_ = model_->playerInfo().coins;
        heartsAtStart_ = model_->playerInfo().revives;
        engine::Random::InitState(11);

        engine::GameObject& cameraObject = scene_->CreateGameObject("MainCamera");
        cameraObject.SetTag("MainCamera");
        mainCamera_ = cameraObject.AddComponent<engine::Camera>();
        mainCamera_->SetAspect(1.5f);
        mainCamera_->orthographicSize = 1.0f;
        mainCamera_->nearClipPlane = -10.0f;  // the stage lies just behind the camera's plane
        engine::GameObject& hudObject = scene_->CreateGameObject("HudCamera");
        hudObject.transform().SetPosition({0.0f, 0.0f, -50.0f});
        hudCamera_ = hudObject.AddComponent<engine::Camera>();
        hudCamera_->SetAspect(1.5f);
        hudCamera_->orthographicSize = 1.0f;
        hudCamera_->cullingMask = 1 << PlayScene::kHudLayer;

        engine::GameObject& root = scene_->CreateGameObject("PlayScene");
        handler_ = root.AddComponent<WeaponManagerHandler>();
        bossHandler_ = root.AddComponent<BossHandler>();
        stageHandler_ = root.AddComponent<StageHandler>();
        root.AddComponent<BundleHandler>();
        play_scene_ = root.AddComponent<PlayScene>();
        play_scene_->mainCamera = mainCamera_;
        play_scene_->hudCamera = hudCamera_;
    }
    void TearDown() override {
        scene_->Close();
        scene_.reset();
        GameModel::instance = nullptr;
        engine::Time::SetTimeScale(1.0f);
        engine::Time::SetFixedDeltaTime(0.02f);
        WeaponManagerHandler::prefabOverrides.clear();
        folders_.reset();
    }

    /// Coins and hearts the player gained since the set-up.
    float CoinsGained() const { return model_->playerInfo().coins - coinsAtStart_; }
    int HeartsGained() const { return model_->playerInfo().revives - heartsAtStart_; }
    /// How many of PART the player holds.
    int PartsHeld(WeaponPartID part) const {
        const WeaponPartInfo* info = model_->GetWeaponPartInfo(part);
        return info != nullptr ? info->count : 0;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene_->RunFrame(kStep);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kStep + 0.5f)); }

    /// Screen pixels of a world point on the stage plane.
    engine::Vector3 Screen(float x, float y) const {
        const engine::Vector3 s = mainCamera_->WorldToScreenPoint({x, y, 1.0f});
        return {s.x, s.y, 0.0f};
    }

    /// A boss of two parts (Head above Body) that takes hits.
    BossScript& MakeBoss(float hp = 200.0f) {
        engine::GameObject& root = scene_->CreateGameObject("Boss");
        auto* boss = root.AddComponent<BossScript>();
        boss->body = MakePart(root, *boss, "Body", BodyPartType::Body, {0, 0, -0.5f});
        boss->head = MakePart(root, *boss, "Head", BodyPartType::Head, {0, 0.35f, -0.5f});
        boss->InitScriptWithHP(hp);
        bossHandler_->AddBoss(boss);
        bossHandler_->currentBoss = boss;
        return *boss;
    }
    BodyPart* MakePart(engine::GameObject& root, BossScript& boss, const char* name, BodyPartType type,
                       const engine::Vector3& at) {
        engine::GameObject& go = scene_->CreateGameObject(name);
        go.SetTag("BossPart");
        go.transform().SetParent(&root.transform(), false);
        go.transform().SetPosition(at);
        auto* rb = go.AddComponent<engine::Rigidbody>();
        rb->useGravity = false;
        go.AddComponent<engine::SphereCollider>()->radius = 0.12f;
        auto* part = go.AddComponent<BodyPart>();
        part->boss = &boss;
        part->bodyPartType = type;
        return part;
    }

    /// A live object with a box collider at a world point (pickable by the main camera).
    engine::GameObject& MakeBox(const char* name, float x, float y, float z = -0.5f) {
        engine::GameObject& go = scene_->CreateGameObject(name);
        go.transform().SetPosition({x, y, z});
        go.AddComponent<engine::BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
        return go;
    }

    /// A dormant weapon prefab with a WeaponScript (and a body) of the given lifetime.
    engine::GameObject& MakeWeaponPrefab(const char* name, WeaponID id, float lifetime = 30.0f) {
        engine::GameObject& prefab = scene_->CreatePrefab(name);
        prefab.AddComponent<engine::Rigidbody>()->useGravity = false;
        prefab.AddComponent<engine::SphereCollider>()->radius = 0.02f;
        auto* weapon = prefab.AddComponent<WeaponScript>();
        weapon->weaponID = id;
        weapon->lifetime = lifetime;
        return prefab;
    }

    std::unique_ptr<GameFolders> folders_;
    std::unique_ptr<engine::Scene> scene_;
    GameModel* model_ = nullptr;
    float coinsAtStart_ = 0.0f;
    int heartsAtStart_ = 0;
    engine::Camera* mainCamera_ = nullptr;
    engine::Camera* hudCamera_ = nullptr;
    WeaponManagerHandler* handler_ = nullptr;
    BossHandler* bossHandler_ = nullptr;
    StageHandler* stageHandler_ = nullptr;
    PlayScene* play_scene_ = nullptr;
};

}  // namespace game::testing
