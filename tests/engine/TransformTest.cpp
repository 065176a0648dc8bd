/*
 * Checks Transform's world and local poses, hierarchy edits, rotations and change tracking against
 * values worked out by hand. Each test builds a small tree through the fixture's Make, moves parts
 * of it and reads the result back from other transforms in that tree. The last two tests cover
 * what a move must signal: the change count that tells a teleport from a physics write, and the
 * kept world matrix that must not go stale.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace {

using namespace engine;

// Compares each axis separately, so a failure names the component that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformFixture : public ::testing::Test {
protected:
    // Attaches with false, so the child keeps its local pose and ends up relative to the parent.
    // The returned reference belongs to the fixture's scene and lasts as long as the object does.
    Transform& Make(const char* name, Transform* parent = nullptr) {
        Transform& t = scene.CreateGameObject(name).transform();
        if (parent != nullptr) t.SetParent(parent, false);
        return t;
    }
    Scene scene;
};

TEST_F(TransformFixture, WorldPoseCombinesParentsIncludingMirroring) {
    Transform& parent = Make("Parent");
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Quaternion::Euler(0, 0, 90));
    parent.SetLocalScale({-2, 1, 1});  // mirrored in x
    Transform& child = Make("Child", &parent);
    child.SetLocalPosition({1, 0, 0});
    // Local x is scaled by -2, then turned 90 degrees about z: (-2, 0) -> (0, -2).
    ExpectNear(child.position(), {10, -2, 0});
    ExpectNear(parent.TransformPoint({1, 0, 0}), {10, -2, 0});
    ExpectNear(parent.InverseTransformPoint(child.position()), {1, 0, 0});
    // A direction is only turned: no scale, no mirroring, no offset. The vector on the next line
    // is scaled too, so (1, 0, 0) becomes (-2, 0, 0) and then (0, -2, 0).
    ExpectNear(parent.TransformDirection(Vector3::right), {0, 1, 0});
    ExpectNear(parent.TransformVector(Vector3::right), {0, -2, 0});
    ExpectNear(parent.InverseTransformVector({0, -2, 0}), Vector3::right);
    ExpectNear(child.lossyScale(), {-2, 1, 1});
    ExpectNear(parent.localToWorldMatrix().MultiplyPoint3x4({1, 0, 0}), {10, -2, 0});

    // World setters have to undo the parent's turn and mirroring for the value read back to match
    // the one written.
    child.SetPosition({0, 0, 5});
    ExpectNear(child.position(), {0, 0, 5});
    child.SetRotation(Quaternion::Euler(0, 0, 30));
    EXPECT_NEAR(child.eulerAngles().z, 30.0f, 1e-3f);
}

TEST_F(TransformFixture, SetParentKeepsTheWorldPoseUnlessAskedNotTo) {
    Transform& a = Make("A");
    a.SetPositionAndRotation({3, 4, 0}, Quaternion::Euler(0, 0, 45));
    a.SetLocalScale({2, 2, 1});
    Transform& item = Make("Item");
    item.SetPositionAndRotation({5, 5, 1}, Quaternion::Euler(0, 0, 10));
    item.SetLocalScale({-1, 1, 1});

    // The default keeps the world pose, so the local values must change: under a parent scaled by
    // 2 the item's local x scale has to be -0.5 for lossyScale to stay -1.
    item.SetParent(&a);
    ExpectNear(item.position(), {5, 5, 1});
    EXPECT_NEAR(item.eulerAngles().z, 10.0f, 1e-3f);
    ExpectNear(item.lossyScale(), {-1, 1, 1});
    EXPECT_EQ(item.parent(), &a);

    item.SetParent(nullptr);
    ExpectNear(item.position(), {5, 5, 1});
    ExpectNear(item.localScale(), {-1, 1, 1});

    item.SetLocalPosition({1, 0, 0});
    // With false the local pose is kept and the world pose jumps instead. Local (1, 0, 0) is
    // doubled and turned 45 degrees, landing near (4.41, 5.41, 0).
    item.SetParent(&a, false);
    ExpectNear(item.localPosition(), {1, 0, 0});
}

TEST_F(TransformFixture, HierarchyOrderPathsAndRefusedCycles) {
    Transform& body = Make("Body");
    Transform& head = Make("Head", &body);
    Transform& arm = Make("Arm", &body);
    Transform& hand = Make("Hand", &arm);
    // Counts direct children only; Hand lies under Arm and is not included.
    EXPECT_EQ(body.childCount(), 2);
    EXPECT_EQ(body.GetChild(0), &head);
    EXPECT_EQ(body.GetChild(1), &arm);
    EXPECT_EQ(body.GetChild(2), nullptr);
    EXPECT_EQ(body.Find("Arm/Hand"), &hand);
    EXPECT_EQ(body.Find("Hand"), nullptr) << "a path names direct children";
    EXPECT_EQ(body.Find("Arm/Foot"), nullptr);
    EXPECT_EQ(&hand.root(), &body);
    EXPECT_TRUE(hand.IsChildOf(body));
    arm.SetAsFirstSibling();
    EXPECT_EQ(body.GetChild(0), &arm);
    EXPECT_EQ(head.GetSiblingIndex(), 1);

    // Hand is a descendant of Body, so accepting this would leave the tree without a root. The
    // refusal leaves Body where it was, and the lookup below still finds the full path.
    body.SetParent(&hand);  // a cycle: refused
    EXPECT_EQ(body.parent(), nullptr);
    EXPECT_EQ(GameObject::Find("Body/Arm/Hand"), &hand.gameObject());
    EXPECT_EQ(GameObject::Find("Arm/Hand"), nullptr) << "a path starts at a root";

    body.DetachChildren();
    EXPECT_EQ(body.childCount(), 0);
    EXPECT_EQ(arm.parent(), nullptr);
}

TEST_F(TransformFixture, RotateInSelfAndWorldSpaceAroundAndLookAt) {
    Transform& t = Make("T");
    t.SetRotation(Quaternion::Euler(0, 90, 0));
    // Self: about the object's own x axis (world -z): it pitches down, its up turns to +x.
    t.Rotate({90, 0, 0}, Space::Self);
    ExpectNear(t.forward(), {0, -1, 0}, 1e-3f);
    ExpectNear(t.up(), {1, 0, 0}, 1e-3f);
    t.SetRotation(Quaternion::Euler(0, 90, 0));
    // About the world x axis, forward already points along +x and stays put, while up turns from
    // +y to +z.
    t.Rotate({90, 0, 0}, Space::World);
    ExpectNear(t.forward(), {1, 0, 0}, 1e-3f);
    ExpectNear(t.up(), {0, 0, 1}, 1e-3f);

    Transform& orbit = Make("Orbit");
    orbit.SetPosition({2, 0, 0});
    // The offset from the pivot is (1, 0, 0). Turned 90 degrees about z it is (0, 1, 0), which
    // gives (1, 1, 0); the object's own rotation turns by the same angle.
    orbit.RotateAround({1, 0, 0}, Vector3::forward, 90);
    ExpectNear(orbit.position(), {1, 1, 0}, 1e-4f);
    EXPECT_NEAR(orbit.eulerAngles().z, 90.0f, 1e-3f);

    Transform& eye = Make("Eye");
    eye.SetPosition({0, 0, -10});
    eye.LookAt(Vector3{0, 10, 0});
    ExpectNear(eye.forward(), Vector3{0, 10, 10}.normalized(), 1e-4f);
    const Quaternion before = eye.rotation();
    eye.LookAt(eye.position());  // no direction: unchanged
    // Compared exactly and not within a tolerance, since the call must leave the rotation
    // untouched.
    EXPECT_TRUE(ExactlyEqual(eye.rotation(), before));

    t.SetRotation(Quaternion::Euler(0, 0, -90));
    EXPECT_NEAR(t.eulerAngles().z, 270.0f, 1e-3f) << "angles read in [0, 360)";
    // A rotation with x and y zeroed by hand is stored normalised: its turn about z.
    t.SetRotation(Quaternion(0, 0, 0.5f, 0.5f));
    // (0, 0, 0.5, 0.5) has length 0.707. Scaled to length 1, both parts are 0.707, the sine and
    // cosine of 45 degrees, which is half of the 90 degree turn.
    EXPECT_NEAR(t.eulerAngles().z, 90.0f, 1e-3f);
}

// The count lets a reader notice that a transform was moved by something other than the
// simulation. Checks use greater-than, so a single write may raise it by more than one.
TEST_F(TransformFixture, ChangeCountSeesOwnAndAncestorWritesButNotPhysicsWriteBack) {
    Transform& root = Make("Root");
    Transform& body = Make("Body", &root);
    Transform& sticker = Make("Sticker", &body);
    const auto bodyCount = body.changeCount();
    const auto stickerCount = sticker.changeCount();

    body.SetWorldPoseFromPhysics({1, 2, 0}, Quaternion::Euler(0, 0, 30));
    EXPECT_EQ(body.changeCount(), bodyCount) << "the simulation's own write is not a teleport";
    EXPECT_GT(sticker.changeCount(), stickerCount) << "children moved with it";
    ExpectNear(body.position(), {1, 2, 0});

    const auto afterPhysics = body.changeCount();
    root.SetPosition({5, 0, 0});
    EXPECT_GT(body.changeCount(), afterPhysics) << "an ancestor's move moves the body";
    const auto afterRoot = body.changeCount();
    body.SetLocalScale({-1, 1, 1});
    EXPECT_GT(body.changeCount(), afterRoot);
    const auto afterScale = body.changeCount();
    // Detaching keeps the world pose here, but it still counts as a change.
    body.SetParent(nullptr);
    EXPECT_GT(body.changeCount(), afterScale);
    const auto settled = body.changeCount();
    (void)body.position();
    EXPECT_EQ(body.changeCount(), settled) << "reads do not count";
}

// The world matrix is kept between reads; every kind of move must make it stale, for the moved
// transform and for everything under it.
TEST_F(TransformFixture, TheKeptWorldMatrixFollowsEveryKindOfMove) {
    Transform& root = Make("Root");
    Transform& body = Make("Body", &root);
    Transform& sticker = Make("Sticker", &body);
    sticker.SetLocalPosition({1, 0, 0});
    Transform& other = Make("Other");
    other.SetPosition({0, 7, 0});
    // Compares the matrix with position() and TransformPoint() at two points: the origin shows the
    // offset, (0, 1, 0) also shows rotation and scale. Calling it after each move matters twice
    // over, because reading the matrix is also what leaves one kept for the next move to make
    // stale.
    const auto expectFresh = [&](const char* step) {
        for (const Transform* t : {&root, &body, &sticker}) {
            const Matrix4x4 m = t->localToWorldMatrix();
            SCOPED_TRACE(std::string(step) + ", " + std::string(t->name()));
            ExpectNear(m.MultiplyPoint3x4(Vector3::zero), t->position());
            ExpectNear(m.MultiplyPoint3x4({0, 1, 0}), t->TransformPoint({0, 1, 0}));
        }
    };
    expectFresh("at the start");
    root.SetPosition({5, 0, 0});
    expectFresh("the root moved");
    body.SetWorldPoseFromPhysics({1, 2, 0}, Quaternion::Euler(0, 0, 90));
    expectFresh("the simulation moved the body");
    // Body was put at world x 1 under a root at x 5, so its local x is -4. Scaling the root by -2
    // takes it to 5 + 8 = 13, and Sticker moves along with it.
    root.SetLocalScale({-2, 1, 1});
    expectFresh("the root mirrored");
    // False keeps the local pose, so the world pose changes with the parent and the old matrix
    // would be wrong.
    body.SetParent(&other, false);
    expectFresh("the body moved under another parent");
    other.SetRotation(Quaternion::Euler(0, 0, 45));
    expectFresh("the new parent turned");
    body.SetParent(nullptr, false);
    expectFresh("the body left its parent");

    const GameObject* copy = scene.Instantiate(sticker.gameObject(), nullptr, nullptr, nullptr);
    ASSERT_NE(copy, nullptr);
    // A copy must not start with a matrix of its own that disagrees with where the original
    // stands.
    ExpectNear(copy->transform().localToWorldMatrix().MultiplyPoint3x4(Vector3::zero), sticker.position());
}

}  // namespace
