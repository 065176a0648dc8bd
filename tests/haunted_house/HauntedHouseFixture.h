#pragma once
// The haunted house spawned from its prefab in a headless play scene, with a boss of two kinematic
// parts (so he stays where a test puts him) and helpers for its residents.
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenSystem.h"
#include "game/play/StageObjectScript.h"
#include "game/stages/hauntedhouse/BatAttackScript.h"
#include "game/stages/hauntedhouse/HauntedHouseNames.h"
#include "game/stages/hauntedhouse/HauntedHouseStageScript.h"
#include "game/stages/hauntedhouse/OwlAttackScript.h"
#include "game/stages/hauntedhouse/WitchAttackScript.h"
#include "tests/stages/StageFixture.h"

namespace game::testing {

class HauntedHouseFixture : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());
        // Paths come fresh from their files: a test that rewrites one leaves the next unharmed.
        engine::TweenPath::Clear();
        hauntedhouse::stats = {};
        boss_ = &MakeBoss();
        boss_->idleTime = boss_->idleTimer = 1e6f;
        for (BodyPart* part : {boss_->body.Get(), boss_->head.Get()}) part->GetComponent<engine::Rigidbody>()->isKinematic = true;
        stage_ = dynamic_cast<HauntedHouseStageScript*>(Spawn(StageID::HauntedHouse));
        ASSERT_TRUE(stage_);
    }
    void TearDown() override {
        engine::TweenPath::Clear();
        StageFixture::TearDown();
    }

    template <typename T>
    T* Resident(const char* path) const {
        engine::GameObject* found = Find(path);
        return found != nullptr ? found->GetComponent<T>() : nullptr;
    }
    BatAttackScript& Bat(int k = 1) const {
        return *Resident<BatAttackScript>(("BatBeam/Bat" + std::to_string(k)).c_str());
    }
    OwlAttackScript& Owl() const { return *Resident<OwlAttackScript>("OwlPerch/Owl"); }
    WitchAttackScript& Witch() const { return *Resident<WitchAttackScript>("Witch"); }
    static void Tap(StageObjectScript& prop) {
        const engine::Vector3 at = prop.transform().position();
        prop.TouchAction(&prop.gameObject(), at, at, TouchType::Began);
        prop.TouchAction(&prop.gameObject(), at, at, TouchType::Ended);
    }
    engine::Vector3 Head() const { return boss_->head->transform().position(); }
    /// Moves the boss (both parts) so his head is at AT.
    void PutHeadAt(const engine::Vector3& at) const {
        boss_->head->transform().SetPosition(at);
        boss_->body->transform().SetPosition(at - engine::Vector3{0.0f, 0.35f, 0.0f});
    }

    BossScript* boss_ = nullptr;
    engine::Ref<HauntedHouseStageScript> stage_;
};

}  // namespace game::testing
