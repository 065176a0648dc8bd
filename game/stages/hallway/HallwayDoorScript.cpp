/*
 * Swings a door open or shut on taps and, on opening, hits the physics bodies within reach.
 * ClickAction toggles the door and calls SlamInto, which pushes loose bodies once and hands the
 * boss's torso to StartThrow. From then on Update pushes the torso frame by frame with a shrinking
 * force, until EndThrow puts gravity, spin drag and the forces back. flyingBody marks a running
 * throw, and ragdollParts holds what has to be restored.
 */
#include "game/stages/hallway/HallwayDoorScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayScene.h"
#include "game/stages/StageKit.h"
#include "game/stages/hallway/HallwayNames.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Rigidbody;
using engine::Vector3;
using namespace hallway;

void HallwayDoorScript::Reflect(engine::TypeBuilder<HallwayDoorScript>& type) {
    type.Field("hitEffectPrefab", &HallwayDoorScript::hitEffectPrefab)
        .Field("openSound", &HallwayDoorScript::openSound)
        .Field("closeSound", &HallwayDoorScript::closeSound)
        .Field("bossHitSound", &HallwayDoorScript::bossHitSound)
        .Field("objectHitSound", &HallwayDoorScript::objectHitSound)
        .Field("closedSprite", &HallwayDoorScript::closedSprite)
        .Field("openSprite", &HallwayDoorScript::openSprite)
        .Field("openColliderCentre", &HallwayDoorScript::openColliderCentre)
        .Field("baseForce", &HallwayDoorScript::baseForce)
        .Field("bossForceFactor", &HallwayDoorScript::bossForceFactor)
        .Field("otherForceFactor", &HallwayDoorScript::otherForceFactor)
        .Field("pushesPositiveX", &HallwayDoorScript::pushesPositiveX)
        .Field("maxFlyForce", &HallwayDoorScript::maxFlyForce)
        .Field("baseLimbForce", &HallwayDoorScript::baseLimbForce);
}

void HallwayDoorScript::Start() {
    // The closed centre is read before the first opening moves the box; CloseDoor needs it to put
    // the box back.
    if (auto* box = GetComponent<engine::BoxCollider>()) closedColliderCentre = box->center;
    isClosed = true;
    flyForce = maxFlyForce;
    limbForce = baseLimbForce;
}

void HallwayDoorScript::OpenDoor() {
    isClosed = false;
    stages::PlayAt(openSound, transform().position());
    OrloTool::SwitchImageTo(gameObject(), openSprite);
    if (auto* box = GetComponent<engine::BoxCollider>(); box != nullptr && openColliderCentre) {
        box->center = openColliderCentre->localPosition();
    }
}

void HallwayDoorScript::CloseDoor() {
    isClosed = true;
    stages::PlayAt(closeSound, transform().position());
    OrloTool::SwitchImageTo(gameObject(), closedSprite);
    if (auto* box = GetComponent<engine::BoxCollider>()) box->center = closedColliderCentre;
}

void HallwayDoorScript::ClickAction(const Vector3&, const Vector3&) {
    if (!isClosed) {
        CloseDoor();
        return;
    }
    OpenDoor();
    SlamInto();
}

void HallwayDoorScript::SlamInto() {
    const Vector3 at = transform().position();
    const float d = Direction();
    bool bossHit = false, otherHit = false;
    for (const auto& collider : engine::Physics::OverlapSphere(at, kReach)) {
        if (!collider) continue;
        engine::GameObject& object = collider->gameObject();
        auto* body = object.GetComponent<Rigidbody>();
        if (body == nullptr) continue;
        if (stages::IsBossPart(object)) {
            const bool torso = object.name() == kTorsoName;
            if (torso && hitEffectPrefab) {
                const Vector3 p = object.transform().position();
                PlayScene::InstantiateManaged(hitEffectPrefab.Get(), {p.x, p.y, p.z + 0.05f}, object.transform().rotation());
            }
            bossHit = true;
            // Other boss parts count as a hit but get no push here; the torso takes it for the
            // body. With the defaults that is 150 * 3 = 450 sideways, against 150 * 0.2 = 30 for a
            // loose object.
            if (torso) {
                const auto up = static_cast<float>(engine::Random::Range(40, 50));
                body->AddForce({d * baseForce * bossForceFactor, up, 0.0f}, engine::ForceMode::Impulse);
                StartThrow(*body);
            }
        } else {
            otherHit = true;
            const auto up = static_cast<float>(engine::Random::Range(0, 30));
            body->AddForce({d * baseForce * otherForceFactor, up, 0.0f}, engine::ForceMode::Impulse);
        }
        if (bossHit) stages::PlayAt(bossHitSound, at, kBossHitVolume);
        if (otherHit) stages::PlayAt(objectHitSound, at);
    }
}

void HallwayDoorScript::StartThrow(Rigidbody& torso) {
    // A hit during a running throw isn't counted as a new one, and flyForce goes on from where it
    // has faded to.
    if (!flyingBody) ++tally.doorThrows;
    flyingBody = &torso;
    throwFrames = 0;
    ragdollParts.clear();
    flyingHead = nullptr;
    // Searching from the parent also finds bodies that are siblings of the torso; a torso without
    // a parent brings just itself and its children.
    engine::Transform* parent = torso.transform().parent();
    const auto parts = parent != nullptr ? parent->gameObject().GetComponentsInChildren<Rigidbody>()
                                         : torso.gameObject().GetComponentsInChildren<Rigidbody>();
    for (Rigidbody* part : parts) {
        ragdollParts.emplace_back(part);
        if (part->gameObject().name() == kHeadName) flyingHead = part;
        part->useGravity = false;
    }
}

void HallwayDoorScript::Update() {
    StageObjectScript::Update();
    if (!flyingBody) {
        // The torso went mid-throw (the boss replaced): the next throw starts from the top.
        if (throwFrames > 0) EndThrow();
        return;
    }
    ++throwFrames;
    const float d = Direction();
    Rigidbody& torso = *flyingBody;
    torso.AddForce({0.0f, kTorsoGravity, 0.0f}, engine::ForceMode::Acceleration);
    if (flyingHead) flyingHead->AddForce({0.0f, kHeadGravity, 0.0f}, engine::ForceMode::Acceleration);
    torso.AddForce({flyForce * d, 0.0f, 0.0f});
    const bool spinDamped = flyForce < 0.95f * maxFlyForce;
    for (const auto& part : ragdollParts) {
        if (!part) continue;
        if (part->gameObject().name() != kTorsoName) part->AddForce({limbForce * kLimbShare * d, 0.0f, 0.0f});
        // The drag is added once per part, since afterwards it is no longer below kSpinDrag: 0.05
        // becomes 32.05, and EndThrow takes the 32 off again. With the defaults this begins in
        // frame 13, once flyForce is under 950.
        if (part->angularDrag < kSpinDrag && spinDamped) part->angularDrag += kSpinDrag;
    }
    // With the defaults the push loses 1 in the first frame, 1.6 in the second, 2.2 in the third,
    // and drops below zero in frame 57. The decay counts frames, not seconds, so the length of a
    // throw follows the frame rate.
    flyForce -= flyForceDecay;
    flyForceDecay += kDecayGrowth;
    // With a negative baseLimbForce the limbs are pulled against the torso's flight. Half the fly
    // force gives -400 with the defaults; the cap at 0 keeps a negative flyForce from turning the
    // pull round.
    limbForce = std::min(flyForce / maxFlyForce * baseLimbForce, 0.0f);
    // The torso gets its gravity back before the throw ends, in frame 25 with the defaults.
    if (flyForce < 0.8f * maxFlyForce) torso.useGravity = true;
    if (flyForce < 0.0f) EndThrow();
}

void HallwayDoorScript::EndThrow() {
    for (const auto& part : ragdollParts) {
        if (!part) continue;
        part->useGravity = true;
        if (part->angularDrag >= kSpinDrag) part->angularDrag -= kSpinDrag;
    }
    ragdollParts.clear();
    flyingBody = nullptr;
    flyingHead = nullptr;
    flyForce = maxFlyForce;
    flyForceDecay = 1.0f;
    limbForce = baseLimbForce;
    throwFrames = 0;
}

// ragdollParts is tested too, because the torso may be gone while other parts are still
// weightless.
void HallwayDoorScript::OnDestroy() {
    // A door that goes mid-throw (the stage left) gives the boss his weight back: he is kept for
    // the next stage.
    if (flyingBody || !ragdollParts.empty()) EndThrow();
}

}  // namespace game
