#pragma once
// Base of the joints. A joint ties the body on its own object to connectedBody, or to the world
// when that is null; it is built at the next fixed step from the bodies' poses then, and built
// again whenever its settings or its connected body change. Plain fields are read every step.

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/base/Vector3.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Ref.h"
#include "engine/physics/JointTypes.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
struct JointSetup;

class Joint : public Component {
    BRAKKEL_COMPONENT(Joint, Component)

public:
    Joint();
    ~Joint() override;

    /// null: held to the world at the anchor.
    Ref<Rigidbody> connectedBody;
    /// In this object's local space.
    Vector3 anchor;
    /// Primary axis in this object's local space (the hinge's turning axis).
    Vector3 axis{1.0f, 0.0f, 0.0f};
    /// Newtons / newton-metres the joint may carry before it breaks (infinite: never). When it
    /// breaks, the object's components get OnJointBreak(force) after the step, and the joint is
    /// destroyed. 0 breaks it at the next step.
    float breakForce = std::numeric_limits<float>::infinity();
    float breakTorque = std::numeric_limits<float>::infinity();
    /// Whether the two joined bodies collide with each other.
    bool enableCollision = false;

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(TypeBuilder<Joint>& type);

    /// True while the joint is built in the simulation.
    bool isBuilt() const;
    /// How far apart, in metres, the joint's anchor point on its own body and the matching point
    /// on the connected body (or the world) lie now: how much the joint is stretched. 0 while
    /// the joint is not built.
    float AnchorGap() const;

protected:
    /// What the joint holds, in its frame: x = axis, y = secondary axis, z = x × y.
    virtual JointSetup Describe() const = 0;
    /// Secondary axis (local space) used for the frame's y.
    virtual Vector3 SecondaryAxis() const { return {0.0f, 1.0f, 0.0f}; }
    /// This body's turn about the axis against the connected body (or the world), in degrees,
    /// relative to the pose at build time (0 when not built).
    float CurrentAngle() const;
    /// Angular speed about the axis in degrees per second.
    float CurrentAngularSpeed() const;

public:
    // Simulation state, internal to engine/physics.
    struct Runtime;
    std::unique_ptr<Runtime> runtime_;
    friend struct JointBuilder;
};

}  // namespace engine
