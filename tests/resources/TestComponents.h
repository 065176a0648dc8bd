/*
 * Defines two reflected components whose fields cover numbers, text, arrays, an enumeration,
 * object references and a resource reference. Each lists its fields in a static Reflect, which
 * pairs a name with a member pointer. TestRig also refers to TestLimb, singly and in a list, so
 * links between components can be exercised.
 */
#pragma once
// Small components with one field of every kind, for the prefab tests.

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/EnumInfo.h"
#include "engine/base/Vector3.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "engine/resources/TextAsset.h"

namespace prefab_test {

// Each X entry pairs a name with its number, so Head is 0, Body 1 and LeftHand 2.
#define PREFAB_TEST_PARTS(X) X(Head, 0) X(Body, 1) X(LeftHand, 2)
BRAKKEL_ENUM(TestPart, int, PREFAB_TEST_PARTS)

class TestLimb : public engine::Component {
    BRAKKEL_COMPONENT(TestLimb, engine::Component)
public:
    // Body is 1, so this default differs from a zeroed enumeration, unlike TestRig::part, whose
    // default Head is 0.
    TestPart part = TestPart::Body;
    float mass = 1.5f;
    static void Reflect(engine::TypeBuilder<TestLimb>& type) { type.Field("part", &TestLimb::part).Field("mass", &TestLimb::mass); }
};

class TestRig : public engine::Component {
    BRAKKEL_COMPONENT(TestRig, engine::Component)
public:
    int hits = 3;
    float speed = 2.0f;
    double interval = 0.2;
    bool armoured = false;
    std::string label = "rig";
    // The length is part of this member's type, whereas levels below can grow or shrink.
    float damage[2] = {10.0f, 15.0f};
    std::vector<int> levels{1, 2};
    engine::Vector3 offset{0.0f, 0.0f, -0.5f};
    engine::Color tint = engine::Color::white;
    TestPart part = TestPart::Head;
    engine::Ref<engine::GameObject> anchor;
    engine::Ref<TestLimb> limb;
    std::vector<engine::Ref<TestLimb>> limbs;
    // Has the same C++ type as anchor; nothing in the declaration separates a prefab from a scene
    // object.
    engine::Ref<engine::GameObject> woundPrefab;
    engine::ResourceRef<engine::TextAsset> notes;

    // A member left out of this chain is not registered, so a new field needs both its declaration
    // and an entry here.
    static void Reflect(engine::TypeBuilder<TestRig>& type) {
        type.Field("hits", &TestRig::hits)
            .Field("speed", &TestRig::speed)
            .Field("interval", &TestRig::interval)
            .Field("armoured", &TestRig::armoured)
            .Field("label", &TestRig::label)
            .Field("damage", &TestRig::damage)
            .Field("levels", &TestRig::levels)
            .Field("offset", &TestRig::offset)
            .Field("tint", &TestRig::tint)
            .Field("part", &TestRig::part)
            .Field("anchor", &TestRig::anchor)
            .Field("limb", &TestRig::limb)
            .Field("limbs", &TestRig::limbs)
            .Field("woundPrefab", &TestRig::woundPrefab)
            .Field("notes", &TestRig::notes);
    }
};

}  // namespace prefab_test
