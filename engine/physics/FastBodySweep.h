#pragma once
// Keeps fast bodies from passing through what lies in their way within a step (internal to
// engine/physics). A step finds contacts only where shapes already touch, so a coin thrown at
// 80 m/s (1.6 m a step), a blade swung on the drag spring or a bullet would cross a wall, the
// floor or a boss's limb without ever touching it.
//
// When a step moves a body (after the solver, so deflections count) further than its threshold,
// the body is swept along that motion shape by shape (every collider of a compound) against all
// it collides with: layers, ignored pairs and joined bodies as for contacts; triggers never stop
// it. Where a shape would first strike a surface it is moving into, the body stops a few
// millimetres into it, velocity kept, so the next step makes the contact and the solver stops
// it there, with the usual contact events. Turning within the step is not swept.
class btCollisionShape;
class btCollisionWorld;
class btRigidBody;
class btVector3;

namespace engine {

class TouchingContacts;

class FastBodySweep {
public:
    /// The motion per step above which a body of SHAPE is swept: its smallest half size across
    /// the play plane (further than that and its middle can reach past a thin board's).
    static float SweptMotion(const btCollisionShape& shape);
    /// How far along MOTION (0 to 1) BODY may move before it is stopped: just past where one of
    /// its shapes first strikes a surface it heads into; 1 when nothing is in the way. TOUCHING,
    /// when given, lets a single convex body skip the convex bodies it touches and leaves.
    static float Allowed(btCollisionWorld& world, btRigidBody& body, const btVector3& motion,
                         const TouchingContacts* touching = nullptr);
};

}  // namespace engine
