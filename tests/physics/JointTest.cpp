// Joints: holding, breaking by force, hinge limits, world anchors and changed connections.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/SpringJoint.h"
#include "tests/physics/PhysicsTestScene.h"

namespace engine::testing {
namespace {

class JointTest : public PhysicsScene {};

TEST_F(JointTest, BreakForceThresholdRaisesOnJointBreakAndTheJointGoes) {
    // A 1 kg body held to the world under gravity: the joint carries about 9.81 N.
    struct Case {
        float breakForce;
        bool breaks;
    };
    const Case cases[] = {{5.0f, true}, {0.0f, true}, {20.0f, false}};
    float x = 0.0f;
    std::vector<std::pair<const Case*, Ref<FixedJoint>>> joints;
    std::vector<Recorder*> logs;
    for (const Case& c : cases) {
        Rigidbody& body = BoxBody("hung", {x, 0, 0});
        x += 2.0f;
        FixedJoint* joint = body.gameObject().AddComponent<FixedJoint>();
        joint->breakForce = c.breakForce;
        joints.emplace_back(&c, Ref<FixedJoint>(joint));
        logs.push_back(&Record(body.gameObject()));
    }
    Step(30);
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const Case& c = *joints[i].first;
        SCOPED_TRACE(::testing::Message() << "breakForce " << c.breakForce);
        EXPECT_EQ(logs[i]->Count("JointBreak"), c.breaks ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(joints[i].second), !c.breaks);
        Rigidbody* body = logs[i]->GetComponent<Rigidbody>();
        if (c.breaks) {
            EXPECT_LT(body->transform().position().y, -0.1f);  // fell once free
            EXPECT_EQ(logs[i]->First("JointBreak")->step, 0);  // at the very first step
        } else {
            EXPECT_NEAR(body->transform().position().y, 0.0f, 0.01f);
        }
    }
}

TEST_F(JointTest, FixedJointToABodyCarriesItAndConnectedBodyCanChange) {
    Rigidbody& anchor = BoxBody("anchor", {0, 0, 0});
    anchor.isKinematic = true;
    Rigidbody& load = BoxBody("load", {0.3f, 0, 0});
    FixedJoint* joint = load.gameObject().AddComponent<FixedJoint>();
    joint->connectedBody = Ref<Rigidbody>(&anchor);
    Step(20);
    EXPECT_NEAR(load.transform().position().y, 0.0f, 0.01f);
    joint->connectedBody = nullptr;  // now held to the world where it is
    anchor.transform().SetPosition({0, 1, 0});
    Step(20);
    EXPECT_NEAR(load.transform().position().y, 0.0f, 0.01f);
    Object::Destroy(joint);
    Step(30);
    EXPECT_LT(load.transform().position().y, -0.2f);
}

TEST_F(JointTest, HingeTurnsAboutItsAxisWithinItsLimits) {
    Physics::SetGravity({0, 0, 0});
    struct Case {
        float min, max;
        float push;             // angular speed about z, rad/s
        float lowest, highest;  // hinge angle must stay within (degrees, with some give)
        bool passesHalfTurn;    // comes to the half turn
    };
    const Case cases[] = {
        {-30.0f, 30.0f, 6.0f, -35.0f, 35.0f, false},
        {-30.0f, 30.0f, -6.0f, -35.0f, 35.0f, false},
        // min above max: the arc runs from 180 up through -180 round to 110, leaving 110..180
        // out. Pushed up, it stops at 110; pushed down, at the half turn.
        {180.0f, 110.0f, 6.0f, -180.0f, 115.0f, false},
        {180.0f, 110.0f, -4.0f, -180.0f, 115.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max << " push " << c.push);
        Rigidbody& body = BoxBody("door", {0, 0, 0}, {0.6f, 0.1f, 0.1f});
        body.angularDrag = 0.0f;
        HingeJoint* hinge = body.gameObject().AddComponent<HingeJoint>();
        hinge->anchor = {-0.3f, 0, 0};
        hinge->axis = {0, 0, 1};
        hinge->useLimits = true;
        hinge->SetLimits({c.min, c.max, 0.0f});
        Step();
        body.SetAngularVelocity({0, 0, c.push});
        float lo = 0.0f;
        float hi = 0.0f;
        bool passed = false;
        float last = 0.0f;
        for (int i = 0; i < 100; ++i) {
            Step();
            const float a = hinge->angle();
            if (std::fabs(a) > 170.0f) passed = true;
            last = a;
            lo = std::min(lo, a);
            hi = std::max(hi, a);
            // The anchor end stays put.
            const Vector3 end = body.transform().TransformPoint({-0.3f, 0, 0});
            ASSERT_NEAR(end.x, -0.3f, 0.02f);
            ASSERT_NEAR(end.y, 0.0f, 0.02f);
        }
        EXPECT_GE(lo, c.lowest);
        EXPECT_LE(hi, c.highest);
        EXPECT_GT(std::max(std::fabs(lo), std::fabs(hi)), 20.0f);  // it did turn
        EXPECT_EQ(passed, c.passesHalfTurn);
        if (c.passesHalfTurn) {
            EXPECT_GT(std::fabs(last), 170.0f);  // held at the half turn, not let into the gap
        }
        Object::Destroy(&body.gameObject());
        Step();
    }
}

TEST_F(JointTest, HingeMotorDrivesAndHingeSpringReturns) {
    Physics::SetGravity({0, 0, 0});
    Rigidbody& driven = BoxBody("wheel", {0, 0, 0}, {0.4f, 0.1f, 0.1f});
    Rigidbody& sprung = BoxBody("flap", {3, 0, 0}, {0.4f, 0.1f, 0.1f});
    for (Rigidbody* b : {&driven, &sprung}) b->angularDrag = 0.0f;
    HingeJoint* motor = driven.gameObject().AddComponent<HingeJoint>();
    motor->axis = {0, 0, 1};
    motor->useMotor = true;
    motor->SetMotor({90.0f, 100.0f, false});  // 90 degrees per second
    HingeJoint* spring = sprung.gameObject().AddComponent<HingeJoint>();
    spring->axis = {0, 0, 1};
    spring->anchor = {-0.2f, 0, 0};
    spring->useSpring = true;
    spring->SetSpring({2.0f, 0.2f, 0.0f});
    Step();
    sprung.SetAngularVelocity({0, 0, 3.0f});
    Step(100);
    EXPECT_NEAR(motor->velocity(), 90.0f, 5.0f);
    EXPECT_NEAR(driven.angularVelocity().z * 180.0f / 3.14159265f, 90.0f, 5.0f);
    Step(400);
    EXPECT_LT(std::fabs(spring->angle()), 10.0f);  // pulled back towards 0 and damped
}

TEST_F(JointTest, BreakTorqueIsItsOwnThreshold) {
    Physics::SetGravity({0, 0, 0});
    struct Case {
        float breakTorque;
        bool breaks;
    };
    const Case cases[] = {{0.5f, true}, {1000.0f, false}};
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breakTorque);
        Rigidbody& body = BoxBody("held", {x, 0, 0});
        x += 2.0f;
        FixedJoint* joint = body.gameObject().AddComponent<FixedJoint>();
        joint->breakForce = 1e6f;  // only the twist can break it
        joint->breakTorque = c.breakTorque;
        Ref<FixedJoint> handle(joint);
        Step();
        body.AddTorque({0, 0, 200.0f});  // 200 N·m for one step
        Step(2);
        EXPECT_EQ(static_cast<bool>(handle), !c.breaks);
    }
}

TEST_F(JointTest, SpringJointToTheWorldPullsBackToTheAnchor) {
    Physics::SetGravity({0, 0, 0});
    Rigidbody& body = SphereBody("held", {0, 0, 0});
    body.drag = 2.0f;
    SpringJoint* spring = body.gameObject().AddComponent<SpringJoint>();
    spring->spring = 50.0f;
    spring->damper = 1.0f;
    Step();
    body.transform().SetPosition({0.5f, 0, 0});
    Step(150);
    EXPECT_NEAR(body.transform().position().x, 0.0f, 0.05f);
}

TEST_F(JointTest, SpringJointHoldsItsLoadAtTheStiffnessAsked) {
    // A load hung on a spring with no rest length from a kinematic holder (as a finger drags a
    // body) settles m·g / k below it and then stays still. The drag springs are 3000 N/m per kg,
    // far stiffer than a cautious stability guard lets through at 50 Hz.
    struct Case {
        const char* what;
        float mass;    // kg
        float spring;  // N/m
        float sag;     // m, expected
        float within;  // m
    };
    const float g = 9.81f;
    const Case cases[] = {
        {"drag spring on 1 kg", 1.0f, 3000.0f, g / 3000.0f, 0.0005f},
        {"drag spring on a 50 g part", 0.05f, 150.0f, g / 3000.0f, 0.0005f},
        {"drag spring on 5.85 kg", 5.85f, 17550.0f, g / 3000.0f, 0.0005f},
        {"soft spring", 1.0f, 100.0f, g / 100.0f, 0.002f},
        // Too stiff to step explicitly at 50 Hz: held firmly instead of thrown off.
        {"stiffer than the step allows", 0.05f, 1.0e6f, 0.0f, 0.003f},
    };
    struct Hung {
        const Case* c;
        Rigidbody* load;
    };
    std::vector<Hung> hung;
    float x = 0.0f;
    for (const Case& c : cases) {
        Rigidbody& holder = BoxBody("holder", {x, 1.0f, 0}, {0.001f, 0.001f, 0.001f});
        holder.isKinematic = true;
        Rigidbody& load = SphereBody("load", {x, 1.0f, 0});
        load.mass = c.mass;
        load.drag = 5.0f;  // settles within the run; drag never shifts where it settles
        SpringJoint* spring = holder.gameObject().AddComponent<SpringJoint>();
        spring->spring = c.spring;
        spring->damper = 0.0f;
        spring->connectedBody = Ref<Rigidbody>(&load);
        hung.push_back({&c, &load});
        x += 2.0f;
    }
    Step(150);
    std::vector<float> lowest(hung.size(), 1.0e9f), highest(hung.size(), -1.0e9f);
    for (int i = 0; i < 50; ++i) {
        Step();
        for (std::size_t k = 0; k < hung.size(); ++k) {
            const float y = hung[k].load->transform().position().y;
            lowest[k] = std::min(lowest[k], y);
            highest[k] = std::max(highest[k], y);
        }
    }
    for (std::size_t k = 0; k < hung.size(); ++k) {
        const Case& c = *hung[k].c;
        SCOPED_TRACE(c.what);
        const float sag = 1.0f - hung[k].load->transform().position().y;
        EXPECT_NEAR(sag, c.sag, c.within);
        EXPECT_LT(highest[k] - lowest[k], 0.0005f);  // at rest, no jitter
        EXPECT_NEAR(hung[k].load->transform().position().x, 2.0f * static_cast<float>(k), 0.001f);
    }
}

TEST_F(JointTest, SpringJointTooStiffForTheStepStaysCalm) {
    // Springs far stiffer than a 50 Hz step can follow, on light bodies held off their centre
    // (where turning makes the body lighter still for the spring) and with the most damping: the
    // holder sweeps across and stops; the load follows it without being flung.
    Physics::SetGravity({0, 0, 0});
    struct Case {
        const char* what;
        float spring, damper;
        Vector3 grip;  // where on the rod the spring holds, from its centre
    };
    const Case cases[] = {
        {"stiff, at the centre", 1.0e6f, 0.0f, {0, 0, 0}},
        {"stiff, at the end", 1.0e6f, 0.0f, {0, 0.25f, 0}},
        {"stiff and damped, at the end", 1.0e6f, 1.0e4f, {0, 0.25f, 0}},
        {"drag spring, at the end", 150.0f, 0.0f, {0, 0.25f, 0}},
    };
    struct Held {
        const Case* c;
        Rigidbody* holder;
        Rigidbody* rod;
    };
    std::vector<Held> held;
    float y = 0.0f;
    for (const Case& c : cases) {
        Rigidbody& holder = BoxBody("holder", Vector3(0, y, 0) + c.grip, {0.001f, 0.001f, 0.001f});
        holder.isKinematic = true;
        Rigidbody& rod = BoxBody("rod", {0, y, 0}, {0.04f, 0.5f, 0.04f});
        rod.mass = 0.05f;
        rod.drag = 1.0f;
        SpringJoint* spring = holder.gameObject().AddComponent<SpringJoint>();
        spring->spring = c.spring;
        spring->damper = c.damper;
        spring->connectedBody = Ref<Rigidbody>(&rod);
        held.push_back({&c, &holder, &rod});
        y += 2.0f;
    }
    Step();
    std::vector<float> fastest(held.size(), 0.0f);
    for (int i = 0; i < 250; ++i) {
        for (Held& h : held) {
            if (i < 50) h.holder->transform().SetPosition(h.holder->transform().position() + Vector3(0.02f, 0, 0));
        }
        Step();
        for (std::size_t k = 0; k < held.size(); ++k) fastest[k] = std::max(fastest[k], held[k].rod->velocity().magnitude());
    }
    for (std::size_t k = 0; k < held.size(); ++k) {
        SCOPED_TRACE(held[k].c->what);
        const Vector3 grip = held[k].rod->transform().TransformPoint(held[k].c->grip);
        EXPECT_LT(Vector3::Distance(grip, held[k].holder->transform().position()), 0.02f);
        EXPECT_LT(fastest[k], 3.0f);  // the holder moved at 1 m/s
    }
}

TEST_F(JointTest, ConfigurableJointLocksAndFreesAxes) {
    Physics::SetGravity({0, 0, 0});
    Rigidbody& body = BoxBody("limb", {0, 0, 0}, {0.1f, 0.4f, 0.1f});
    ConfigurableJoint* joint = body.gameObject().AddComponent<ConfigurableJoint>();
    joint->anchor = {0, 0.2f, 0};
    joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
    joint->angularXMotion = joint->angularYMotion = ConfigurableJointMotion::Locked;
    joint->angularZMotion = ConfigurableJointMotion::Limited;
    joint->SetAngularZLimit({40.0f, 0, 0, 0});
    Step();
    body.SetAngularVelocity({0, 0, 8.0f});
    float maxTilt = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Step();
        const float z = body.transform().eulerAngles().z;
        maxTilt = std::max(maxTilt, z > 180.0f ? 360.0f - z : z);
        const Vector3 top = body.transform().TransformPoint({0, 0.2f, 0});
        ASSERT_NEAR(top.x, 0.0f, 0.02f);  // the anchor holds
        ASSERT_NEAR(top.y, 0.2f, 0.02f);
    }
    EXPECT_LT(maxTilt, 46.0f);
    EXPECT_GT(maxTilt, 20.0f);
}

}  // namespace
}  // namespace engine::testing
