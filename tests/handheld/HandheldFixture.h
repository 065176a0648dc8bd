#pragma once
// A play scene with a two-part boss and helpers that make a held tool in code, hand it contacts
// and grab or release it.
#include <cmath>

#include "engine/physics/Collision.h"
#include "tests/play/PlayFixture.h"

namespace game::testing {

class HandheldFixture : public PlayFixture {
protected:
    template <typename W>
    W& Tool(const char* name, float x = 1.0f, float y = 0.6f) {
        engine::GameObject& go = MakeBox(name, x, y);
        go.AddComponent<engine::Rigidbody>()->useGravity = false;
        auto* weapon = go.AddComponent<W>();
        weapon->damage = {10.0f, 10.0f};
        weapon->lifetime = 0.0f;
        return *weapon;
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
