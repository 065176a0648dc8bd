#pragma once
// Summoned weapons in a headless play scene: managers from the game's own prefabs, a boss that
// stands still where a test puts him, a stage of a chosen identity, objectives put on show, and
// made-up contacts.
#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenSystem.h"
#include "game/play/StageScript.h"
#include "game/play/WeaponManager.h"
#include "game/state/ObjectiveInfo.h"
#include "game/weapons/summoned/SummonedTally.h"
#include "tests/play/PlayFixture.h"

namespace game::testing {

class SummonedFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());
        SummonedTally::Get() = {};
    }
    void TearDown() override {
        engine::PathTween::StopAll();
        PlayFixture::TearDown();
    }

    /// The manager of weapon NAME made from its prefab in data/, initialised as the framework does.
    template <class T = WeaponManager>
    T& FromData(const std::string& name) {
        engine::GameObject* prefab = engine::Resources::LoadPrefab("prefabs/weapons/managers/" + name + "Manager");
        EXPECT_NE(prefab, nullptr) << name;
        engine::GameObject* made = engine::Object::Instantiate(prefab);
        T* manager = made != nullptr ? made->GetComponent<T>() : nullptr;
        EXPECT_NE(manager, nullptr) << name;
        // The weapon in hand: its manager stays when its last object goes.
        handler_->currentWeaponID = manager->weaponID;
        manager->InitWeaponManager(manager->weaponID);
        return *manager;
    }

    /// The weapon prefab in data/ (prefabs/weapons/summoned/NAME).
    static engine::GameObject* Prefab(const std::string& name) {
        return engine::Resources::LoadPrefab("prefabs/weapons/summoned/" + name);
    }

    /// A boss held still at (x, y) whose parts the physics and a finger can find.
    BossScript& StillBoss(float x = 0.0f, float y = 0.0f, float hp = 100000.0f) {
        BossScript& boss = MakeBoss(hp);
        for (BodyPart* part : {boss.body.Get(), boss.head.Get()}) {
            part->GetComponent<engine::Rigidbody>()->isKinematic = true;
            const engine::Vector3 at = part->transform().position();
            part->transform().SetPosition({at.x + x, at.y + y, at.z});
        }
        return boss;
    }

    /// An empty stage of identity ID as the current stage.
    StageScript& Stage(int id) {
        Step();  // the play scene's start has chosen its stage: this one replaces it
        engine::GameObject& root = scene_->CreateGameObject("Stage");
        auto* stage = root.AddComponent<StageScript>();
        stage->stageID = static_cast<StageID>(id);
        stageHandler_->currentStage = stage;
        play_scene_->stageHandler = stageHandler_;
        return *stage;
    }

    ObjectiveInfo& Objective(int id, ObjectiveState state) {
        ObjectiveInfo* objective = model_->objectives.GetObjectiveInfo(static_cast<ObjectiveID>(id));
        EXPECT_NE(objective, nullptr) << id;
        objective->objectiveState = state;
        return *objective;
    }

    /// A contact with OTHER as the other side, one point at its position.
    static engine::Collision Contact(engine::GameObject& other) {
        engine::Collision hit;
        hit.gameObject = &other;
        hit.collider = other.GetComponent<engine::Collider>();
        hit.rigidbody = other.GetComponent<engine::Rigidbody>();
        hit.transform = &other.transform();
        engine::ContactPoint point;
        point.point = other.transform().position();
        point.otherCollider = hit.collider;
        hit.contacts.push_back(point);
        return hit;
    }

    /// The hit points HIT takes off the boss at once (he heals over time, so only a same-frame
    /// difference is the hit's own).
    template <class F>
    static float Damage(BossScript& boss, F&& hit) {
        const float before = boss.currentHP;
        hit();
        return before - boss.currentHP;
    }

    template <class T>
    std::vector<T*> Live() const {
        auto all = scene_->FindObjectsOfType<T>();
        std::erase_if(all, [](T* t) { return t->gameObject().IsMarkedForDestroy(); });
        return all;
    }

    static void Touch(WeaponManager& manager, TouchType type, const engine::Vector3& at,
                      const engine::Vector3& start) {
        manager.WeaponManagerAction(nullptr, start, at, type);
    }
    static void Touch(WeaponManager& manager, TouchType type, const engine::Vector3& at) {
        Touch(manager, type, at, at);
    }
};

}  // namespace game::testing
