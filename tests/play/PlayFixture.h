#pragma once
// A headless play scene with physics (one 0.02 s fixed step per frame): the play-scene object
// with its handlers, an orthographic main camera at the origin, an interface camera, recording
// stand-ins for the game state and the boss's neighbours, and helpers that build a small boss,
// props, draggables and weapon prefabs in code.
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
#include "game/boss/BossServices.h"
#include "game/play/BundleHandler.h"
#include "game/toolkit/DraggableObject.h"
#include "game/play/PlayScene.h"
#include "game/play/PlayServices.h"
#include "game/play/StageDropItemScript.h"
#include "game/play/StageHandler.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/StageScript.h"
#include "game/play/WeaponScript.h"

namespace game::testing {

inline constexpr float kStep = 0.02f;

/// Records what the play scene asks of the game state.
class FakePlayServices : public PlayServices {
public:
    float coins = 0, diamonds = 0, xp = 0, spent = 0;
    int hearts = 0;
    std::map<std::pair<int, int>, int> stageVars;
    std::vector<std::vector<int>> unlockedGroups;
    std::vector<BossID> unlockedBosses;
    std::vector<int> unlockedObjectives;
    std::optional<int> weaponLevel = 0;
    engine::Event<int> weaponLevelChanged;
    std::vector<BossHome> bosses = {{BossID::Principal, StageID::Classroom}, {BossID::Teacher, StageID::Classroom},
                                    {BossID::Coach, StageID::Playground}, {BossID::Zombie, StageID::HauntedHouse}};
    std::vector<WeaponPartID> partsToDraw;
    std::vector<WeaponPartID> partsAdded;
    bool noBlood = false;
    int layout = 0;

    void AddCoins(float amount, IncomeType) override { coins += amount; }
    void AddDiamonds(float amount, IncomeType) override { diamonds += amount; }
    void AddHearts(int amount, IncomeType) override { hearts += amount; }
    void AddXP(float amount) override { xp += amount; }
    void SpendCoins(float amount) override { spent += amount; }
    int GetStageSavedVar(StageID stage, int slot) const override {
        const auto it = stageVars.find({engine::ToInt(stage), slot});
        return it == stageVars.end() ? 0 : it->second;
    }
    void SetStageSavedVar(StageID stage, int slot, int value) override { stageVars[{engine::ToInt(stage), slot}] = value; }
    void UnlockObjectives(std::span<const int> ids) override { unlockedGroups.emplace_back(ids.begin(), ids.end()); }
    void UnlockObjectiveIfLocked(int id) override { unlockedObjectives.push_back(id); }
    void UnlockBoss(BossID boss) override { unlockedBosses.push_back(boss); }
    std::optional<int> WeaponLevel(WeaponID) const override { return weaponLevel; }
    engine::Event<int>* WeaponLevelChanged(WeaponID) override { return weaponLevel ? &weaponLevelChanged : nullptr; }
    std::vector<BossHome> BossCatalogue() const override { return bosses; }
    WeaponPartID PickBossDroppedWeaponPart() override {
        if (partsToDraw.empty()) return WeaponPartID::NoPart;
        const WeaponPartID part = partsToDraw.front();
        partsToDraw.erase(partsToDraw.begin());
        return part;
    }
    void AddWeaponPart(WeaponPartID part) override { partsAdded.push_back(part); }
    bool NoBloodOnServer() const override { return noBlood; }
    int StageLayoutKind() const override { return layout; }
    void SetLastSelection(StageID) override {}
};

/// Records what the boss asks of its neighbours.
class FakeBossServices : public BossServices {
public:
    float coinsViaWeapon = 0.0f;
    std::vector<float> coinDrops;
    void AddCoinsViaWeapon(float c) override { coinsViaWeapon += c; }
    void DropCoinsOnGround(float amount) override { coinDrops.push_back(amount); }
};

class PlayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetPrintEnabled(std::getenv("PLAY_TEST_LOG") != nullptr);
        engine::Random::InitState(11);
        engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});
        scene_ = std::make_unique<engine::Scene>();
        engine::PhysicsWorld::Instance().ResetSettings();
        engine::Physics::SetGravity({0.0f, 0.0f, 0.0f});
        scene_->AddSystem(std::make_unique<engine::PhysicsSystem>());
        PlayServices::SetCurrent(&play_);
        BossServices::SetCurrent(&bossServices_);
        WeaponManagerHandler::ClearRings();
        WeaponManagerHandler::prefabOverrides.clear();
        PlayScene::ClearDropRing();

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
        engine::Time::SetTimeScale(1.0f);
        engine::Time::SetFixedDeltaTime(0.02f);
        engine::PhysicsWorld::Instance().ResetSettings();
        PlayServices::SetCurrent(nullptr);
        BossServices::SetCurrent(nullptr);
        WeaponManagerHandler::ClearRings();
        WeaponManagerHandler::prefabOverrides.clear();
        PlayScene::ClearDropRing();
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

    std::unique_ptr<engine::Scene> scene_;
    FakePlayServices play_;
    FakeBossServices bossServices_;
    engine::Camera* mainCamera_ = nullptr;
    engine::Camera* hudCamera_ = nullptr;
    WeaponManagerHandler* handler_ = nullptr;
    BossHandler* bossHandler_ = nullptr;
    StageHandler* stageHandler_ = nullptr;
    PlayScene* play_scene_ = nullptr;
};

}  // namespace game::testing
