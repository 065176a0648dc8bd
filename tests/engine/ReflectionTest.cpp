/*
 * Exercises engine reflection through two components, WeaponBase and Cannon, which derives from
 * it. Their Reflect methods describe fields that the tests reach by name, first as metadata, then
 * as writes into a live component. Object::Instantiate is then run on a component of a prefab
 * tree, to show that field values carry over while references are redirected to the copied tree or
 * left alone. The last test shows the limit: a component type the registry doesn't know is left
 * out of the copy and logged as an error.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace reflecttest {

// The values have gaps on purpose of the checks below: member index 2 has value 9, so code that
// mixes up index and value fails.
#define REFLECT_TEST_WEAPON_MEMBERS(X) X(Sword, 0) X(Bow, 5) X(Cannon, 9)
BRAKKEL_ENUM(TestWeaponID, int, REFLECT_TEST_WEAPON_MEMBERS)

// A resource handle as the resources module declares one.
struct TestSpriteHandle {
    // The table below expects a field of this type to read as FieldKind::Resource, and its
    // resourceKind() to be the string given here.
    static constexpr bool isResourceHandle = true;
    static constexpr std::string_view resourceKind = "Sprite";
    std::string name;
};

// Holds the base half of the fields. Cannon doesn't list id and damage again, so finding them on
// Cannon's type proves that lookup climbs to the base.
class WeaponBase : public engine::Behaviour {
    BRAKKEL_COMPONENT(WeaponBase, engine::Behaviour)
public:
    TestWeaponID id = TestWeaponID::Sword;
    float damage[2] = {10, 15};
    static void Reflect(engine::TypeBuilder<WeaponBase>& type) {
        type.Field("id", &WeaponBase::id).Field("damage", &WeaponBase::damage);
    }
};

// Has a field for each value kind and array shape under test, plus references that point inside
// the copied tree, outside it and back at the component itself. The defaults differ from the
// values the tests write, so a copy that kept its defaults would be noticed.
class Cannon : public WeaponBase {
    BRAKKEL_COMPONENT(Cannon, WeaponBase)
public:
    bool armed = false;
    int shots = 3;
    double range = 1.5;
    std::string label = "cannon";
    engine::Vector3 muzzle{1, 2, 3};
    engine::Quaternion aim;
    engine::Color tint = engine::Color::red;
    std::vector<float> delays;
    std::array<int, 3> slots{1, 2, 3};
    engine::Ref<engine::GameObject> barrel;      // inside the tree
    engine::Ref<engine::GameObject> target;      // outside the tree
    engine::Ref<engine::Transform> fuse;         // a component inside the tree
    engine::Ref<Cannon> partner;                  // the same component
    std::vector<engine::Ref<engine::GameObject>> balls;
    TestSpriteHandle sprite;
    // Left out of Reflect, so it isn't found by name. It stays -1 until Awake runs, which makes it
    // a record of whether Awake ran and what shots held at that moment.
    int awakeShots = -1;
    void Awake() override { awakeShots = shots; }
    // Lists just the fields this class adds; those of WeaponBase come through the base named in
    // the macro.
    static void Reflect(engine::TypeBuilder<Cannon>& type) {
        type.Field("armed", &Cannon::armed)
            .Field("shots", &Cannon::shots)
            .Field("range", &Cannon::range)
            .Field("label", &Cannon::label)
            .Field("muzzle", &Cannon::muzzle)
            .Field("aim", &Cannon::aim)
            .Field("tint", &Cannon::tint)
            .Field("delays", &Cannon::delays)
            .Field("slots", &Cannon::slots)
            .Field("barrel", &Cannon::barrel)
            .Field("target", &Cannon::target)
            .Field("fuse", &Cannon::fuse)
            .Field("partner", &Cannon::partner)
            .Field("balls", &Cannon::balls)
            .Field("sprite", &Cannon::sprite);
    }
};

}  // namespace reflecttest

namespace {

using namespace engine;
using reflecttest::Cannon;
using reflecttest::TestWeaponID;
using reflecttest::WeaponBase;

TEST(Reflection, TypesAreFoundByNameWithFieldsOfEveryKindAndTheirBase) {
    // The lookup name is the bare class name, without the reflecttest namespace.
    const TypeInfo* type = TypeRegistry::Find("Cannon");
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->IsA(WeaponBase::StaticType()));
    EXPECT_TRUE(type->IsA(Behaviour::StaticType()));
    // IsA goes one way: a derived type is its base, but the base is not the derived type.
    EXPECT_FALSE(WeaponBase::StaticType().IsA(*type));
    ASSERT_TRUE(type->CanCreate());

    const std::vector<const FieldInfo*> fields = type->AllFields();
    ASSERT_GE(fields.size(), 2u);
    EXPECT_EQ(fields[0]->name(), "id") << "the base's fields come first";

    struct Expect {
        const char* name;
        FieldKind kind;
        FieldShape shape;
        std::size_t length;
    };
    // The length column is 1 for a single value, the element count for a fixed array, and 0 for a
    // list, whose length belongs to the instance and not to the type.
    const Expect table[] = {
        {"id", FieldKind::Enum, FieldShape::Single, 1},
        {"damage", FieldKind::Float, FieldShape::FixedArray, 2},
        {"armed", FieldKind::Bool, FieldShape::Single, 1},
        {"shots", FieldKind::Int, FieldShape::Single, 1},
        {"range", FieldKind::Double, FieldShape::Single, 1},
        {"label", FieldKind::String, FieldShape::Single, 1},
        {"muzzle", FieldKind::Vector3, FieldShape::Single, 1},
        {"aim", FieldKind::Quaternion, FieldShape::Single, 1},
        {"tint", FieldKind::Color, FieldShape::Single, 1},
        {"delays", FieldKind::Float, FieldShape::List, 0},
        {"slots", FieldKind::Int, FieldShape::FixedArray, 3},
        {"barrel", FieldKind::GameObjectRef, FieldShape::Single, 1},
        {"fuse", FieldKind::ComponentRef, FieldShape::Single, 1},
        {"balls", FieldKind::GameObjectRef, FieldShape::List, 0},
        {"sprite", FieldKind::Resource, FieldShape::Single, 1},
    };
    for (const Expect& e : table) {
        const FieldInfo* field = type->FindField(e.name);
        ASSERT_NE(field, nullptr) << e.name;
        EXPECT_EQ(field->kind(), e.kind) << e.name;
        EXPECT_EQ(field->shape(), e.shape) << e.name;
        EXPECT_EQ(field->fixedLength(), e.length) << e.name;
    }
    // A component reference also carries the type it accepts, which SetRef in the next test checks
    // against.
    EXPECT_EQ(type->FindField("fuse")->refType(), &Transform::StaticType());
    EXPECT_EQ(type->FindField("sprite")->resourceKind(), "Sprite");
    EXPECT_EQ(type->FindField("missing"), nullptr);
}

TEST(Reflection, ALoaderSetsFieldsByName) {
    Scene scene;
    GameObject& prefab = scene.CreatePrefab("Cannon");
    // The component is created from its TypeInfo alone, as a loader would that knows just the
    // name. The cast down holds because the type asked for is Cannon.
    auto* cannon = static_cast<Cannon*>(prefab.AddComponent(*TypeRegistry::Find("Cannon")));
    ASSERT_NE(cannon, nullptr);
    const TypeInfo& type = cannon->GetType();

    *type.FindField("shots")->As<int>(*cannon) = 7;
    EXPECT_EQ(type.FindField("shots")->As<float>(*cannon), nullptr) << "the element type is checked";
    *type.FindField("damage")->As<float>(*cannon, 1) = 99;
    EXPECT_EQ(type.FindField("damage")->As<float>(*cannon, 2), nullptr) << "out of range";
    // A fixed array refuses Resize even when asked for one element more; only the list below
    // accepts it.
    EXPECT_FALSE(type.FindField("damage")->Resize(*cannon, 3));
    const FieldInfo* delays = type.FindField("delays");
    // The list starts empty, so it must be resized before element 1 can be written. Element 0 is
    // then zero, giving {0, 0.5}.
    ASSERT_TRUE(delays->Resize(*cannon, 2));
    *delays->As<float>(*cannon, 1) = 0.5f;

    const FieldInfo* id = type.FindField("id");
    EXPECT_TRUE(id->SetEnumByName(*cannon, 0, "Bow"));
    // An unknown name is refused and the earlier value stays, so id is still Bow on the next line.
    EXPECT_FALSE(id->SetEnumByName(*cannon, 0, "Trebuchet"));
    EXPECT_EQ(cannon->id, TestWeaponID::Bow);
    EXPECT_EQ(id->GetEnumName(*cannon, 0), "Bow");
    ASSERT_EQ(id->enumMembers().size(), 3u);
    EXPECT_EQ(id->enumMembers()[2].value, 9);

    const FieldInfo* fuse = type.FindField("fuse");
    EXPECT_FALSE(fuse->SetRef(*cannon, 0, &prefab)) << "a GameObject is no Transform";
    EXPECT_TRUE(fuse->SetRef(*cannon, 0, &prefab.transform()));
    EXPECT_EQ(cannon->fuse.Get(), &prefab.transform());
    // Null is a valid value for a reference and clears it, unlike the object of the wrong type
    // above.
    EXPECT_TRUE(fuse->SetRef(*cannon, 0, nullptr));
    EXPECT_FALSE(cannon->fuse);

    EXPECT_EQ(cannon->shots, 7);
    EXPECT_EQ(cannon->damage[1], 99);
    EXPECT_EQ(cannon->delays, (std::vector<float>{0, 0.5f}));
    EXPECT_EQ(cannon->awakeShots, -1) << "a prefab is never awake";
}

// Builds the prefab tree Cannon > Barrel > Fuse, copies it through its component, then copies the
// copy.
TEST(Reflection, InstantiateCopiesFieldsAndRemapsReferencesInsideTheTree) {
    Scene scene;
    GameObject& outside = scene.CreateGameObject("Boss");
    GameObject& prefab = scene.CreatePrefab("Cannon");
    prefab.SetTag("Weapon");
    prefab.SetLayer(12);
    GameObject& barrel = scene.CreatePrefab("Barrel");
    barrel.transform().SetParent(&prefab.transform());
    barrel.transform().SetLocalPosition({0, 1, 0});
    barrel.SetActive(false);
    GameObject& fuse = scene.CreatePrefab("Fuse");
    fuse.transform().SetParent(&barrel.transform());

    auto* cannon = prefab.AddComponent<Cannon>();
    cannon->shots = 5;
    cannon->damage[0] = 1;
    cannon->label = "big";
    cannon->delays = {0.1f, 0.2f};
    cannon->slots = {7, 8, 9};
    cannon->barrel = barrel;
    cannon->target = outside;
    cannon->fuse = fuse.transform();
    cannon->partner = cannon;
    // Mixes a reference inside the tree with one outside, so each list element has to be remapped
    // by itself.
    cannon->balls = {Ref<GameObject>(fuse), Ref<GameObject>(outside)};
    cannon->sprite.name = "cannon_body";
    // The copy must come out disabled too, yet its Awake still runs, as awakeShots shows further
    // down.
    cannon->SetEnabled(false);
    EXPECT_EQ(GameObject::Find("Cannon"), nullptr) << "prefabs are not found";

    // Passing a component copies its whole object tree and returns the matching component of the
    // copy, with the given pose applied to the root.
    Cannon* copy = Object::Instantiate(cannon, Vector3{4, 0, 0}, Quaternion::Euler(0, 0, 90));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, cannon);
    GameObject& root = copy->gameObject();
    EXPECT_EQ(root.name(), "Cannon(Clone)");
    EXPECT_EQ(root.tag(), "Weapon");
    EXPECT_EQ(root.layer(), 12);
    EXPECT_FALSE(root.IsPrefab());
    // The prefab's own awakeShots is -1 and the default of shots is 3, so 5 can only come from
    // Awake running on the copy after its fields were filled.
    EXPECT_EQ(copy->awakeShots, 5) << "Awake saw the copied fields";
    EXPECT_FALSE(copy->enabled());
    EXPECT_EQ(copy->damage[0], 1);
    EXPECT_EQ(copy->label, "big");
    EXPECT_EQ(copy->delays, cannon->delays);
    EXPECT_EQ(copy->slots, cannon->slots);
    EXPECT_EQ(copy->sprite.name, "cannon_body");
    EXPECT_EQ(root.transform().position(), (Vector3{4, 0, 0}));

    Transform* copiedBarrel = root.transform().Find("Barrel");
    ASSERT_NE(copiedBarrel, nullptr);
    EXPECT_FALSE(copiedBarrel->gameObject().activeSelf());
    // Must be the copy's own barrel; pointing at the prefab's barrel would mean the reference was
    // copied without remapping.
    EXPECT_EQ(copy->barrel.Get(), &copiedBarrel->gameObject());
    EXPECT_EQ(copy->fuse.Get(), copiedBarrel->Find("Fuse"));
    EXPECT_EQ(copy->partner.Get(), copy);
    EXPECT_EQ(copy->target.Get(), &outside) << "references outside the tree are kept";
    ASSERT_EQ(copy->balls.size(), 2u);
    EXPECT_EQ(copy->balls[0].Get(), &copiedBarrel->Find("Fuse")->gameObject());
    EXPECT_EQ(copy->balls[1].Get(), &outside);
    // Barrel sits at local (0, 1, 0). The root's 90 degree turn about z makes that (-1, 0, 0), and
    // 4 - 1 = 3.
    EXPECT_NEAR(copiedBarrel->position().x, 3.0f, 1e-5f) << "children keep their local pose";

    // Copying a live object works the same way.
    GameObject* second = Object::Instantiate(&root);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->name(), "Cannon(Clone)(Clone)");
    EXPECT_EQ(second->GetComponent<Cannon>()->shots, 5);
    EXPECT_EQ(second->GetComponent<WeaponBase>()->damage[0], 1);
    // Boss is 1 and the two copied trees have 3 objects each: 1 + 3 + 3 = 7. The three prefab
    // objects are not counted.
    EXPECT_EQ(scene.ObjectCount(), 7u);
}

TEST(Reflection, UnregisteredComponentsAreReportedNotCopied) {
    Scene scene;
    // Has no BRAKKEL_COMPONENT line, so the registry can't create it by type.
    // AddComponent<Local>() still works, because the template names the class directly.
    struct Local : Behaviour {};
    GameObject& original = scene.CreateGameObject("Thing");
    original.AddComponent<Local>();
    // Has to exist before Instantiate runs, or the error would not be captured.
    LogCapture log;
    GameObject* copy = Object::Instantiate(&original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Local>(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "not registered"), 1);
    // The cast picks the GameObject overload, since a bare nullptr doesn't say which one is meant.
    // Copying null gives null.
    EXPECT_EQ(Object::Instantiate(static_cast<const GameObject*>(nullptr)), nullptr);
}

}  // namespace
