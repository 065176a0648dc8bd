#pragma once
// The school hallway spawned from its prefab in a headless play scene, with helpers that find its
// lockers (in the hallway's order, left to right), the nerd's, the one hiding the key or the bell,
// and bump a locker with a boss part moving at a given velocity.
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TweenSystem.h"
#include "game/play/StageObjectScript.h"
#include "game/play/StageProps.h"
#include "game/stages/hallway/HallwayBellScript.h"
#include "game/stages/hallway/HallwayKeyScript.h"
#include "game/stages/hallway/HallwayLockerScript.h"
#include "game/stages/hallway/HallwayNames.h"
#include "game/stages/hallway/HallwayNerdScript.h"
#include "tests/stages/StageFixture.h"

namespace game::testing {

class HallwayFixture : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());
        model_->playerInfo().level = 10;
        hallway::tally = {};
        HallwayLockerScript::ResetShared();
    }
    void TearDown() override {
        StageFixture::TearDown();
        HallwayLockerScript::ResetShared();
    }

    StageScript* SpawnHallway(ScreenLayout layout = ScreenLayout::Normal) {
        stage_ = Spawn(StageID::Hallway, layout);
        return stage_.Get();
    }

    /// The hallway on a screen of ASPECT (width over height).
    StageScript* SpawnHallwayAt(float aspect) {
        mainCamera_->SetAspect(aspect);
        Step();
        stageHandler_->SpawnStage(StageID::Hallway);
        Step(3);
        stage_ = play_scene_->GetCurrentStage();
        return stage_.Get();
    }

    std::vector<HallwayLockerScript*> Lockers() const {
        auto lockers = stage_ ? stage_->GetComponentsInChildren<HallwayLockerScript>() : std::vector<HallwayLockerScript*>{};
        std::sort(lockers.begin(), lockers.end(),
                  [](auto* a, auto* b) { return a->transform().position().x < b->transform().position().x; });
        return lockers;
    }
    HallwayLockerScript* NerdLocker() const { return HallwayLockerScript::nerdLocker.Get(); }
    HallwayLockerScript* HidingKey() const {
        for (auto* locker : Lockers()) {
            if (locker->hiddenKey) return locker;
        }
        return nullptr;
    }
    HallwayLockerScript* HidingBell() const {
        for (auto* locker : Lockers()) {
            if (locker->hiddenBell) return locker;
        }
        return nullptr;
    }
    HallwayLockerScript* Plain() const {
        for (auto* locker : Lockers()) {
            if (!locker->holdsItem && locker != NerdLocker()) return locker;
        }
        return nullptr;
    }

    static int Saved(int slot) { return StageProps::SavedValue(hallway::kStage, slot); }
    static void SetSaved(int slot, int value) { StageProps::SetSavedValue(hallway::kStage, slot, value); }

    static void Tap(StageObjectScript& prop) {
        const engine::Vector3 at = prop.transform().position();
        prop.TouchAction(&prop.gameObject(), at, at, TouchType::Began);
        prop.TouchAction(&prop.gameObject(), at, at, TouchType::Ended);
    }
    /// A finger dragging PROP and lifting over TARGET.
    static void Drag(StageObjectScript& prop, engine::GameObject* target) {
        const engine::Vector3 at = prop.transform().position();
        prop.TouchAction(&prop.gameObject(), at, at, TouchType::Began);
        prop.TouchAction(target, at, at + engine::Vector3(0.5f, 0.5f, 0.0f), TouchType::Ended);
    }

    /// A boss-tagged body far from the hallway, to bump lockers with.
    engine::GameObject& Bumper() {
        if (!bumper_) {
            engine::GameObject& go = scene_->CreateGameObject("Bumper");
            go.SetTag("BossPart");
            go.transform().SetPosition({50.0f, 50.0f, -0.5f});
            auto* body = go.AddComponent<engine::Rigidbody>();
            body->useGravity = false;
            go.AddComponent<engine::SphereCollider>()->radius = 0.05f;
            bumper_ = &go;
            Step();
        }
        return *bumper_;
    }
    void Bump(HallwayLockerScript& locker, const engine::Vector3& velocity) {
        engine::GameObject& go = Bumper();
        go.GetComponent<engine::Rigidbody>()->SetVelocity(velocity);
        locker.OnTriggerEnter(*go.GetComponent<engine::SphereCollider>());
    }
    /// Unlocks LOCKER and waits until its door has settled.
    void UnlockAndSettle(HallwayLockerScript& locker) {
        locker.Unlock();
        StepSeconds(1.1f);
    }
    void OpenAndSettle(HallwayLockerScript& locker) {
        if (locker.state == LockerState::Locked) UnlockAndSettle(locker);
        locker.Open(0.1f);
        StepSeconds(0.5f);
    }

    engine::Ref<StageScript> stage_;
    engine::Ref<engine::GameObject> bumper_;
};

}  // namespace game::testing
