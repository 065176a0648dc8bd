/*
 * Checks how components and objects are found by type, name, path, tag and handle. A small tree
 * with an inactive Head is built for each test, which then searches from different objects and
 * compares pointers or result counts. Inactive objects are left out unless a component search is
 * passed true, and a destroyed object can still be found until a frame flushes it.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace {

using namespace engine;

struct Part : Behaviour {};
struct Head : Part {};
// Derives from Component directly, so it is unrelated to Part and casting a Head handle to it must
// give none.
struct Sprite : Component {};

class Lookup : public ::testing::Test {
protected:
    // Boss
    //   Body (Part)
    //     Head (Head, Sprite)   inactive
    //   Arm (Part, Sprite)
    void SetUp() override {
        boss = &scene.CreateGameObject("Boss");
        boss->SetTag("Boss");
        // Body is attached before Arm. The depth-first search relies on this order to reach the
        // Sprite on Head before the one on Arm.
        body = &scene.CreateGameObject("Body");
        body->transform().SetParent(&boss->transform());
        body->AddComponent<Part>();
        head = &scene.CreateGameObject("Head");
        head->transform().SetParent(&body->transform());
        headPart = head->AddComponent<Head>();
        head->AddComponent<Sprite>();
        head->SetActive(false);
        arm = &scene.CreateGameObject("Arm");
        arm->transform().SetParent(&boss->transform());
        arm->AddComponent<Part>();
        arm->AddComponent<Sprite>();
        // A second object with the root's tag, so that single and multiple tag searches give
        // different results.
        arm->SetTag("Boss");
    }
    Scene scene;
    GameObject* boss = nullptr;
    GameObject* body = nullptr;
    GameObject* head = nullptr;
    GameObject* arm = nullptr;
    Head* headPart = nullptr;
};

TEST_F(Lookup, ComponentsByTypeMatchSubclassesOnSelfChildrenAndParents) {
    EXPECT_EQ(head->GetComponent<Part>(), headPart) << "a subclass matches";
    EXPECT_EQ(head->GetComponent<Behaviour>(), headPart);
    EXPECT_EQ(head->GetComponent<Transform>(), &head->transform());
    EXPECT_EQ(body->GetComponent<Head>(), nullptr);
    EXPECT_EQ(boss->GetComponent<Part>(), nullptr);

    EXPECT_EQ(boss->GetComponentsInChildren<Part>().size(), 2u) << "the inactive head is skipped";
    // Body, Head and Arm each carry a Part, Head's through its subclass, which makes three;
    // without the inactive Head it is two.
    EXPECT_EQ(boss->GetComponentsInChildren<Part>(true).size(), 3u);
    EXPECT_EQ(boss->GetComponentInChildren<Sprite>(), arm->GetComponent<Sprite>());
    EXPECT_EQ(boss->GetComponentInChildren<Sprite>(true), head->GetComponent<Sprite>()) << "depth first, in order";
    EXPECT_EQ(boss->GetComponentsInChildren<Transform>(true).size(), 4u);

    EXPECT_EQ(arm->GetComponentInParent<Part>(), arm->GetComponent<Part>()) << "self first";
    EXPECT_EQ(head->GetComponentInParent<Part>(true), headPart);
    EXPECT_EQ(arm->GetComponentInParent<Sprite>(), arm->GetComponent<Sprite>());
    EXPECT_EQ(arm->transform().GetComponentInParent<Head>(), nullptr);
    EXPECT_EQ(head->GetComponent("Behaviour"), headPart) << "by registered type name, bases included";
    // Head, Sprite and the Transform that came with the object.
    EXPECT_EQ(headPart->GetComponents<Component>().size(), 3u);
}

TEST_F(Lookup, FindByNamePathAndTagSeesOnlyActiveSceneObjects) {
    EXPECT_EQ(GameObject::Find("Arm"), arm);
    EXPECT_EQ(GameObject::Find("Head"), nullptr) << "inactive";
    EXPECT_EQ(GameObject::Find("Boss/Body"), body);
    EXPECT_EQ(GameObject::Find("/Boss/Arm"), arm);
    EXPECT_EQ(GameObject::Find("Boss/Body/Head"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Boss"), boss);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Boss").size(), 2u);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Nothing").empty());
    EXPECT_TRUE(arm->CompareTag("Boss"));
    EXPECT_TRUE(body->CompareTag("Untagged"));
    EXPECT_EQ(scene.FindObjectsOfType<Part>().size(), 2u);

    // Shares Arm's name, so a search that looked at prefabs could return the wrong object.
    scene.CreatePrefab("Arm");
    EXPECT_EQ(GameObject::Find("Arm"), arm) << "prefabs are never found";
    Object::Destroy(*arm);
    EXPECT_EQ(GameObject::Find("Arm"), arm) << "found until the flush";
    scene.RunFrame();
    EXPECT_EQ(GameObject::Find("Arm"), nullptr);
    EXPECT_EQ(boss->transform().childCount(), 1);
}

TEST_F(Lookup, HandlesCastAndCompareAsTheGameTestsForNone) {
    Ref<Part> part = headPart;  // Head* upcast to a Part handle
    Ref<Behaviour> behaviour = part;
    EXPECT_EQ(RefCast<Head>(behaviour).Get(), headPart);
    EXPECT_FALSE(RefCast<Sprite>(Ref<Component>(headPart)));
    EXPECT_TRUE(part == behaviour.Get());
    Ref<Part> none;
    Ref<Part> gone = arm->GetComponent<Part>();
    Object::Destroy(*arm);
    scene.RunFrame();
    // gone was set from a live component and none was never set. Equality goes by what the handles
    // reach now, not by how they became empty.
    EXPECT_TRUE(gone == none) << "a destroyed target and no target are both none";
    EXPECT_TRUE(gone == nullptr);
    EXPECT_FALSE(part == gone);
    const ObjectId saved = part.id();
    // An id that is packed, unpacked and made into a handle again must reach the same component.
    EXPECT_EQ(Ref<Part>::FromId(ObjectId::FromPacked(saved.Packed())).Get(), headPart);
}

TEST_F(Lookup, LayersAndTheSingleTransform) {
    LogCapture log;
    body->SetLayer(31);
    body->SetLayer(32);
    body->SetLayer(-1);
    // 31 is accepted; 32 and -1 are refused with one error each and leave the layer as it was.
    EXPECT_EQ(body->layer(), 31);
    EXPECT_EQ(log.Count(LogLevel::Error, "Layer"), 2);
    EXPECT_EQ(body->AddComponent<Transform>(), nullptr);
    EXPECT_EQ(body->GetComponents<Transform>().size(), 1u);
}

}  // namespace
