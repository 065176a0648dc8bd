#include "engine/physics/JointProjection.h"

#include <cstddef>
#include <limits>

#include "engine/physics/JointRuntime.h"

namespace engine {

namespace {
constexpr float kTolerance = 1e-4f;  // metres: gaps this small are left to the solver
constexpr int kFixedPasses = 2;      // a chain of fixed joints comes together in any order
constexpr int kPointPasses = 3;

bool Movable(const btRigidBody& body) { return !body.isStaticOrKinematicObject(); }

bool LocksPosition(const JointSetup& setup) {
    for (int i = 0; i < 3; ++i) {
        if (setup.axes[static_cast<std::size_t>(i)].mode != JointAxis::Mode::Locked) return false;
    }
    return true;
}

bool LocksTurning(const JointSetup& setup) {
    for (int i = 3; i < 6; ++i) {
        if (setup.axes[static_cast<std::size_t>(i)].mode != JointAxis::Mode::Locked) return false;
    }
    return true;
}

void Place(btRigidBody& body, const btTransform& pose) {
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    body.activate(true);
}

// The rigid groups: bodies joined by fixed joints, as a small union-find.
class Groups {
public:
    void Clear() {
        bodies_.clear();
        parent_.clear();
        mass_.clear();
    }
    int Of(btRigidBody* body) {
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            if (bodies_[i] == body) return Root(static_cast<int>(i));
        }
        bodies_.push_back(body);
        parent_.push_back(static_cast<int>(parent_.size()));
        return parent_.back();
    }
    void Join(btRigidBody* a, btRigidBody* b) {
        const int ra = Of(a), rb = Of(b);
        if (ra != rb) parent_[static_cast<std::size_t>(ra)] = rb;
    }
    /// Once every join is made: each body points straight at its group. Bodies looked up later
    /// are groups of one.
    void Settle() {
        for (std::size_t i = 0; i < parent_.size(); ++i) parent_[i] = Root(static_cast<int>(i));
    }
    /// Total mass; infinite when the group cannot move. Kept once found: nothing changes it
    /// while the joints are projected.
    float Mass(int group) {
        const auto g = static_cast<std::size_t>(group);
        if (g >= mass_.size()) mass_.resize(bodies_.size(), -1.0f);
        if (mass_[g] < 0.0f) mass_[g] = SumMass(group);
        return mass_[g];
    }
    void Push(int group, const btVector3& dv) {
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            if (Root(static_cast<int>(i)) == group) bodies_[i]->setLinearVelocity(bodies_[i]->getLinearVelocity() + dv);
        }
    }
    void Shift(int group, const btVector3& by) {
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            if (Root(static_cast<int>(i)) != group) continue;
            btTransform pose = bodies_[i]->getWorldTransform();
            pose.setOrigin(pose.getOrigin() + by);
            Place(*bodies_[i], pose);
        }
    }

private:
    float SumMass(int group) const {
        float mass = 0.0f;
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            if (Root(static_cast<int>(i)) != group) continue;
            if (!Movable(*bodies_[i])) return std::numeric_limits<float>::infinity();
            mass += 1.0f / bodies_[i]->getInvMass();
        }
        return mass;
    }
    int Root(int i) const {
        while (parent_[static_cast<std::size_t>(i)] != i) i = parent_[static_cast<std::size_t>(i)];
        return i;
    }
    std::vector<btRigidBody*> bodies_;
    std::vector<int> parent_;
    std::vector<float> mass_;  // by group, negative until found
};

btVector3 Gap(const btGeneric6DofSpring2Constraint& c) {
    const btVector3 a = c.getRigidBodyA().getWorldTransform() * c.getFrameOffsetA().getOrigin();
    const btVector3 b = c.getRigidBodyB().getWorldTransform() * c.getFrameOffsetB().getOrigin();
    return b - a;
}

// Puts a fixed joint's own body onto its partner: same frame, turn included.
void CloseFixed(btGeneric6DofSpring2Constraint& c) {
    btRigidBody& a = c.getRigidBodyA();
    if (!Movable(a)) return;
    const btTransform target = c.getRigidBodyB().getWorldTransform() * c.getFrameOffsetB();
    const btTransform pose = target * c.getFrameOffsetA().inverse();
    if ((pose.getOrigin() - a.getWorldTransform().getOrigin()).length2() < kTolerance * kTolerance &&
        pose.getBasis() == a.getWorldTransform().getBasis()) {
        return;
    }
    Place(a, pose);
}
// The joint points still drift apart along the gap just closed: that motion is taken out, as an
// inelastic push between the two groups (momentum kept).
void StopOpening(const btGeneric6DofSpring2Constraint& c, const btVector3& n, float shareA, Groups& groups, int ga, int gb) {
    const btRigidBody& a = c.getRigidBodyA();
    const btRigidBody& b = c.getRigidBodyB();
    const btVector3 pa = a.getWorldTransform() * c.getFrameOffsetA().getOrigin();
    const btVector3 pb = b.getWorldTransform() * c.getFrameOffsetB().getOrigin();
    const btVector3 va = a.getVelocityInLocalPoint(pa - a.getCenterOfMassPosition());
    const btVector3 vb = b.getVelocityInLocalPoint(pb - b.getCenterOfMassPosition());
    const float closing = (va - vb).dot(n);  // n points from A's point to B's
    if (closing >= 0.0f) return;
    if (shareA > 0.0f) groups.Push(ga, n * (-closing * shareA));
    if (shareA < 1.0f) groups.Push(gb, n * (closing * (1.0f - shareA)));
}
}  // namespace

void JointProjection::Apply(const std::vector<Joint*>& joints) {
    // Kept from step to step so that a step allocates nothing (steps never nest).
    static std::vector<btGeneric6DofSpring2Constraint*> fixed, points;
    static Groups groups;
    fixed.clear();
    points.clear();
    groups.Clear();
    for (Joint* joint : joints) {
        auto& rt = *joint->runtime_;
        if (!rt.constraint || rt.broken || !LocksPosition(rt.setup)) continue;
        btGeneric6DofSpring2Constraint* c = rt.constraint.get();
        if (LocksTurning(rt.setup)) {
            fixed.push_back(c);
            if (Movable(c->getRigidBodyA()) && Movable(c->getRigidBodyB())) groups.Join(&c->getRigidBodyA(), &c->getRigidBodyB());
        } else {
            points.push_back(c);
        }
    }
    groups.Settle();
    for (int pass = 0; pass < kFixedPasses; ++pass) {
        for (btGeneric6DofSpring2Constraint* c : fixed) CloseFixed(*c);
    }
    for (int pass = 0; pass < kPointPasses; ++pass) {
        for (btGeneric6DofSpring2Constraint* c : points) {
            const btVector3 gap = Gap(*c);
            if (gap.length2() < kTolerance * kTolerance) continue;
            const int ga = groups.Of(&c->getRigidBodyA());
            const int gb = groups.Of(&c->getRigidBodyB());
            if (ga == gb) continue;
            const float ma = groups.Mass(ga), mb = groups.Mass(gb);
            const bool aFixed = ma == std::numeric_limits<float>::infinity();
            const bool bFixed = mb == std::numeric_limits<float>::infinity();
            if (aFixed && bFixed) continue;
            const float shareA = aFixed ? 0.0f : bFixed ? 1.0f : mb / (ma + mb);
            if (shareA > 0.0f) groups.Shift(ga, gap * shareA);
            if (shareA < 1.0f) groups.Shift(gb, gap * (shareA - 1.0f));
            StopOpening(*c, gap.normalized(), shareA, groups, ga, gb);
        }
    }
}

}  // namespace engine
