/*
 * Turns touch calls into a spring-driven drag. touchBegan ties the body to a dragger, building one
 * when there is none, and tells the body's own DraggableObject that a drag runs; touchMoved shifts
 * the dragger; touchEnded applies a flick and then tears the dragger down. Update calls touchEnded
 * itself once a drag outlasts maxDragTime. The dragger and springJoint references are set and
 * cleared together, and their being empty is what makes the next touch build a new pair.
 */
#include "game/toolkit/DraggableObject.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/ParticleEmitter.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

namespace {
constexpr float flickScale = 30.0f;
}

void DraggableObject::Reflect(engine::TypeBuilder<DraggableObject>& type) {
    // The name given to Coroutine is the string by which touchBegan stops and starts the flick
    // countdown, so the two must stay the same.
    type.Field("draggedObject", &DraggableObject::draggedObject)
        .Field("dragCollider", &DraggableObject::dragCollider)
        .Field("isDraggable", &DraggableObject::isDraggable)
        .Field("springStrength", &DraggableObject::springStrength)
        .Field("maxFlickForce", &DraggableObject::maxFlickForce)
        .Field("isFlickEnabled", &DraggableObject::isFlickEnabled)
        .Field("flickTime", &DraggableObject::flickTime)
        .Field("toggleEmitters", &DraggableObject::toggleEmitters)
        .Field("emitWhileDragged", &DraggableObject::emitWhileDragged)
        .Field("toggleAudioLoops", &DraggableObject::toggleAudioLoops)
        .Field("loopAudioWhileDragged", &DraggableObject::loopAudioWhileDragged)
        .Field("maxDragTime", &DraggableObject::maxDragTime)
        .Coroutine("startCountingFlickExpiration", &DraggableObject::startCountingFlickExpiration);
}

void DraggableObject::Start() {
    if (!draggedObject) draggedObject = &gameObject();
    if (toggleEmitters) SetEmitters(false);
    // The loops are silenced only when they belong to the drag. With loopAudioWhileDragged false,
    // SetAudioLoops(false) would start them here instead of stopping them.
    if (toggleAudioLoops && loopAudioWhileDragged) SetAudioLoops(false);
}

void DraggableObject::SetEmitters(bool dragged) {
    for (const auto& object : particleObjects) {
        if (!object) continue;
        if (engine::ParticleEmitter* emitter = object->GetComponent<engine::ParticleEmitter>()) {
            // Equality covers both settings: with emitWhileDragged false, a drag (true) gives
            // false and its end (false) gives true, so the emitters pause during the drag.
            emitter->emit = dragged == emitWhileDragged;
        }
    }
}

void DraggableObject::SetAudioLoops(bool dragged) {
    for (const auto& object : audioObjects) {
        if (!object) continue;
        AudioRepeatScript* loop = object->GetComponent<AudioRepeatScript>();
        if (loop == nullptr) continue;
        if (dragged == loopAudioWhileDragged) {
            loop->StartLoop();
        } else {
            loop->StopLoop();
        }
    }
}

bool DraggableObject::IsDragger(const engine::GameObject& object) {
    return object.name() == kDraggerName && object.GetComponent<engine::SpringJoint>() != nullptr;
}

void DraggableObject::BuildDragger(const engine::Vector3& position) {
    engine::GameObject& made = engine::GameObject::Create(kDraggerName);
    made.transform().SetPosition(position);
    // Kinematic, so the spring's pull moves the body and not the dragger; the box below is a
    // trigger so that it pushes nothing it touches.
    made.AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* box = made.AddComponent<engine::BoxCollider>();
    box->size = engine::Vector3(0.001f, 0.001f, 0.001f);
    box->isTrigger = true;
    springJoint = made.AddComponent<engine::SpringJoint>();
    dragger = &made;
}

void DraggableObject::touchBegan(const engine::Vector3& screenPoint) {
    if (!draggedObject) draggedObject = &gameObject();
    engine::GameObject& body = *draggedObject;
    engine::Rigidbody* rigidbody = body.GetComponent<engine::Rigidbody>();
    if (rigidbody == nullptr) {
        engine::Log::Warning("Draggable object has no rigid body; drag ignored", body.name());
        return;
    }
    if (!springJoint) BuildDragger(body.transform().position());
    engine::SpringJoint& joint = *springJoint;
    joint.anchor = dragger->transform().InverseTransformPoint(rigidbody->worldCenterOfMass());
    // Scaling by mass gives light and heavy bodies the same response: by default 3000 for mass 1
    // and 6000 for mass 2.
    joint.spring = springStrength * rigidbody->mass;
    joint.damper = 0.0f;
    joint.maxDistance = 0.0f;
    joint.connectedBody = rigidbody;

    // draggedObject may be another object, so the flag and the event go to the DraggableObject on
    // the body, which need not be this one.
    if (DraggableObject* owner = body.GetComponent<DraggableObject>()) owner->SetObjectBeingDragged(true);
    if (isFlickEnabled) {
        isFlickExpired = false;
        flickStartPoint = screenPoint;
        // An earlier countdown must stop first. With flickTime 0.5, a second touch 0.4 seconds
        // after the first would otherwise expire after only 0.1 seconds.
        StopCoroutine("startCountingFlickExpiration");
        StartCoroutine("startCountingFlickExpiration");
    }
    if (engine::Collider* collider = dragCollider.Get()) collider->enabled = false;
    if (toggleEmitters) SetEmitters(true);
    if (toggleAudioLoops) SetAudioLoops(true);
    dragTime = 0.0f;
}

void DraggableObject::touchMoved(const engine::Vector3& screenPoint) {
    // The spring takes its rest pose when the physics step builds it; a dragger moved before
    // that would be built in place and pull nothing.
    if (!dragger || !springJoint || !springJoint->isBuilt()) return;
    const engine::Vector3 world = OrloTool::GetScreenToWorldPoint(screenPoint);
    // Only x and y come from the finger; z stays the body's own, so the drag keeps to the body's
    // plane.
    const float z = draggedObject ? draggedObject->transform().position().z : transform().position().z;
    const engine::Vector3 next(world.x, world.y, z);
    // A finger at rest sends the same point again; writing it anyway would teleport the
    // kinematic dragger every step and upset the spring.
    if (next != dragger->transform().position()) dragger->transform().SetPosition(next);
}

void DraggableObject::touchEnded(const engine::Vector3& screenPoint, bool flick) {
    if (isFlickEnabled && flick && !isFlickExpired && draggedObject) {
        if (engine::Rigidbody* body = draggedObject->GetComponent<engine::Rigidbody>()) {
            OrloTool::Log("flick");
            const engine::Vector3 d = screenPoint - flickStartPoint;
            // A travel of 20 gives 600 and one of 50 gives 1500, cut to 1000 by the default cap.
            // Multiplying by mass below makes the acceleration independent of mass.
            const float fx = std::min(flickScale * d.x, maxFlickForce);
            const float fy = std::min(flickScale * d.y, maxFlickForce);
            body->AddForce(engine::Vector3(fx * body->mass, fy * body->mass, 0.0f));
        }
    }
    if (engine::Collider* collider = dragCollider.Get()) collider->enabled = true;
    destryoDragger();
    if (toggleEmitters) SetEmitters(false);
    if (toggleAudioLoops) SetAudioLoops(false);
}

void DraggableObject::destryoDragger() {
    if (draggedObject) {
        if (DraggableObject* owner = draggedObject->GetComponent<DraggableObject>()) owner->SetObjectBeingDragged(false);
    }
    // The spring joint is a component of the dragger and goes with it. Clearing both references
    // lets the next touchBegan build a new pair and makes a second call here destroy nothing.
    if (dragger) engine::Object::Destroy(dragger.Get());
    dragger = nullptr;
    springJoint = nullptr;
}

void DraggableObject::SetObjectBeingDragged(bool dragged) {
    isBeingDragged = dragged;
    if (onDraggingObject.HasListeners()) onDraggingObject.Invoke(dragged);
}

void DraggableObject::Update() {
    if (!isBeingDragged) return;
    dragTime += engine::Time::deltaTime();
    if (dragTime > maxDragTime) {
        touchEnded(engine::Vector3::zero, false);
        dragTime = 0.0f;
    }
}

void DraggableObject::OnDestroy() {
    // BuildDragger gives the dragger no parent, so it would outlive this component if it were not
    // destroyed here.
    if (dragger) engine::Object::Destroy(dragger.Get());
}

engine::Coroutine DraggableObject::startCountingFlickExpiration() {
    co_await engine::WaitForSeconds(flickTime);
    isFlickExpired = true;
}

}  // namespace game
