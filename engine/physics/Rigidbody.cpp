/*
 * Forwards a component's calls either straight to its Bullet body or into runtime state that waits
 * for the physics world. Velocity, sleep and wake calls act on the Bullet body and do nothing
 * until it exists. Forces, move targets and centre-of-mass changes are only recorded in runtime_,
 * so they can be made earlier. Position and rotation go through the transform, not through Bullet.
 */
#include "engine/physics/Rigidbody.h"

#include <limits>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CoreAdapter.h"
#include "engine/physics/ExplosionForce.h"
#include "engine/physics/PhysicsRuntime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_detail;

// runtime_ is allocated here, before any body exists, because the force, move and centre-of-mass
// methods write to it without a null check.
Rigidbody::Rigidbody() : runtime_(std::make_unique<BodyRuntime>()) {}

Rigidbody::~Rigidbody() {
    // Existing() is used because the world may already be torn down when the component dies.
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Remove(*this);
}

void Rigidbody::Awake() {
    // The id is taken before Add so the world never registers this body with id 0; NextId counts
    // up from 1.
    id_ = PhysicsWorld::Instance().NextId();
    PhysicsWorld::Instance().Add(*this);
}

// The destructor calls Remove again later, so Remove has to accept a body that has already left.
void Rigidbody::OnDestroy() { PhysicsWorld::Instance().Remove(*this); }

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity)
        .Field("constraints", &Rigidbody::constraints);
}

bool Rigidbody::runtimeReady() const { return runtime_ && runtime_->body != nullptr; }
btRigidBody* Rigidbody::bulletBody() const { return runtime_->body.get(); }
bool Rigidbody::inSimulation() const { return runtime_->inWorld; }
std::uint32_t Rigidbody::shapeGeneration() const { return runtime_->shapeGeneration; }

void Rigidbody::SetFreezeRotation(bool freeze) {
    constraints = freeze ? (constraints | RigidbodyConstraints::FreezeRotation)
                         : (constraints & RigidbodyConstraints::FreezePosition);
}

Vector3 Rigidbody::velocity() const { return runtimeReady() ? FromBt(runtime_->body->getLinearVelocity()) : Vector3::zero; }

void Rigidbody::SetVelocity(const Vector3& v) {
    if (!runtimeReady()) return;
    runtime_->body->setLinearVelocity(ToBt(v));
    // Only a non-zero velocity wakes the body, so writing zero to a sleeping one leaves it asleep.
    if (v.sqrMagnitude() > 0.0f) runtime_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return runtimeReady() ? FromBt(runtime_->body->getAngularVelocity()) : Vector3::zero;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (!runtimeReady()) return;
    runtime_->body->setAngularVelocity(ToBt(w));
    if (w.sqrMagnitude() > 0.0f) runtime_->body->activate(true);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (!runtimeReady()) return Vector3::zero;
    const btRigidBody& b = *runtime_->body;
    // Bullet wants the offset from the centre of mass in world axes and returns v + w x r: spin
    // (0,2,0) at offset (1,0,0) adds (0,0,-2).
    return FromBt(b.getVelocityInLocalPoint(ToBt(worldPoint) - b.getCenterOfMassPosition()));
}

Vector3 Rigidbody::centerOfMass() const { return runtime_->centerOfMass; }

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    runtime_->centerOfMass = local;
    runtime_->customCenterOfMass = true;
    runtime_->shapeDirty = true;
}

void Rigidbody::ResetCenterOfMass() {
    // The stored centre is not touched here, so centerOfMass() still returns the old value right
    // after this call.
    runtime_->customCenterOfMass = false;
    runtime_->shapeDirty = true;
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (runtimeReady() && runtime_->inWorld) return FromBt(runtime_->body->getCenterOfMassPosition());
    return transform().position() + transform().rotation() * runtime_->centerOfMass;
}

Vector3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::SetPosition(const Vector3& p) { transform().SetPosition(p); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::SetRotation(const Quaternion& q) { transform().SetRotation(q); }

void Rigidbody::MovePosition(const Vector3& p) {
    // One target is held, so a later call before it is consumed replaces the earlier one.
    runtime_->pendingMove = true;
    runtime_->movePosition = p;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    runtime_->pendingRotate = true;
    runtime_->moveRotation = q;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) { runtime_->forces.AddForce(force, mode); }

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    // The rotation is applied now, so turning the object afterwards does not redirect the force
    // already summed.
    AddForce(transform().rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) { runtime_->forces.AddTorque(torque, mode); }

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(transform().rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    AddForce(force, mode);
    const Vector3 lever = position - worldCenterOfMass();
    // The mass-free modes still turn the body through its inertia: as the same push on this mass.
    switch (mode) {
        // With mass 2, force (0,0,3) and lever (1,0,0), the torque is (1,0,0) x (0,0,6) =
        // (0,-6,0), added as an impulse.
        case ForceMode::VelocityChange: AddTorque(Vector3::Cross(lever, force * mass), ForceMode::Impulse); break;
        case ForceMode::Acceleration: AddTorque(Vector3::Cross(lever, force * mass), ForceMode::Force); break;
        case ForceMode::Force:
        case ForceMode::Impulse: AddTorque(Vector3::Cross(lever, force), mode); break;
    }
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    PhysicsWorld& world = PhysicsWorld::Instance();
    // Shapes and poses are synced first so the closest points below reflect transforms moved since
    // the last step.
    world.SyncScene();
    const Vector3 centre = worldCenterOfMass();
    // The centre of mass stands in as the nearest point when no collider is attached.
    Vector3 nearest = centre;
    float best = std::numeric_limits<float>::infinity();
    for (const Collider* c : world.AttachedColliders(*this)) {
        const Vector3 p = c->ClosestPoint(position);
        const float d = (p - position).sqrMagnitude();
        // Squared distances are enough for comparing, and on a tie the earlier collider is kept.
        if (d < best) {
            best = d;
            nearest = p;
        }
    }
    // An empty result means no push, and then neither force nor torque is added.
    if (const auto push = ComputeExplosionPush(force, position, radius, upwardsModifier, nearest, centre)) {
        AddForceAtPosition(push->force, push->position, mode);
    }
}

void Rigidbody::Sleep() {
    if (!runtimeReady()) return;
    runtime_->body->setLinearVelocity(btVector3(0, 0, 0));
    runtime_->body->setAngularVelocity(btVector3(0, 0, 0));
    // A kinematic body only has its velocities zeroed; its activation state is left alone.
    if (!runtime_->kinematic) runtime_->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (runtimeReady()) runtime_->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    return runtimeReady() && runtime_->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
