#pragma once
// The spaceship spawned from its prefab in a headless play scene with a real boss rig, and
// helpers that reach its hatch, its mech and the bosses on board.
#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenSystem.h"
#include "game/boss/BossHandler.h"
#include "game/boss/BossScript.h"
#include "game/play/PlaySceneController.h"
#include "game/stages/spaceship/SpaceshipHatchScript.h"
#include "game/stages/spaceship/SpaceshipMechScript.h"
#include "game/stages/spaceship/SpaceshipNames.h"
#include "game/stages/spaceship/SpaceshipStageScript.h"
#include "game/state/BossInfo.h"
#include "tests/stages/StageFixture.h"

namespace game::testing {

class SpaceshipFixture : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());
        engine::Audio::SetBackend(nullptr);  // the silent backend still keeps voices playing
        spaceship::tally = {};
        GameModel::gameVolume = 1.0f;
        // Normal gravity on board before the stage comes, as on any other stage.
        PlaySceneController::SetGravity(spaceship::kNormalGravity);
        engine::Physics::SetGravity({0.0f, -spaceship::kNormalGravity, 0.0f});
        BossScript::SetBossStandable(true);
        Own({BossID::Robot});
    }
    void TearDown() override {
        GameModel::gameVolume = 1.0f;
        BossScript::SetBossStandable(true);
        PlaySceneController::SetGravity(spaceship::kNormalGravity);
        StageFixture::TearDown();
    }

    SpaceshipStageScript* SpawnShip(ScreenLayout layout = ScreenLayout::Wide) {
        stage_ = dynamic_cast<SpaceshipStageScript*>(Spawn(StageID::Spaceship, layout));
        return stage_.Get();
    }
    BossScript* SpawnBoss(BossID id = BossID::Robot) {
        return bossHandler_->SpawnBoss(id, stage_ ? stage_->bossSpawnPosition : engine::Vector3{0.0f, 0.0f, -0.5f});
    }
    /// The player owns exactly IDS.
    void Own(std::initializer_list<BossID> ids) {
        for (BossInfo* info : model_->catalogues.bossInfoList) {
            if (info == nullptr) continue;
            info->bossPurchaseState = std::find(ids.begin(), ids.end(), info->bossID) != ids.end() ? 1 : 0;
        }
    }
    SpaceshipHatchScript* Hatch() const { return stage_ ? stage_->GetComponentInChildren<SpaceshipHatchScript>() : nullptr; }
    SpaceshipMechScript* Mech() const { return stage_ ? stage_->GetComponentInChildren<SpaceshipMechScript>() : nullptr; }
    engine::Collider* ColliderOf(BossScript& boss, BodyPartType part) const {
        BodyPart* p = boss.Part(part);
        return p != nullptr ? p->GetComponent<engine::Collider>() : nullptr;
    }
    /// The boss's torso passes into the open hatch's trigger.
    void TorsoIn(BossScript& boss) {
        if (engine::Collider* torso = ColliderOf(boss, BodyPartType::Body)) Hatch()->OnTriggerEnter(*torso);
    }
    /// Moves the boss's whole rig by DELTA, every part keeping its place in it.
    static void Shift(BossScript& boss, const engine::Vector3& delta) {
        for (const auto& part : boss.bodyParts) {
            if (BodyPart* p = part.Get()) p->transform().SetPosition(p->transform().position() + delta);
        }
    }
    bool InBossList(const BossScript* boss) const {
        for (const auto& b : bossHandler_->bosses) {
            if (b.Get() == boss) return true;
        }
        return false;
    }

    engine::Ref<SpaceshipStageScript> stage_;
};

}  // namespace game::testing
