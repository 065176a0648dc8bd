// The rag-doll rig as a whole: holding the boss still, triggers, kinematic switching, moving,
// velocity, rescaling with the joints rebuilt, loose hands and attaching outside objects.

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/toolkit/OrloConst.h"

namespace game {

using engine::ConfigurableJoint;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;

namespace {
// Moves, freezes and rebuilds the boss's jointed parts as one body. The methods share the six part
// references and skip parts that are missing, though moving and rescaling give up entirely without
// the body, their point of reference. Five anchors under the body carry the limbs: a fixed joint
// ties each anchor to the body, and a limb's configurable joint connects to its anchor. Rescaling
// therefore has to undo those ties, pose the rig and tie it again in that order, while the other
// methods leave the connections alone.
engine::Rigidbody* BodyOf(BodyPart* part) { return part != nullptr ? part->GetComponent<Rigidbody>() : nullptr; }

// Local z is read back and kept, so posing a part in the plane never changes its depth.
void SetLocalXY(BodyPart* part, float x, float y) {
    if (part == nullptr) return;
    const Vector3 p = part->transform().localPosition();
    part->transform().SetLocalPosition({x, y, p.z});
}

void ResetRotation(BodyPart* part) {
    if (part != nullptr) part->transform().SetLocalRotation(engine::Quaternion::identity);
}

GameObject* FindAnchor(BodyPart* bodyPart, std::string_view name) {
    if (bodyPart == nullptr) return nullptr;
    engine::Transform* found = bodyPart->transform().Find(name);
    return found != nullptr ? &found->gameObject() : nullptr;
}
}  // namespace

// Sets isBusy and, when asked, puts the six parts in a fixed upright pose before freezing.
// UnlockBoss releases the hold but does not bring back the pose the parts had before.
void BossScript::LockBoss(bool pose) {
    isBusy = true;
    if (pose) {
        ResetRotation(head.Get());
        ResetRotation(body.Get());
        if (BodyPart* b = body.Get()) b->transform().SetLocalPosition(Vector3::zero);
        SetLocalXY(head.Get(), 0.0f, 0.3242876f);
        SetLocalXY(rightFoot.Get(), 0.075f, -0.13f);
        SetLocalXY(leftFoot.Get(), -0.075f, -0.13f);
        SetLocalXY(rightHand.Get(), 0.177f, 0.101f);
        SetLocalXY(leftHand.Get(), -0.177f, 0.101f);
        ResetRotation(rightFoot.Get());
        ResetRotation(leftFoot.Get());
        ResetRotation(rightHand.Get());
        ResetRotation(leftHand.Get());
    }
    // This sweeps every Rigidbody found under the boss, not just the six parts, so the anchors'
    // bodies freeze too, as does that of an object parented by AttachToBoss.
    for (Rigidbody* rb : gameObject().GetComponentsInChildren<Rigidbody>(true)) rb->isKinematic = true;
}

// Clears isKinematic on every body under the boss whatever its value was before the lock, so a
// body that has to stay kinematic must be set again afterwards.
void BossScript::UnlockBoss() {
    for (Rigidbody* rb : gameObject().GetComponentsInChildren<Rigidbody>(true)) rb->isKinematic = false;
    isBusy = false;
}

void BossScript::SetCollidersTrigger(bool trigger) {
    for (const auto& part : {head, body, rightFoot, leftFoot, rightHand, leftHand}) {
        BodyPart* p = part.Get();
        if (p == nullptr) continue;
        if (auto* collider = p->GetComponent<engine::Collider>()) collider->isTrigger = trigger;
    }
}

// Touches only the six parts and leaves isBusy alone, unlike LockBoss, so reactions that test
// isBusy are not held back by this call.
void BossScript::MakeBossKinematic(bool kinematic) {
    for (const auto& part : {head, body, leftFoot, rightFoot, leftHand, rightHand}) {
        if (Rigidbody* rb = BodyOf(part.Get())) rb->isKinematic = kinematic;
    }
}

// All parts get the same velocity, so the rig travels as a whole and its joints are not pulled
// apart by differing speeds.
void BossScript::SetBossVelocityTo(const Vector3& velocity) {
    for (const auto& part : {head, body, rightFoot, rightHand, leftFoot, leftHand}) {
        if (Rigidbody* rb = BodyOf(part.Get())) rb->SetVelocity(velocity);
    }
}

// Puts every part on the same x and y; only the depth differences between limbs and body survive.
void BossScript::MoveBossTo(const Vector3& point) {
    BodyPart* b = body.Get();
    if (b == nullptr) return;
    for (const auto& part : {head, leftFoot, rightFoot, leftHand, rightHand}) {
        BodyPart* p = part.Get();
        if (p == nullptr) continue;
        // With point.z 2, a limb at z 0.5 and the body at z 0.3, the limb lands at 2.2.
        const float z = point.z + p->transform().position().z - b->transform().position().z;
        p->transform().SetPosition({point.x, point.y, z});
    }
    // The body moves last because the loop above measures each limb's depth against the body's old
    // z.
    b->transform().SetPosition(point);
}

// Rebuilds the joints at a new size: note the body's place, cut the connections, return to the
// start pose at scale 1, apply the scale, reconnect, then shift the rig back. Reconnecting in any
// other pose would make that pose the joints' rest pose.
void BossScript::RescaleBoss(float scale) {
    BodyPart* b = body.Get();
    if (b == nullptr) return;
    const Vector3 p = b->transform().position();
    for (std::string_view name : kAnchorNames) {
        if (GameObject* anchor = FindAnchor(b, name)) {
            if (auto* fixed = anchor->GetComponent<engine::FixedJoint>()) engine::Object::Destroy(*fixed);
        }
    }
    const std::array<engine::Ref<BodyPart>, 5> limbs = {leftHand, rightHand, head, leftFoot, rightFoot};
    // Pairs each entry of limbs with its anchor, and the two orders differ: limbs[2] is the head,
    // whose name is kAnchorNames[0]. Change both arrays together.
    const std::array<std::string_view, 5> limbAnchors = {kAnchorNames[1], kAnchorNames[2], kAnchorNames[0],
                                                         kAnchorNames[3], kAnchorNames[4]};
    for (const auto& limb : limbs) {
        if (BodyPart* l = limb.Get()) {
            if (auto* joint = l->GetComponent<ConfigurableJoint>()) joint->connectedBody = nullptr;
        }
    }
    // startPosition is applied as a world position at unit scale, so the scale below stretches the
    // start pose evenly; applying the scale first would leave the distances between parts
    // unscaled.
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    const std::array<engine::Ref<BodyPart>, 6> order = {head, body, leftHand, rightHand, leftFoot, rightFoot};
    for (const auto& part : order) {
        if (BodyPart* q = part.Get()) q->transform().SetPosition(q->startPosition);
    }
    for (const auto& part : order) {
        if (BodyPart* q = part.Get()) q->transform().SetRotation(q->startRotation);
    }
    transform().SetLocalScale({scale, scale, scale});
    Rigidbody* bodyRb = BodyOf(b);
    for (std::string_view name : kAnchorNames) {
        if (GameObject* anchor = FindAnchor(b, name)) {
            if (auto* fixed = anchor->AddComponent<engine::FixedJoint>()) fixed->connectedBody = bodyRb;
        }
    }
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        BodyPart* l = limbs[i].Get();
        GameObject* anchor = FindAnchor(b, limbAnchors[i]);
        if (l == nullptr || anchor == nullptr) continue;
        if (auto* joint = l->GetComponent<ConfigurableJoint>()) joint->connectedBody = anchor->GetComponent<Rigidbody>();
    }
    // The whole rig moves so that the body is back at its old x and y, each part keeping its
    // offset from the body: our joints take their rest pose from the bodies as they stand when
    // the joints are next built, so stacking the parts on one point would keep them collapsed.
    const Vector3 bodyAt = b->transform().position();
    // bodyAt is taken before the loop because the body itself moves on the second pass. If it was
    // at x 3 and now stands at 1, a head at 1.2 goes to 3.2. Depth is left as the rebuild made it.
    for (const auto& part : order) {
        if (BodyPart* q = part.Get()) {
            const Vector3 at = q->transform().position();
            q->transform().SetPosition({at.x - bodyAt.x + p.x, at.y - bodyAt.y + p.y, at.z});
        }
    }
}

// The flag is static, so this switches standing up for every boss at once.
void BossScript::SetBossStandable(bool standable) { canStandUp = standable; }

// A null argument is ignored silently, while a part without the boss tag is refused with a
// warning; in both cases the object is neither listed nor reparented.
void BossScript::AttachToBoss(GameObject* object, GameObject* part) {
    if (object == nullptr || part == nullptr) return;
    if (!part->CompareTag(OrloConst::bossTag)) {
        engine::Log::Warning("AttachToBoss: '" + part->name() + "' is not a boss part", "BossScript");
        return;
    }
    attachedObjects.push_back(object);
    object->transform().SetParent(&part->transform());
}

// Affects the hands only. KillBoss loosens them and WakeUpBoss tightens them again.
void BossScript::MakeLimbsLoose(bool loose) {
    const float limit = loose ? kLooseHandLimit : kTightHandLimit;
    BodyPart* left = leftHand.Get();
    auto* leftJoint = left != nullptr ? left->GetComponent<ConfigurableJoint>() : nullptr;
    if (leftJoint == nullptr) return;
    // The left hand's limit record serves as the template for both hands, so the right hand also
    // takes over its other settings. Without a left joint the method has already returned and the
    // right hand stays as it was.
    engine::SoftJointLimit record = leftJoint->angularZLimit();
    record.limit = limit;
    leftJoint->SetAngularZLimit(record);
    for (BodyPart* hand : {left, rightHand.Get()}) {
        if (hand == nullptr) continue;
        if (auto* collider = hand->GetComponent<engine::Collider>()) collider->enabled = !loose;
    }
    if (BodyPart* right = rightHand.Get()) {
        if (auto* joint = right->GetComponent<ConfigurableJoint>()) joint->SetAngularZLimit(record);
    }
}

// Stores each anchor's local pose by slot, so jointObjects must keep the limb-slot order. The
// smaller size bounds the loop, as the list may be shorter or longer than the five slots; an empty
// entry leaves its slot untouched.
void BossScript::MemorizeJoinLocations() {
    const std::size_t count = std::min(jointObjects.size(), jointLocalPositions.size());
    for (std::size_t i = 0; i < count; ++i) {
        GameObject* anchor = jointObjects[i].Get();
        if (anchor == nullptr) continue;
        jointLocalPositions[i] = anchor->transform().localPosition();
        jointLocalRotations[i] = anchor->transform().localRotation();
    }
}

}  // namespace game
