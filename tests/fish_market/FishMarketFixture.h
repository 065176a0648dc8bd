#pragma once
// The fish market spawned from its prefab in a headless play scene, with a small boss that has
// hands (four free parts without gravity, so they stay where a test puts them) and helpers for the
// stall's goods and the thrown items.
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "game/play/StageObjectScript.h"
#include "game/stages/fishmarket/FishMarketItemScript.h"
#include "game/stages/fishmarket/FishMarketNames.h"
#include "game/stages/fishmarket/FishMarketStageScript.h"
#include "game/stages/fishmarket/FishMarketThrowingScript.h"
#include "tests/stages/StageFixture.h"

namespace game::testing {

class FishMarketFixture : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());
        model_->playerInfo().level = 10;
        fishmarket::tally = {};
        boss_ = &MakeHandedBoss();
        stage_ = dynamic_cast<FishMarketStageScript*>(Spawn(StageID::FishMarket));
        ASSERT_TRUE(stage_);
    }

    /// A boss of four parts: head over body, a hand each side of the body, clear of it.
    BossScript& MakeHandedBoss(const engine::Vector3& at = {-0.4f, -0.35f, -0.5f}) {
        BossScript& boss = MakeBoss();
        boss.idleTime = boss.idleTimer = 1e6f;  // no idle jumps: the tests' boss stands still
        engine::GameObject& root = boss.gameObject();
        boss.body->transform().SetPosition(at);
        boss.head->transform().SetPosition(at + engine::Vector3{0.0f, 0.35f, 0.0f});
        boss.leftHand = MakePart(root, boss, "LeftHand", BodyPartType::LeftHand, at + engine::Vector3{-0.3f, 0.0f, 0.0f});
        boss.rightHand = MakePart(root, boss, "RightHand", BodyPartType::RightHand, at + engine::Vector3{0.3f, 0.0f, 0.0f});
        // Kinematic parts stay where a test puts them: nothing here pushes them about (the stand-up
        // help, with no gravity, would carry a free boss off and have him reset).
        for (BodyPart* part : {boss.body.Get(), boss.head.Get(), boss.leftHand.Get(), boss.rightHand.Get()}) {
            part->GetComponent<engine::Rigidbody>()->isKinematic = true;
        }
        return boss;
    }
    FishMarketItemScript* Item(int index) const {
        return stage_ && index < static_cast<int>(stage_->items.size()) && stage_->items[index]
                   ? stage_->items[index]->GetComponent<FishMarketItemScript>()
                   : nullptr;
    }
    /// Every good on the stall ready (READY) or cooling down.
    void SetAllReady(bool ready) const {
        for (int i = 0; i < static_cast<int>(stage_->items.size()); ++i) Item(i)->isReady = ready;
    }
    /// Places good INDEX at the world point AT.
    void PlaceItem(int index, const engine::Vector3& at) const {
        stage_->items[index]->transform().SetParent(nullptr);  // world and local alike: exact ties
        stage_->items[index]->transform().SetPosition(at);
    }
    /// Parks every good far from the boss except those a test places again.
    void ParkItems() const {
        for (int i = 0; i < static_cast<int>(stage_->items.size()); ++i) PlaceItem(i, {30.0f + i, 30.0f, 0.0f});
    }
    /// The attack clock restarted with a fixed delay.
    void RestartClock(float delay) {
        stage_->attackDelayMin = stage_->attackDelayMax = delay;
        stage_->StopCoroutine("startBossAttack");
        stage_->StartCoroutine("startBossAttack");
    }
    /// A thrown item made from the fish's prefab at AT, not held by anyone.
    FishMarketThrowingScript& Thrown(const engine::Vector3& at = {0.0f, 0.0f, -1.0f}) {
        engine::GameObject* prefab = engine::Resources::LoadPrefab("prefabs/stages/fishmarket/ThrownFish");
        engine::GameObject* made = engine::Object::Instantiate(prefab, at, engine::Quaternion::identity);
        return *made->GetComponent<FishMarketThrowingScript>();
    }
    /// Thrown items held in a hand of the boss.
    std::vector<FishMarketThrowingScript*> HeldIn(const BodyPart& hand) const {
        std::vector<FishMarketThrowingScript*> out;
        for (engine::Transform* child : hand.transform().children()) {
            if (auto* thrown = child->gameObject().GetComponent<FishMarketThrowingScript>()) out.push_back(thrown);
        }
        return out;
    }
    static void Tap(StageObjectScript& prop) {
        const engine::Vector3 at = prop.transform().position();
        prop.TouchAction(&prop.gameObject(), at, at, TouchType::Began);
        prop.TouchAction(&prop.gameObject(), at, at, TouchType::Ended);
    }

    BossScript* boss_ = nullptr;
    engine::Ref<FishMarketStageScript> stage_;
};

}  // namespace game::testing
