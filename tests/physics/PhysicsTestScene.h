/*
 * Gives each physics test its own scene, builders for bodies and colliders in it, and a component
 * that logs callbacks. Setup and teardown both reset the world's settings, because the world is a
 * single shared instance and a test's changes to it would otherwise reach the next one. Step runs
 * the frames and then advances the counter that recorders read, so a test that ran frames on the
 * scene directly would get wrong step numbers in its records. References handed out by the
 * builders must not be used after teardown closes the scene.
 */
#pragma once
// A scene with the physics system, stepped one fixed step (0.02 s) per frame, and a component
// that records every physics callback it hears.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::testing {

// In seconds, so Step(50) simulates one second.
inline constexpr float kStep = 0.02f;

struct CallbackRecord {
    std::string kind;   // "CollisionEnter", "TriggerStay", "JointBreak", ...
    // A JointBreak record keeps the force as text here instead, and a collision without a game
    // object gives "?".
    std::string other;  // the other object's name
    // Counts the frames finished before the callback, so one heard during the first frame has step
    // 0.
    int step = 0;
    // Filled by the collision callbacks; trigger and joint records leave it default constructed.
    Collision collision;
};

class Recorder : public Behaviour {
public:
    std::vector<CallbackRecord> records;
    // Points at the fixture's counter, which lives on after teardown has released the scene. Left
    // null, every record gets step 0.
    int* stepCounter = nullptr;

    int Count(const std::string& kind) const {
        int n = 0;
        for (const auto& r : records) n += r.kind == kind ? 1 : 0;
        return n;
    }
    // The pointer leads into the vector, so a later callback may invalidate it: read it before
    // stepping again. It is null when nothing of that kind was heard.
    const CallbackRecord* First(const std::string& kind) const {
        for (const auto& r : records) {
            if (r.kind == kind) return &r;
        }
        return nullptr;
    }

    void OnCollisionEnter(const Collision& c) override { Add("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Add("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Add("CollisionExit", c); }
    void OnTriggerEnter(Collider& other) override { AddTrigger("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { AddTrigger("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { AddTrigger("TriggerExit", other); }
    void OnJointBreak(float force) override { records.push_back({"JointBreak", std::to_string(force), Now(), {}}); }

private:
    int Now() const { return stepCounter != nullptr ? *stepCounter : 0; }
    void Add(const char* kind, const Collision& c) {
        records.push_back({kind, c.gameObject ? c.gameObject->name() : std::string("?"), Now(), c});
    }
    void AddTrigger(const char* kind, Collider& other) { records.push_back({kind, other.gameObject().name(), Now(), {}}); }
};

class PhysicsScene : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = std::make_unique<Scene>();
        PhysicsWorld::Instance().ResetSettings();
        // Set after the reset, so this value holds whatever gravity the reset leaves.
        Physics::SetGravity({0.0f, -9.81f, 0.0f});
        scene_->AddSystem(std::make_unique<PhysicsSystem>());
    }
    void TearDown() override {
        scene_->Close();
        scene_.reset();
        PhysicsWorld::Instance().ResetSettings();
    }

    /// Runs frames of one fixed step each.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            scene_->RunFrame(kStep);
            ++steps_;
        }
    }

    // Tests can still write Object::Destroy for the engine class, because name lookup before ::
    // ignores functions such as this one.
    GameObject& Object(const std::string& name, const Vector3& position = {}) {
        GameObject& go = scene_->CreateGameObject(name);
        go.transform().SetPosition(position);
        return go;
    }
    /// A dynamic body with a box collider of the given size.
    Rigidbody& BoxBody(const std::string& name, const Vector3& position, const Vector3& size = {0.2f, 0.2f, 0.2f}) {
        GameObject& go = Object(name, position);
        go.AddComponent<BoxCollider>()->size = size;
        return *go.AddComponent<Rigidbody>();
    }
    Rigidbody& SphereBody(const std::string& name, const Vector3& position, float radius = 0.1f) {
        GameObject& go = Object(name, position);
        go.AddComponent<SphereCollider>()->radius = radius;
        return *go.AddComponent<Rigidbody>();
    }
    /// A static box (no body).
    BoxCollider& StaticBox(const std::string& name, const Vector3& position, const Vector3& size) {
        GameObject& go = Object(name, position);
        BoxCollider* box = go.AddComponent<BoxCollider>();
        box->size = size;
        return *box;
    }
    Recorder& Record(GameObject& go) {
        Recorder* r = go.AddComponent<Recorder>();
        r->stepCounter = &steps_;
        return *r;
    }

    std::unique_ptr<Scene> scene_;
    int steps_ = 0;
};

}  // namespace engine::testing
