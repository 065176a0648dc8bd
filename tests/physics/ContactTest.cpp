// Contacts and triggers: what a collision carries, who hears it and when.

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/physics/PhysicsTestScene.h"

namespace engine::testing {
namespace {

class ContactTest : public PhysicsScene {};

struct HeadOn {
    float va, vb;
};

TEST_F(ContactTest, HeadOnHitReportsTheRelativeVelocityBeforeImpact) {
    Physics::SetGravity({0, 0, 0});
    const HeadOn cases[] = {{3.0f, -2.0f}, {6.0f, 0.0f}, {-1.0f, -4.0f}};
    float y = 0.0f;
    for (const HeadOn& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.va << " vs " << c.vb);
        Rigidbody& a = SphereBody("a", {-0.5f, y, 0}, 0.1f);
        Rigidbody& b = SphereBody("b", {0.5f, y, 0}, 0.1f);
        y += 2.0f;
        Recorder& ra = Record(a.gameObject());
        Recorder& rb = Record(b.gameObject());
        Step();
        a.SetVelocity({c.va, 0, 0});
        b.SetVelocity({c.vb, 0, 0});
        for (int i = 0; i < 200 && ra.Count("CollisionEnter") == 0; ++i) Step();
        ASSERT_EQ(ra.Count("CollisionEnter"), 1);
        ASSERT_EQ(rb.Count("CollisionEnter"), 1);
        const Collision& ca = ra.First("CollisionEnter")->collision;
        const Collision& cb = rb.First("CollisionEnter")->collision;
        EXPECT_NEAR(ca.relativeVelocity.x, c.vb - c.va, 1e-3f);
        EXPECT_NEAR(cb.relativeVelocity.x, c.va - c.vb, 1e-3f);
        EXPECT_NEAR(ca.relativeVelocity.sqrMagnitude(), (c.va - c.vb) * (c.va - c.vb), 1e-2f);
        ASSERT_FALSE(ca.contacts.empty());
        // Normals point from the other body towards the receiver.
        EXPECT_LT(ca.contacts[0].normal.x, -0.9f);
        EXPECT_GT(cb.contacts[0].normal.x, 0.9f);
        EXPECT_EQ(ca.rigidbody.Get(), &b);
        EXPECT_EQ(ca.contacts[0].thisCollider.Get(), a.GetComponent<Collider>());
        EXPECT_EQ(ca.contacts[0].otherCollider.Get(), b.GetComponent<Collider>());
    }
}

TEST_F(ContactTest, StayEveryStepThenExitWhenApart) {
    StaticBox("floor", {0, -0.6f, 0}, {4, 0.2f, 2});
    Rigidbody& box = BoxBody("box", {0, -0.35f, 0});
    Recorder& r = Record(box.gameObject());
    Step(40);  // lands and rests
    ASSERT_EQ(r.Count("CollisionEnter"), 1);
    const int stays = r.Count("CollisionStay");
    Step(10);
    EXPECT_EQ(r.Count("CollisionStay"), stays + 10);
    box.transform().SetPosition({0, 2, 0});
    Step();
    EXPECT_EQ(r.Count("CollisionExit"), 1);
    EXPECT_EQ(r.records.back().other, "floor");
}

TEST_F(ContactTest, ContactOnAChildColliderNamesThatChild) {
    StaticBox("floor", {0, -1, 0}, {4, 0.2f, 2});
    GameObject& weapon = Object("weapon", {0, 0, 0});
    Rigidbody* body = weapon.AddComponent<Rigidbody>();
    body->constraints = static_cast<RigidbodyConstraints>(56);
    GameObject& handle = Object("Handle");
    handle.transform().SetParent(&weapon.transform(), false);
    handle.transform().SetLocalPosition({0, 0.3f, 0});
    handle.AddComponent<BoxCollider>()->size = {0.1f, 0.3f, 0.1f};
    GameObject& blade = Object("Blade");
    blade.transform().SetParent(&weapon.transform(), false);
    blade.transform().SetLocalPosition({0, -0.2f, 0});
    blade.AddComponent<BoxCollider>()->size = {0.1f, 0.4f, 0.1f};
    Recorder& onBody = Record(weapon);
    Recorder& onBlade = Record(blade);
    Recorder& onHandle = Record(handle);
    for (int i = 0; i < 100 && onBody.Count("CollisionEnter") == 0; ++i) Step();
    ASSERT_EQ(onBody.Count("CollisionEnter"), 1);
    const Collision& c = onBody.First("CollisionEnter")->collision;
    ASSERT_FALSE(c.contacts.empty());
    for (const ContactPoint& p : c.contacts) {
        ASSERT_TRUE(p.thisCollider);
        EXPECT_EQ(p.thisCollider->name(), "Blade");
        EXPECT_EQ(p.otherCollider->name(), "floor");
    }
    EXPECT_EQ(onBlade.Count("CollisionEnter"), 1);   // the collider's own object hears it too
    EXPECT_EQ(onHandle.Count("CollisionEnter"), 0);  // the handle touched nothing
    EXPECT_EQ(blade.GetComponent<Collider>()->attachedRigidbody().Get(), body);
}

// Contact collection keeps a body's one collider at hand; it must follow the body gaining a
// second collider (contacts then name the child they are on) and losing it again.
TEST_F(ContactTest, ABodyGainingAndLosingAChildColliderNamesTheColliderEachContactIsOn) {
    StaticBox("floor", {0, -1, 0}, {4, 0.2f, 2});
    Rigidbody& body = BoxBody("crate", {0, -0.8f, 0}, {0.4f, 0.2f, 0.4f});
    body.constraints = static_cast<RigidbodyConstraints>(56);
    Recorder& heard = Record(body.gameObject());
    const auto lastStayOn = [&] {
        for (auto it = heard.records.rbegin(); it != heard.records.rend(); ++it) {
            if (it->kind != "CollisionStay" || it->collision.contacts.empty()) continue;
            const ContactPoint& p = it->collision.contacts.front();
            return p.thisCollider ? p.thisCollider->name() : std::string("none");
        }
        return std::string("no stay");
    };
    Step(20);
    EXPECT_EQ(lastStayOn(), "crate");

    // A wide foot under the crate: the crate rides on it, so every contact is the foot's.
    GameObject& foot = Object("foot");
    foot.transform().SetParent(&body.transform(), false);
    foot.transform().SetLocalPosition({0, -0.15f, 0});
    foot.AddComponent<BoxCollider>()->size = {0.8f, 0.1f, 0.4f};
    Step(20);
    EXPECT_EQ(lastStayOn(), "foot");

    Object::Destroy(&foot);
    Step(20);
    EXPECT_EQ(lastStayOn(), "crate");
}

TEST_F(ContactTest, TriggerStaysEveryStepAndReArmsAfterDisableAndEnable) {
    BoxCollider& zone = StaticBox("zone", {0, 0, 0}, {1, 1, 1});
    zone.isTrigger = true;
    Recorder& zoneLog = Record(zone.gameObject());
    Rigidbody& ball = SphereBody("ball", {0, 0, 0});
    ball.useGravity = false;
    Recorder& ballLog = Record(ball.gameObject());
    Step(5);
    EXPECT_EQ(zoneLog.Count("TriggerEnter"), 1);
    EXPECT_EQ(ballLog.Count("TriggerEnter"), 1);
    EXPECT_EQ(ballLog.First("TriggerEnter")->other, "zone");
    EXPECT_EQ(zoneLog.Count("TriggerStay"), 4);
    zone.enabled = false;
    Step(3);
    EXPECT_EQ(zoneLog.Count("TriggerStay"), 4);
    zone.enabled = true;
    Step();
    EXPECT_EQ(zoneLog.Count("TriggerEnter"), 2);
    EXPECT_EQ(ballLog.Count("TriggerEnter"), 2);
    // A trigger never pushes: the ball has not moved.
    EXPECT_NEAR(ball.transform().position().magnitude(), 0.0f, 1e-5f);
    ball.transform().SetPosition({3, 0, 0});
    Step();
    EXPECT_EQ(zoneLog.Count("TriggerExit"), 1);
}

TEST_F(ContactTest, KinematicTriggerDraggedThroughBodiesPushesNothing) {
    Physics::SetGravity({0, 0, 0});
    GameObject& dragger = Object("dragger", {-1, 0, 0});
    auto* zone = dragger.AddComponent<SphereCollider>();
    zone->radius = 0.2f;
    zone->isTrigger = true;
    dragger.AddComponent<Rigidbody>()->isKinematic = true;
    Recorder& log = Record(dragger);
    Rigidbody& ball = SphereBody("ball", {0, 0, 0});
    Step();
    for (int i = 0; i < 50; ++i) {
        dragger.transform().SetPosition(dragger.transform().position() + Vector3{0.04f, 0, 0});
        Step();
    }
    EXPECT_NEAR(ball.transform().position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(ball.velocity().magnitude(), 0.0f, 1e-5f);
    EXPECT_EQ(log.Count("TriggerEnter"), 1);
    EXPECT_EQ(log.Count("TriggerExit"), 1);
}

// A body carrying a trigger child, moved far across the room between steps (by its transform and by
// MovePosition), is found at once where it lands and leaves what it left; a second carrier still
// standing keeps its overlap throughout.
TEST_F(ContactTest, ATriggerCarriedOnAJumpingBodyOverlapsWhereItLandsAtTheNextStep) {
    Physics::SetGravity({0, 0, 0});
    StaticBox("left", {-2, 0, 0}, {0.5f, 0.5f, 0.5f});
    StaticBox("right", {2, 0, 0}, {0.5f, 0.5f, 0.5f});
    Rigidbody* carried = nullptr;
    const auto carrier = [&](const char* name, const Vector3& at) -> Recorder& {
        GameObject& body = Object(name, at);
        carried = body.AddComponent<Rigidbody>();
        carried->isKinematic = true;
        GameObject& zone = Object(std::string(name) + "Zone");
        zone.transform().SetParent(&body.transform(), false);
        auto* sphere = zone.AddComponent<SphereCollider>();
        sphere->radius = 0.1f;
        sphere->isTrigger = true;
        return Record(zone);
    };
    Recorder& jumper = carrier("jumper", {-2, 0, 0});
    Rigidbody& jumperBody = *carried;
    Recorder& stayer = carrier("stayer", {2, 0.3f, 0});  // on the right box, clear of the jumper there
    Step(2);
    EXPECT_EQ(jumper.Count("TriggerEnter"), 1);
    ASSERT_NE(jumper.First("TriggerEnter"), nullptr);
    EXPECT_EQ(jumper.First("TriggerEnter")->other, "left");
    struct Jump {
        const char* how;
        Vector3 to;
        const char* lands;
    };
    const Jump jumps[] = {{"transform", {2, 0, 0}, "right"}, {"MovePosition", {-2, 0, 0}, "left"}, {"transform", {0, 3, 0}, ""}};
    int enters = 1, exits = 0;
    for (const Jump& jump : jumps) {
        SCOPED_TRACE(std::string(jump.how) + " to " + (*jump.lands ? jump.lands : "nothing"));
        if (std::string(jump.how) == "transform") jumperBody.transform().SetPosition(jump.to);
        else jumperBody.MovePosition(jump.to);
        Step();
        EXPECT_EQ(jumper.Count("TriggerExit"), ++exits);
        if (*jump.lands) {
            EXPECT_EQ(jumper.Count("TriggerEnter"), ++enters);
            const auto& last = *std::find_if(jumper.records.rbegin(), jumper.records.rend(),
                                             [](const CallbackRecord& r) { return r.kind == "TriggerEnter"; });
            EXPECT_EQ(last.other, jump.lands);
        } else {
            EXPECT_EQ(jumper.Count("TriggerEnter"), enters);
        }
    }
    EXPECT_EQ(stayer.Count("TriggerEnter"), 1);
    EXPECT_EQ(stayer.Count("TriggerExit"), 0);
    EXPECT_EQ(stayer.Count("TriggerStay"), steps_ - 1);
}

// Each overrides one callback and counts what it hears, into storage that outlives it.
struct Heard {
    int enters = 0, stays = 0, exits = 0, triggerEnters = 0, triggerStays = 0, triggerExits = 0;
};
class HearsEnter : public Behaviour {
public:
    Heard* heard = nullptr;
    void OnCollisionEnter(const Collision&) override { ++heard->enters; }
};
class HearsStay : public Behaviour {
public:
    Heard* heard = nullptr;
    void OnCollisionStay(const Collision&) override { ++heard->stays; }
};
class HearsExit : public Behaviour {
public:
    Heard* heard = nullptr;
    void OnCollisionExit(const Collision&) override { ++heard->exits; }
};
class HearsTriggerEnter : public Behaviour {
public:
    Heard* heard = nullptr;
    void OnTriggerEnter(Collider&) override { ++heard->triggerEnters; }
};
class HearsTriggerStay : public Behaviour {
public:
    Heard* heard = nullptr;
    void OnTriggerStay(Collider&) override { ++heard->triggerStays; }
};
// Inherits its only callback.
class HearsTriggerExit : public Behaviour {
public:
    Heard* heard = nullptr;
    void OnTriggerExit(Collider&) override { ++heard->triggerExits; }
};
class InheritedTriggerExit : public HearsTriggerExit {};

template <class Listener>
void Listen(GameObject& go, Heard& heard) {
    go.AddComponent<Listener>()->heard = &heard;
}

TEST_F(ContactTest, EachCallbackReachesTheComponentsThatOverrideIt) {
    StaticBox("floor", {0, -0.6f, 0}, {4, 0.2f, 2});
    BoxCollider& zone = StaticBox("zone", {0, -0.35f, 0}, {1, 1, 1});
    zone.isTrigger = true;
    Rigidbody& box = BoxBody("box", {0, -0.35f, 0});
    Recorder& all = Record(box.gameObject());
    Heard heard;
    Listen<HearsEnter>(box.gameObject(), heard);
    Listen<HearsStay>(box.gameObject(), heard);
    Listen<HearsExit>(box.gameObject(), heard);
    Listen<HearsTriggerEnter>(box.gameObject(), heard);
    Listen<HearsTriggerStay>(box.gameObject(), heard);
    Listen<InheritedTriggerExit>(box.gameObject(), heard);
    Step(20);
    box.transform().SetPosition({0, 3, 0});
    Step(2);
    struct Case {
        const char* kind;
        int heard;
    };
    const Case cases[] = {{"CollisionEnter", heard.enters},       {"CollisionStay", heard.stays},
                          {"CollisionExit", heard.exits},         {"TriggerEnter", heard.triggerEnters},
                          {"TriggerStay", heard.triggerStays},    {"TriggerExit", heard.triggerExits}};
    for (const Case& c : cases) {
        EXPECT_GT(all.Count(c.kind), 0) << c.kind;
        EXPECT_EQ(c.heard, all.Count(c.kind)) << c.kind;
    }
}

// A zone with nobody listening hears its first overlap of a step unheard; a handler that then gives
// it a listener must see that listener hear the zone's next overlap of the same step.
class GivesTheZoneAnEar : public Behaviour {
public:
    GameObject* zone = nullptr;
    Recorder* given = nullptr;
    void OnTriggerStay(Collider&) override {
        if (given == nullptr) given = zone->AddComponent<Recorder>();
    }
};

TEST_F(ContactTest, AListenerAddedByAHandlerHearsTheRestOfTheSameStep) {
    Physics::SetGravity({0, 0, 0});
    BoxCollider& zone = StaticBox("zone", {0, 0, 0}, {1, 1, 1});  // made first: its pairs come first
    zone.isTrigger = true;
    Rigidbody& a = SphereBody("a", {-0.2f, 0, 0});
    Rigidbody& b = SphereBody("b", {0.2f, 0, 0});
    a.useGravity = b.useGravity = false;
    Step(2);  // entered; the zone hears nothing
    auto* giver = a.gameObject().AddComponent<GivesTheZoneAnEar>();
    giver->zone = &zone.gameObject();
    Step();
    ASSERT_NE(giver->given, nullptr);
    // In this step the zone's overlap with a came first (nobody heard it), then a's handler gave
    // the zone its ear, then the overlap with b.
    ASSERT_FALSE(giver->given->records.empty());
    EXPECT_EQ(giver->given->records.front().kind, "TriggerStay");
    EXPECT_EQ(giver->given->records.front().other, "b");
    Step();
    EXPECT_EQ(giver->given->Count("TriggerStay"), 3);  // b, then a and b
}

class GivesAnEarOnStay : public Behaviour {
public:
    GameObject* to = nullptr;
    Recorder* given = nullptr;
    void OnCollisionStay(const Collision&) override {
        if (given == nullptr && to != nullptr) given = to->AddComponent<Recorder>();
    }
};

// A pair nobody listened to when the step's contacts were collected still reaches a listener a
// handler gives it earlier in the same delivery.
TEST_F(ContactTest, AQuietCollisionGivenAListenerByAnEarlierHandlerIsHeardThatStep) {
    StaticBox("slab", {0, -1, 0}, {6, 0.2f, 2});  // made first: its pairs come first
    Rigidbody& a = BoxBody("a", {-1, -0.8f, 0});
    Rigidbody& b = BoxBody("b", {1, -0.8f, 0});
    (void)b;
    auto* giver = a.gameObject().AddComponent<GivesAnEarOnStay>();
    Step(20);  // both resting; b's pair heard by nobody
    ASSERT_EQ(giver->given, nullptr);
    giver->to = &b.gameObject();
    Step();
    ASSERT_NE(giver->given, nullptr);
    EXPECT_EQ(giver->given->Count("CollisionStay"), 1);  // the same step's stay, after a's
    Step();
    EXPECT_EQ(giver->given->Count("CollisionStay"), 2);
}

// Receivers found with nobody to listen stay quiet from step to step until some object gains a
// component: a listener put on either side between two steps hears the very next step.
TEST_F(ContactTest, AListenerAddedBetweenStepsToAQuietPairHearsTheNextStep) {
    struct Case {
        const char* name;
        bool trigger;
        bool onStill;  // the listener goes on the static side, else on the body
    };
    const Case cases[] = {{"trigger, static side", true, true},
                          {"trigger, body side", true, false},
                          {"collision, static side", false, true},
                          {"collision, body side", false, false}};
    std::vector<GameObject*> sides;
    float x = 0.0f;
    for (const Case& c : cases) {
        BoxCollider& still = StaticBox(std::string(c.name) + " still", {x, 0, 0}, {1, 0.2f, 1});
        still.isTrigger = c.trigger;
        // Resting on the slab, or floating inside the zone.
        Rigidbody& box = BoxBody(std::string(c.name) + " box", {x, c.trigger ? 0.0f : 0.2f, 0});
        box.useGravity = !c.trigger;
        sides.push_back(c.onStill ? &still.gameObject() : &box.gameObject());
        x += 10.0f;
    }
    Step(40);  // touching, heard by nobody
    std::vector<Recorder*> late;
    for (GameObject* side : sides) late.push_back(&Record(*side));
    Step();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const char* stay = cases[i].trigger ? "TriggerStay" : "CollisionStay";
        EXPECT_EQ(late[i]->Count(stay), 1) << cases[i].name;
    }
}

TEST_F(ContactTest, SwitchingIsTriggerAtRunTime) {
    StaticBox("floor", {0, -0.6f, 0}, {4, 0.2f, 2});
    Rigidbody& box = BoxBody("box", {0, 0, 0});
    Recorder& r = Record(box.gameObject());
    box.GetComponent<Collider>()->isTrigger = true;
    Step(40);  // falls through the floor, reported as a trigger
    EXPECT_LT(box.transform().position().y, -0.8f);
    EXPECT_GE(r.Count("TriggerEnter"), 1);
    EXPECT_EQ(r.Count("CollisionEnter"), 0);
    box.transform().SetPosition({0, 0, 0});
    box.SetVelocity({0, 0, 0});
    box.GetComponent<Collider>()->isTrigger = false;
    Step(40);
    EXPECT_NEAR(box.transform().position().y, -0.4f, 0.02f);
    EXPECT_EQ(r.Count("CollisionEnter"), 1);
}

// Destroys its own object at the first contact.
class SelfDestruct : public Behaviour {
public:
    void OnCollisionEnter(const Collision&) override { Object::Destroy(&gameObject()); }
};

// Counts into storage that outlives the object.
class Counter : public Behaviour {
public:
    int* enters = nullptr;
    int* stays = nullptr;
    void OnCollisionEnter(const Collision&) override { ++*enters; }
    void OnCollisionStay(const Collision&) override { ++*stays; }
};

TEST_F(ContactTest, ObjectDestroyedInAHandlerHearsTheRestOfTheStepAndNothingAfterTheFlush) {
    StaticBox("floor", {0, -0.6f, 0}, {4, 0.2f, 2});
    Recorder& floorLog = Record(*GameObject::Find("floor"));
    Rigidbody& box = BoxBody("box", {0, -0.25f, 0});
    box.gameObject().AddComponent<SelfDestruct>();
    int enters = 0;
    int stays = 0;
    Counter* counter = box.gameObject().AddComponent<Counter>();  // after SelfDestruct
    counter->enters = &enters;
    counter->stays = &stays;
    Ref<GameObject> handle(&box.gameObject());
    for (int i = 0; i < 60 && handle; ++i) Step();
    ASSERT_FALSE(handle);
    EXPECT_EQ(enters, 1);  // reached although its object was marked by a component before it
    const auto fromBox = [&] {
        int n = 0;
        for (const auto& rec : floorLog.records) n += rec.other == "box" ? 1 : 0;
        return n;
    };
    const int heard = fromBox();
    EXPECT_EQ(heard, 1);  // the floor's enter from the same step
    Step(5);
    EXPECT_EQ(fromBox(), heard);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(stays, 0);
}

// At its first stay, makes Bullet drop the pair of FLOOR and OTHER at once: by ignoring the two
// colliders, by ignoring their layers, or by switching OTHER off and asking the world something,
// which brings the world up to date.
enum class Drop { IgnoredPair, IgnoredLayers, SwitchedOffAndQueried };
class Dropper : public Behaviour {
public:
    Drop how = Drop::IgnoredPair;
    Collider* floor = nullptr;
    Collider* other = nullptr;
    bool done = false;
    void OnCollisionStay(const Collision&) override {
        if (std::exchange(done, true)) return;
        switch (how) {
            case Drop::IgnoredPair: Physics::IgnoreCollision(*floor, *other); break;
            case Drop::IgnoredLayers:
                Physics::IgnoreLayerCollision(floor->gameObject().layer(), other->gameObject().layer());
                break;
            case Drop::SwitchedOffAndQueried:
                other->enabled = false;
                Physics::Raycast(Vector3(0, 2, 0), Vector3(0, -1, 0));
                break;
        }
    }
};

TEST_F(ContactTest, APairDroppedByAnEarlierHandlerStillReportsItsPointsThatStep) {
    // The floor and A come first, so their stay is delivered before B's; A's handler then drops
    // the floor's pair with B.
    // One floor and pair of boxes for each way, side by side, made in this order: each floor's
    // pair with its A sorts before its pair with its B. One way is tried per step.
    struct Setup {
        BoxCollider* floor;
        Rigidbody* a;
        Rigidbody* b;
    };
    const Drop ways[] = {Drop::IgnoredPair, Drop::IgnoredLayers, Drop::SwitchedOffAndQueried};
    std::vector<Setup> setups;
    for (int i = 0; i < 3; ++i) {
        const float x = 10.0f * static_cast<float>(i);
        BoxCollider& floor = StaticBox("floor", {x, -0.6f, 0}, {4, 0.2f, 2});
        Rigidbody& a = BoxBody("a", {x - 0.5f, -0.4f, 0});
        Rigidbody& b = BoxBody("b", {x + 0.5f, -0.4f, 0});
        b.gameObject().SetLayer(3 + i);  // a layer of its own
        setups.push_back({&floor, &a, &b});
    }
    Step(30);  // all rest on their floors
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Setup& at = setups[static_cast<std::size_t>(i)];
        Recorder& heardByB = Record(at.b->gameObject());
        auto* dropper = at.a->gameObject().AddComponent<Dropper>();
        dropper->how = ways[i];
        dropper->floor = at.floor;
        dropper->other = at.b->GetComponent<Collider>();
        Step();
        ASSERT_TRUE(dropper->done);
        const CallbackRecord* stay = heardByB.First("CollisionStay");
        ASSERT_NE(stay, nullptr);
        ASSERT_FALSE(stay->collision.contacts.empty());
        for (const ContactPoint& p : stay->collision.contacts) {
            EXPECT_GT(p.normal.y, 0.9f);  // up from the floor
            EXPECT_NEAR(p.point.y, -0.5f, 0.02f);
            EXPECT_EQ(p.otherCollider.Get(), at.floor);
        }
        Step();
        EXPECT_EQ(heardByB.Count("CollisionStay"), 1) << "the floor no longer holds B";
    }
}

TEST_F(ContactTest, LayerMatrixAndIgnoredPairs) {
    struct Case {
        const char* name;
        bool ignoreLayers;
        bool ignorePair;
        bool lands;
    };
    const Case cases[] = {{"both collide", false, false, true},
                          {"layers ignored", true, false, false},
                          {"pair ignored", false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld::Instance().ResetSettings();
        BoxCollider& floor = StaticBox("floor", {0, -0.6f, 0}, {4, 0.2f, 2});
        floor.gameObject().SetLayer(9);
        Rigidbody& box = BoxBody("box", {0, 0, 0});
        box.gameObject().SetLayer(8);
        if (c.ignoreLayers) Physics::IgnoreLayerCollision(8, 9);
        if (c.ignorePair) Physics::IgnoreCollision(*box.GetComponent<Collider>(), floor);
        Step(40);
        EXPECT_EQ(box.transform().position().y > -0.5f, c.lands);
        Object::Destroy(&box.gameObject());
        Object::Destroy(&floor.gameObject());
        Step();
    }
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9) == false);
    Physics::IgnoreLayerCollision(3, 30);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(30, 3));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 3));
}

TEST_F(ContactTest, OverlappingPairsNameABodyAsItselfAndAStaticOrTriggerColliderAsTheCollider) {
    BoxCollider& floor = StaticBox("floor", {0, -1, 0}, {4, 0.2f, 2});
    Rigidbody& body = BoxBody("crate", {0, -0.8f, 0}, {0.4f, 0.2f, 0.4f});
    BoxCollider& zone = StaticBox("zone", {0, -0.8f, 0}, {1, 1, 1});
    zone.isTrigger = true;
    Step();
    using Side = PhysicsWorld::PairSide;
    const auto named = [](const Side& s) { return s.body != nullptr ? s.body->gameObject().name() + "(body)" : s.collider->gameObject().name(); };
    std::vector<std::string> pairs;
    for (const auto& [a, b] : PhysicsWorld::Instance().OverlappingPairs()) {
        ASSERT_TRUE((a.body == nullptr) != (a.collider == nullptr));
        ASSERT_TRUE((b.body == nullptr) != (b.collider == nullptr));
        std::string x = named(a), y = named(b);
        if (y < x) std::swap(x, y);
        pairs.push_back(x + "+" + y);
    }
    std::sort(pairs.begin(), pairs.end());
    // Two static colliders never pair; each pairs with the body.
    EXPECT_EQ(pairs, (std::vector<std::string>{"crate(body)+floor", "crate(body)+zone"}));
    (void)floor;
    (void)body;
}

TEST(LayerMatrixTest, SymmetricBitsAndBadLayers) {
    LayerMatrix m;
    EXPECT_TRUE(m.CanCollide(0, 31));
    m.SetIgnore(4, 7, true);
    EXPECT_FALSE(m.CanCollide(4, 7));
    EXPECT_FALSE(m.CanCollide(7, 4));
    EXPECT_EQ(m.MaskFor(4) & (1u << 7), 0u);
    EXPECT_TRUE(m.CanCollide(4, 4));
    m.SetIgnore(4, 7, false);
    EXPECT_TRUE(m.CanCollide(7, 4));
    m.SetIgnore(-1, 40, true);  // logged, ignored
    EXPECT_FALSE(m.CanCollide(-1, 0));
    EXPECT_FALSE(m.CanCollide(0, 32));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(ContactTest, BouncinessCombinesWithTheOtherMaterial) {
    struct Case {
        const char* name;
        float bounciness;
        PhysicMaterialCombine combine;
        float lowest, highest;  // rebound height as a share of the drop
    };
    const Case cases[] = {{"no bounce", 0.0f, PhysicMaterialCombine::Average, 0.0f, 0.05f},
                          {"average with the floor's 0", 1.0f, PhysicMaterialCombine::Average, 0.1f, 0.45f},
                          {"maximum", 1.0f, PhysicMaterialCombine::Maximum, 0.7f, 1.1f}};
    float x = -3.0f;
    std::vector<Rigidbody*> balls;
    StaticBox("floor", {0, -1.1f, 0}, {10, 0.2f, 2});
    for (const Case& c : cases) {
        Rigidbody& ball = SphereBody(c.name, {x, 0, 0}, 0.1f);
        x += 2.0f;
        ball.constraints = RigidbodyConstraints::FreezeRotation;
        auto material = std::make_shared<PhysicMaterial>();
        material->bounciness = c.bounciness;
        material->bounceCombine = c.combine;
        ball.GetComponent<Collider>()->material = material;
        balls.push_back(&ball);
    }
    // Dropped 0.9 m; watch the highest point of the first rebound.
    std::vector<float> best(balls.size(), -10.0f);
    std::vector<int> phase(balls.size(), 0);  // 0 falling, 1 rising, 2 done
    for (int i = 0; i < 150; ++i) {
        Step();
        for (std::size_t k = 0; k < balls.size(); ++k) {
            const float vy = balls[k]->velocity().y;
            if (phase[k] == 0 && vy > 0.2f) phase[k] = 1;
            if (phase[k] == 1) {
                best[k] = std::max(best[k], balls[k]->transform().position().y);
                if (vy < 0.0f) phase[k] = 2;
            }
        }
    }
    std::vector<bool> hit(balls.size());
    for (std::size_t k = 0; k < balls.size(); ++k) hit[k] = phase[k] > 0;
    for (std::size_t k = 0; k < balls.size(); ++k) {
        SCOPED_TRACE(cases[k].name);
        const float share = hit[k] ? (best[k] + 0.9f) / 0.9f : 0.0f;
        EXPECT_GE(share, cases[k].lowest);
        EXPECT_LE(share, cases[k].highest);
    }
}

TEST_F(ContactTest, InstantiatedPrefabCarriesItsPhysicsSettings) {
    GameObject& prefab = scene_->CreatePrefab("crate");
    prefab.AddComponent<BoxCollider>()->size = {0.3f, 0.3f, 0.3f};
    Rigidbody* body = prefab.AddComponent<Rigidbody>();
    body->mass = 4.0f;
    body->useGravity = false;
    body->constraints = static_cast<RigidbodyConstraints>(56);
    GameObject* copy = Object::Instantiate(&prefab, Vector3{1, 0, 0}, Quaternion::identity);
    ASSERT_NE(copy, nullptr);
    Rigidbody* copied = copy->GetComponent<Rigidbody>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->mass, 4.0f);
    EXPECT_EQ(static_cast<int>(copied->constraints), 56);
    EXPECT_EQ(copy->GetComponent<BoxCollider>()->size, (Vector3{0.3f, 0.3f, 0.3f}));
    Step();
    copied->AddForce({8, 0, 0}, ForceMode::Impulse);
    Step();
    EXPECT_NEAR(copied->velocity().x, 2.0f, 1e-5f);  // 8 N·s on 4 kg
    // The dormant prefab takes no part.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.2f).size(), 0u);
}

}  // namespace
}  // namespace engine::testing
