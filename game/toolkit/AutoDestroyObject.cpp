/*
 * Runs an object's removal in two stages. A timer coroutine, which can be restarted by name, waits
 * out the delay and calls DestroyNow. That starts the destruction sequence, which spawns, fades or
 * drops the object and ends in FinalDestroy. The destroying_ flag separates the stages and is
 * never cleared here.
 */
#include "game/toolkit/AutoDestroyObject.h"

#include "engine/base/Random.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void AutoDestroyObject::Reflect(engine::TypeBuilder<AutoDestroyObject>& type) {
    type.Field("spawnOnDestroyPrefab", &AutoDestroyObject::spawnOnDestroyPrefab)
        .Field("destroyDelay", &AutoDestroyObject::destroyDelay)
        .Field("fadeOut", &AutoDestroyObject::fadeOut)
        .Field("fadeTime", &AutoDestroyObject::fadeTime)
        .Field("waitForFade", &AutoDestroyObject::waitForFade)
        .Field("dropAway", &AutoDestroyObject::dropAway)
        .Field("dropForceX", &AutoDestroyObject::dropForceX)
        .Field("dropForceY", &AutoDestroyObject::dropForceY)
        .Field("pushRight", &AutoDestroyObject::pushRight)
        .Field("pushLeft", &AutoDestroyObject::pushLeft)
        .Field("spawnOnDestroy", &AutoDestroyObject::spawnOnDestroy)
        .Field("dropTime", &AutoDestroyObject::dropTime)
        .Coroutine("DelayDestroy", &AutoDestroyObject::DelayDestroy);
}

void AutoDestroyObject::Start() { StartCoroutine("DelayDestroy"); }

void AutoDestroyObject::ResetDestroyTimer() {
    StopCoroutine("DelayDestroy");
    StartCoroutine("DelayDestroy");
}

void AutoDestroyObject::ResetDestroyTimer(float delay) {
    destroyDelay = delay;
    ResetDestroyTimer();
}

engine::Coroutine AutoDestroyObject::DelayDestroy() {
    co_await engine::WaitForSeconds(destroyDelay);
    DestroyNow();
}

void AutoDestroyObject::DestroyNow() {
    // Callers may get here before the timer does; when the timer then runs out, its own call stops
    // at this test, so nothing is spawned or faded twice.
    if (destroying_) return;
    destroying_ = true;
    // Not by name: a later timer reset must not stop the sequence.
    StartCoroutine(DestroySequence());
}

engine::Coroutine AutoDestroyObject::DestroySequence() {
    if (spawnOnDestroy && spawnOnDestroyPrefab) {
        engine::Object::Instantiate(spawnOnDestroyPrefab.Get(), transform().position(), engine::Quaternion::identity);
    }
    if (fadeOut) {
        OrloTool::FadeTo(&gameObject(), 0.0f, fadeTime);
        // This branch ends the sequence, so dropTime and the drop settings play no part in it. The
        // extra 0.001 puts the destruction just after the end of the fade.
        if (waitForFade) {
            co_await engine::WaitForSeconds(fadeTime + 0.001f);
            FinalDestroy();
            co_return;
        }
    }
    // waitForFade blocks the drop even when fadeOut is off. As it defaults to true, an object with
    // only dropAway set is destroyed at once; clear waitForFade to see it fall.
    if (dropAway && !waitForFade) DropAway();
    // The wait is dropTime, not fadeTime: a fade of 2 seconds with a dropTime of 1 is cut off
    // halfway.
    if ((fadeOut || dropAway) && !waitForFade) co_await engine::WaitForSeconds(dropTime + 0.001f);
    FinalDestroy();
}

void AutoDestroyObject::DropAway() {
    // As a trigger the collider no longer blocks anything, so the object falls through what it
    // rested on.
    if (engine::Collider* collider = GetComponent<engine::Collider>()) collider->isTrigger = true;
    transform().SetParent(nullptr);
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    if (body == nullptr) return;
    // A kinematic body ignores forces and gravity, so this has to change before the pushes below.
    body->isKinematic = false;
    body->useGravity = true;
    bool right = pushRight;
    // With both sides allowed, chance picks one: 0.62 becomes 6 and goes right, 0.55 becomes 5 and
    // goes left.
    if (pushRight && pushLeft) right = static_cast<int>(10.0f * engine::Random::value()) > 5;
    // Without a side there is no upward push either; the object just falls.
    if (!pushRight && !pushLeft) return;
    body->AddForce(engine::Vector3(right ? dropForceX : -dropForceX, 0.0f, 0.0f));
    body->AddForce(engine::Vector3(0.0f, dropForceY, 0.0f));
}

void AutoDestroyObject::FinalDestroy() {
    // Weapons leave through their own destroy (it spawns their effect); the weapon framework
    // registers DestroyWeapon as a by-name method.
    if (engine::Component* weapon = gameObject().GetComponent("WeaponScript")) {
        weapon->SendMessage("DestroyWeapon", engine::SendMessageOptions::DontRequireReceiver);
        // For a weapon, onBeforeDestroy is not called and the object is not destroyed from here.
        return;
    }
    if (onBeforeDestroy) onBeforeDestroy();
    engine::Object::Destroy(gameObject());
}

}  // namespace game
