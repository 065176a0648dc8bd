#pragma once
// The garage spawned from its prefab in a headless play scene, with its car, its switch and a car
// of the garage's made alone for the damage tables.
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "game/play/StageObjectScript.h"
#include "game/stages/garage/GarageCarHeadLightScript.h"
#include "game/stages/garage/GarageCarScript.h"
#include "game/stages/garage/GarageLiftSwitchStageObjectScript.h"
#include "game/stages/garage/GarageNames.h"
#include "game/stages/garage/GarageStageScript.h"
#include "tests/stages/StageFixture.h"

namespace game::testing {

class GarageFixture : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());
        model_->playerInfo().level = 10;
        garage::tally = {};
        stage_ = dynamic_cast<GarageStageScript*>(Spawn(StageID::Garage));
        ASSERT_TRUE(stage_);
    }
    GarageCarScript* Car() const { return stage_ && stage_->car ? stage_->car->GetComponent<GarageCarScript>() : nullptr; }
    GarageLiftSwitchStageObjectScript* Switch() const { return stage_ ? stage_->liftSwitch.Get() : nullptr; }
    static void Tap(StageObjectScript& prop) {
        const engine::Vector3 at = prop.transform().position();
        prop.TouchAction(&prop.gameObject(), at, at, TouchType::Began);
        prop.TouchAction(&prop.gameObject(), at, at, TouchType::Ended);
    }
    /// A live object carrying T (and a small collider) far from the stage.
    template <typename T>
    engine::Collider& Carrying(const char* name) {
        engine::GameObject& go = scene_->CreateGameObject(name);
        go.transform().SetPosition({50.0f, 50.0f, -0.5f});
        auto* collider = go.AddComponent<engine::SphereCollider>();
        collider->radius = 0.02f;
        go.AddComponent<T>();
        return *collider;
    }

    engine::Ref<GarageStageScript> stage_;
};

}  // namespace game::testing
