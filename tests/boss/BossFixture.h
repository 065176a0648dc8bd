#pragma once
// A headless scene with physics (one 0.02 s fixed step per frame), a game model over a fresh
// save folder (the boss's profile, tuning and rewards), a bare play scene when a test asks for
// one, and a hand-built rag doll: six parts with bodies and colliders, five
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
#include "game/boss/BossHandler.h"
#include "game/boss/BossScript.h"
#include "game/boss/BossWizardScript.h"
#include "game/state/BossTextID.h"
#include "game/state/GameModel.h"
#include "game/state/Language.h"
#include "tests/common/BarePlayScene.h"
#include "tests/play/GameFolders.h"
#include "game/state/GameModel.h"
#include "game/toolkit/effects/SM_rotateThis.h"
#include "game/toolkit/effects/destroyThisTimed.h"
#include "game/toolkit/effects/rampDownParticle.h"

namespace game::testing {

inline constexpr float kStep = 0.02f;

class BossScene : public ::testing::Test {
protected:
    void SetUp() override {
        folders_ = std::make_unique<GameFolders>("boss_scene", 7);
        engine::Log::SetPrintEnabled(std::getenv("BOSS_TEST_LOG") != nullptr);
        scene_ = std::make_unique<engine::Scene>();
        engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
        scene_->AddSystem(std::make_unique<engine::PhysicsSystem>());
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());
        model_ = GameModel::CreateInScene().Get();
        Step();  // the model's start, before any play scene is there to take the saved choices
        model_->serverVars().dramaticKillChance = 0.0f;  // plain knock-outs unless a test wants one
        model_->serverVars().partDropChance = -1.0f;     // knock-outs drop no weapon parts
        model_->SetCoinEarnRate(1.0f);                  // weapon coins pay as they are
        model_->playerInfo().isLowHealingRate = false;  // full damage and healing unless a test says
        coinsAtStart_ = model_->playerInfo().coins;
        model_->catalogues.bossTextDict.clear();
        model_->catalogues.LoadAllBossText(LabelledBossLines(), true);
        engine::Random::InitState(7);
        BossScript::canStandUp = true;
        BossScript::bonusSequenceBuilt = false;
        engine::Audio::SetBackend(nullptr);  // a fresh recording backend
        GameModel::language = Language::English;
        GameModel::bossTalkBubbleIsOn = true;
    }
    void TearDown() override {
        scene_->Close();
        scene_.reset();
        GameModel::instance = nullptr;
        folders_.reset();
    }

    /// Boss lines that name their group and language ("<group>#<language>"), so a test sees
    /// which group was asked for in which language.
    static std::string LabelledBossLines() {
        std::string table = "bossTextID,note,ratedR";
        for (const auto& language : engine::EnumMembers<Language>()) table += "," + std::string(language.name);
        table += "\n";
        for (const auto& group : engine::EnumMembers<BossTextID>()) {
            const std::string name(group.name);
            table += name + ",,";
            for (const auto& language : engine::EnumMembers<Language>()) {
                table += "," + name + "#" + std::to_string(engine::ToInt(language.value));
            }
            table += "\n";
        }
        return table;
    }

    /// The play scene the boss reaches for drops, resets and replacements.
    PlayScene& AddPlayScene() {
        play_ = &AddBarePlayScene(*scene_);
        return *play_;
    }
    /// Coin pickups the boss dropped once the drop has run its course (slow motion included).
    int CoinsDropped() {
        StepSeconds(10.0f);
        return PickupsOnGround();
    }
    /// Coins the boss's weapon hits paid.
    float CoinsPaid() const { return model_->playerInfo().coins - coinsAtStart_; }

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

    /// The classroom stage (its floor; a plain floor when the prefab is missing) and a roster.
    BossHandler* AddClassroomAndRoster() {
        if (engine::GameObject* stage = engine::Resources::LoadPrefab("prefabs/stages/Stage_Classroom")) {
            engine::Object::Instantiate(stage);
        } else {
            AddFloor();
        }
        return scene_->CreateGameObject("PlayScene").AddComponent<BossHandler>();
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

    std::unique_ptr<GameFolders> folders_;
    std::unique_ptr<engine::Scene> scene_;
    GameModel* model_ = nullptr;
    PlayScene* play_ = nullptr;
    float coinsAtStart_ = 0.0f;
    BossScript* boss_ = nullptr;
};

}  // namespace game::testing
