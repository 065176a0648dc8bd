#pragma once
// A headless scene with physics (one 0.02 s fixed step per frame), recording stand-ins for the
// boss's neighbours, and a hand-built rag doll: six parts with bodies and colliders, five
// anchors under the body held by fixed joints, every limb held to its anchor. Including the
// component headers here registers the types the boss prefab names.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/WoundScript.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BodyPartHead.h"
#include "game/boss/BossScript.h"
#include "game/boss/BossServices.h"
#include "game/boss/NotBuiltYet.h"
#include "game/state/GameModel.h"
#include "game/toolkit/effects/SM_rotateThis.h"
#include "game/toolkit/effects/destroyThisTimed.h"
#include "game/toolkit/effects/rampDownParticle.h"

namespace game::testing {

inline constexpr float kStep = 0.02f;

/// Records what the boss asks of its neighbours; answers are set by the test.
class FakeServices : public BossServices {
public:
    Tuning settings;
    int level = 1;
    bool lowHealing = false;
    int dieCount = 0;
    float coinsViaWeapon = 0.0f;
    std::vector<float> coinDrops;
    int xp = 0;
    int resetsFromFar = 0;
    std::vector<BossID> switches;
    std::optional<int> hudCounter;
    std::vector<int> completed;
    int objectiveState = 0;
    bool covered = false;

    const Tuning& tuning() const override { return settings; }
    int PlayerLevel() const override { return level; }
    bool IsLowHealingRate() const override { return lowHealing; }
    int BossDieCount(BossID) const override { return dieCount; }
    void AddCoinsViaWeapon(float coins) override { coinsViaWeapon += coins; }
    void DropCoinsOnGround(float amount) override { coinDrops.push_back(amount); }
    void AddXP(int amount) override { xp += amount; }
    void ResetBossFromBeingTooFar() override { ++resetsFromFar; }
    void SwitchBoss(BossID id, const engine::Vector3&) override { switches.push_back(id); }
    std::optional<int> HudKillCounter() const override { return hudCounter; }
    int ObjectiveState(int) const override { return objectiveState; }
    void CompleteObjective(int objective) override { completed.push_back(objective); }
    bool IsPlaySceneCovered() const override { return covered; }
    /// "<group name>#<language>": which line group was asked for, in which language.
    std::string RandomBossText(BossTextID group) const override;
};

inline std::string FakeServices::RandomBossText(BossTextID group) const {
    return std::string(engine::EnumName(group)) + "#" + std::to_string(static_cast<int>(GameModel::language));
}

class BossScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetPrintEnabled(std::getenv("BOSS_TEST_LOG") != nullptr);
        engine::Random::InitState(7);
        engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});
        scene_ = std::make_unique<engine::Scene>();
        engine::PhysicsWorld::Instance().ResetSettings();
        engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
        scene_->AddSystem(std::make_unique<engine::PhysicsSystem>());
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());
        BossServices::SetCurrent(&services_);
        BossScript::canStandUp = true;
        BossScript::bonusSequenceBuilt = false;
        services_.settings.dramaticKillChance = 0.0f;  // plain knock-outs unless a test wants one
        engine::Audio::SetBackend(nullptr);  // a fresh recording backend
        GameModel::language = Language::English;
        GameModel::bossTalkBubbleIsOn = true;
    }
    void TearDown() override {
        scene_->Close();
        scene_.reset();
        engine::PhysicsWorld::Instance().ResetSettings();
        BossServices::SetCurrent(nullptr);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene_->RunFrame(kStep);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kStep + 0.5f)); }

    /// A floor whose top is at y = -0.7 (the classroom's).
    void AddFloor() {
        engine::GameObject& floor = scene_->CreateGameObject("Floor");
        floor.transform().SetPosition({0.0f, -0.85f, 0.0f});
        floor.AddComponent<engine::BoxCollider>()->size = {8.0f, 0.3f, 4.0f};
    }

    BodyPart* MakePart(engine::GameObject& root, BossScript& boss, const char* name, BodyPartType type,
                       const engine::Vector3& local, float mass) {
        engine::GameObject& go = scene_->CreateGameObject(name);
        go.SetTag("BossPart");
        go.transform().SetParent(&root.transform(), false);
        go.transform().SetLocalPosition(local);
        auto* rb = go.AddComponent<engine::Rigidbody>();
        rb->mass = mass;
        rb->drag = 1.0f;
        rb->angularDrag = 3.0f;
        rb->constraints = static_cast<engine::RigidbodyConstraints>(56);
        go.AddComponent<engine::SphereCollider>()->radius = type == BodyPartType::Body ? 0.15f : 0.05f;
        BodyPart* part = type == BodyPartType::Head ? go.AddComponent<BodyPartHead>() : go.AddComponent<BodyPart>();
        part->boss = &boss;
        part->bodyPartType = type;
        return part;
    }

    /// Joins limb to a new anchor under the body at the limb's joint point.
    void Join(BodyPart& limb, BodyPart& bodyPart, const char* anchorName, const engine::Vector3& jointLocal, float limit) {
        engine::GameObject& anchor = scene_->CreateGameObject(anchorName);
        anchor.transform().SetParent(&bodyPart.transform(), false);
        anchor.transform().SetPosition(limb.transform().position() + jointLocal);
        auto* arb = anchor.AddComponent<engine::Rigidbody>();
        arb->mass = 0.05f;
        arb->constraints = static_cast<engine::RigidbodyConstraints>(56);
        anchor.AddComponent<engine::FixedJoint>()->connectedBody = bodyPart.GetComponent<engine::Rigidbody>();
        auto* joint = limb.gameObject().AddComponent<engine::ConfigurableJoint>();
        joint->connectedBody = arb;
        joint->anchor = jointLocal;
        using M = engine::ConfigurableJointMotion;
        joint->xMotion = joint->yMotion = joint->zMotion = M::Locked;
        joint->angularXMotion = joint->angularYMotion = M::Locked;
        joint->angularZMotion = M::Limited;
        joint->SetAngularZLimit({limit, 0, 0, 0});
        boss_->jointObjects.emplace_back(&anchor);
    }

    /// The rag doll at position, initialised with hp.
    BossScript& MakeBoss(float hp = 200.0f, const engine::Vector3& position = {0.0f, 0.0f, -0.5f}) {
        engine::GameObject& root = scene_->CreateGameObject("Boss");
        root.transform().SetPosition(position);
        boss_ = root.AddComponent<BossScript>();
        BossScript& b = *boss_;
        b.body = MakePart(root, b, "Body", BodyPartType::Body, {0, 0, 0}, 3.0f);
        b.head = MakePart(root, b, "Head", BodyPartType::Head, {0, 0.335f, 0}, 1.0f);
        b.leftHand = MakePart(root, b, "LeftHand", BodyPartType::LeftHand, {-0.215f, 0.03f, 0}, 0.3f);
        b.rightHand = MakePart(root, b, "RightHand", BodyPartType::RightHand, {0.215f, 0.03f, 0}, 0.3f);
        b.leftFoot = MakePart(root, b, "LeftFoot", BodyPartType::LeftFoot, {-0.08f, -0.27f, 0}, 0.5f);
        b.rightFoot = MakePart(root, b, "RightFoot", BodyPartType::RightFoot, {0.08f, -0.27f, 0}, 0.5f);
        Join(*b.head, *b.body, "HeadAnchor", {0, -0.13f, 0}, 30.0f);
        Join(*b.leftHand, *b.body, "LeftHandAnchor", {0.045f, 0.04f, 0}, 40.0f);
        Join(*b.rightHand, *b.body, "RightHandAnchor", {-0.045f, 0.04f, 0}, 40.0f);
        Join(*b.leftFoot, *b.body, "LeftFootAnchor", {0, 0.05f, 0}, 25.0f);
        Join(*b.rightFoot, *b.body, "RightFootAnchor", {0, 0.05f, 0}, 25.0f);
        b.InitScriptWithHP(hp);
        return b;
    }

    static engine::Rigidbody& BodyOf(const engine::Ref<BodyPart>& part) {
        return *part->GetComponent<engine::Rigidbody>();
    }

    std::unique_ptr<engine::Scene> scene_;
    FakeServices services_;
    BossScript* boss_ = nullptr;
};

}  // namespace game::testing
