#include "game/stages/classroom/HighSchoolLeftSpeakerScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace game {

void HighSchoolLeftSpeakerScript::DestroyWorkingSpeaker() {
    HighSchoolSpeakerScript::DestroyWorkingSpeaker();
    transform().SetRotation(engine::Quaternion::identity);
    // It hangs still on the wall until it breaks (a body that never moves leaves the rest of the
    // room's physics as it was); from now on it swings on its hinge.
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->isKinematic = false;
        body->useGravity = true;
    }
    if (auto* hinge = GetComponent<engine::HingeJoint>()) {
        auto limits = hinge->limits();
        limits.min = -90.0f;
        limits.max = 90.0f;
        hinge->SetLimits(limits);
        auto spring = hinge->spring();
        spring.damper = 0.1f;
        hinge->SetSpring(spring);
    }
    if (auto* sphere = GetComponent<engine::SphereCollider>()) sphere->center.y = -0.23f;
    if (waveAnchor) {
        engine::Vector3 p = waveAnchor->position();
        p.y -= 0.45f;
        waveAnchor->SetPosition(p);
    }
    gameObject().SetLayer(kBrokenLayer);
}

}  // namespace game
