#pragma once
// A play scene with a two-part boss and helpers that make a held tool in code, hand it contacts
// and grab or release it.
#include <cmath>

#include "engine/physics/Collision.h"
#include "tests/play/PlayFixture.h"

namespace game::testing {

class HandheldFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // Let the game finish loading (it resets the boss once it has) before a test makes its own.
        StepSeconds(0.5f);
    }
    /// A boss whose parts stay where they are (they float free in this scene, and the hit pushes
    /// would fling them out of the room, which makes the game replace the boss).
    BossScript& StillBoss(float hp = 200.0f) {
        BossScript& boss = MakeBoss(hp);
        for (auto* body : boss.GetComponentsInChildren<engine::Rigidbody>()) body->isKinematic = true;
        return boss;
    }
    BodyPart* StillPart(BossScript& boss, const char* name, BodyPartType type, const engine::Vector3& at) {
        BodyPart* part = MakePart(boss.gameObject(), boss, name, type, at);
        part->GetComponent<engine::Rigidbody>()->isKinematic = true;
        return part;
    }

    template <typename W>
    W& Tool(const char* name, float x = 1.0f, float y = 0.6f) {
        engine::GameObject& go = MakeBox(name, x, y);
        go.AddComponent<engine::Rigidbody>()->useGravity = false;
        auto* weapon = go.AddComponent<W>();
        weapon->damage = {10.0f, 10.0f};
        weapon->lifetime = 0.0f;
        return *weapon;
    }
    /// An empty child of PARENT at a local point.
    engine::GameObject& Child(engine::GameObject& parent, const char* name, const engine::Vector3& local = {}) {
        engine::GameObject& go = scene_->CreateGameObject(name);
        go.transform().SetParent(&parent.transform(), false);
        go.transform().SetLocalPosition(local);
        return go;
    }
    /// Gives the weapon's body a squared speed along x.
    static void SetSpeed(WeaponScript& weapon, float sqrSpeed) {
        weapon.GetComponent<engine::Rigidbody>()->SetVelocity({std::sqrt(sqrSpeed), 0.0f, 0.0f});
    }
    static engine::Collision Touch(engine::GameObject& other, const engine::Vector3& relative = {}) {
        engine::Collision contact;
        contact.gameObject = &other;
        contact.collider = other.GetComponent<engine::Collider>();
        contact.relativeVelocity = relative;
        engine::ContactPoint point;
        point.otherCollider = contact.collider;
        contact.contacts.push_back(point);
        return contact;
    }
};

}  // namespace game::testing
