#pragma once
// The held-tool scene with tweens running (gloves, cymbals, boomerangs and blades move by
// tweens), the screen flash on the play scene, and helpers for objectives and weapon prefabs.
#include <memory>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenSystem.h"
#include "game/play/WhiteLightScript.h"
#include "game/state/ObjectiveInfo.h"
#include "tests/handheld/HandheldFixture.h"

namespace game::testing {

class ThrownHandheldFixture : public HandheldFixture {
protected:
    void SetUp() override {
        HandheldFixture::SetUp();
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());
        engine::GameObject& flash = scene_->CreateGameObject("WhiteLight");
        flash.AddComponent<engine::SpriteRenderer>();
        light_ = flash.AddComponent<WhiteLightScript>();
        play_scene_->whiteLightController = light_;
        model_->playerInfo().level = 100;  // objectives complete at any level
        model_->serverVars().goreEnabled = true;
    }
    void TearDown() override {
        engine::PathTween::StopAll();
        HandheldFixture::TearDown();
    }
    ObjectiveState& Objective(int id) {
        ObjectiveInfo* info = model_->catalogues.FindObjectiveInfo(id);
        if (info == nullptr) {
            ADD_FAILURE() << "no objective " << id;
            return spareState_;
        }
        return info->objectiveState;
    }
    /// A dormant prefab named NAME with a kinematic body, a trigger box and a W on it.
    template <typename W>
    W& TriggerPrefab(const char* name, WeaponID id, float damage = 5.0f) {
        engine::GameObject& prefab = scene_->CreatePrefab(name);
        prefab.AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* box = prefab.AddComponent<engine::BoxCollider>();
        box->size = {0.1f, 0.1f, 0.2f};
        box->isTrigger = true;
        auto* weapon = prefab.AddComponent<W>();
        weapon->damage = {damage, damage};
        weapon->weaponID = id;
        return *weapon;
    }
    /// A kinematic left hand that the boss knows as its own (so it can be cut off).
    BodyPart* OwnHand(BossScript& boss) {
        BodyPart* hand = StillPart(boss, "LeftHand", BodyPartType::LeftHand, {-0.3f, 0.0f, -0.5f});
        boss.leftHand = hand;
        return hand;
    }
    /// Whether the boss was asked to cut a limb since the flag was last cleared.
    static bool SeverAsked(BossScript& boss) {
        const bool asked = boss.hasSeveredLimb;
        boss.hasSeveredLimb = false;
        return asked;
    }
    WhiteLightScript* light_ = nullptr;
    ObjectiveState spareState_ = ObjectiveState::Locked;
};

}  // namespace game::testing
