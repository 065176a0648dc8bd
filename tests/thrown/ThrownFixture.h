#pragma once
// A play scene for the thrown objects: loads their own prefabs, and builds contacts in code.
#include <cmath>
#include <functional>
#include <string>

#include "engine/physics/Collision.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "game/toolkit/OrloConst.h"
#include "tests/play/PlayFixture.h"

namespace game::testing {

class ThrownFixture : public PlayFixture {
public:
    void SetUp() override {
        PlayFixture::SetUp();
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());  // melts and glides
    }
    void Wait(float seconds) { StepSeconds(seconds); }
    engine::GameObject& NewObject(const char* name) { return scene_->CreateGameObject(name); }

    /// The game's own prefab NAME (under prefabs/weapons/thrown/), made and started at POINT.
    template <class T>
    T& Spawn(const std::string& name, const engine::Vector3& point = {0.0f, 1.0f, -0.54f}, int level = 0) {
        engine::GameObject* prefab = engine::Resources::LoadPrefab("prefabs/weapons/thrown/" + name);
        EXPECT_NE(prefab, nullptr) << name;
        engine::GameObject* made = engine::Object::Instantiate(prefab, point, engine::Quaternion::identity);
        auto* script = made->GetComponent<T>();
        EXPECT_NE(script, nullptr) << name;
        script->InitWeaponScript(point, level);
        Step();
        return *script;
    }
    /// A contact on OTHER at a squared relative speed of SQR_SPEED, touching at OTHER's position.
    static engine::Collision Hit(engine::GameObject& other, float sqrSpeed, const engine::Vector3& normal = {1, 0, 0}) {
        engine::Collision hit;
        hit.gameObject = &other;
        hit.transform = &other.transform();
        hit.relativeVelocity = {std::sqrt(sqrSpeed), 0.0f, 0.0f};
        engine::ContactPoint point;
        point.point = other.transform().position();
        point.normal = normal;
        hit.contacts.push_back(point);
        return hit;
    }
    /// A wall (wall-tagged box) at a point.
    engine::GameObject& Wall(float x, float y) {
        engine::GameObject& wall = MakeBox("Wall", x, y);
        wall.SetTag(std::string(OrloConst::wallTag));
        return wall;
    }
    /// A frame too short for a fixed step: the destroy flush without physics, as when a contact
    /// of a real step marked objects to go before the next step.
    void FlushFrame() { scene_->RunFrame(0.001); }
    /// How much BODY's vertical speed changes over one frame after ACT, less its change over a
    /// frame left alone (the boss's own balance pushes it too).
    float ExtraRise(engine::Rigidbody& body, const std::function<void()>& act) {
        const float v0 = body.velocity().y;
        scene_->RunFrame(kStep);
        const float drift = body.velocity().y - v0;
        act();
        const float v1 = body.velocity().y;
        scene_->RunFrame(kStep);
        return body.velocity().y - v1 - drift;
    }
    void ShowObjective(int id) {
        model_->playerInfo().level = OrloConst::objectivesUnlockLevel;
        model_->objectives.ShowObjective(static_cast<ObjectiveID>(id));
    }
    std::optional<ObjectiveState> ObjectiveStateOf(int id) const {
        return model_->objectives.GetObjectiveState(static_cast<ObjectiveID>(id));
    }
};

}  // namespace game::testing
