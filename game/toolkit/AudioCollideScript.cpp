/*
 * Turns physics contacts into sounds, passing each contact through a chain of tests before the
 * clip plays. A slow coroutine started by Start runs beside the contacts: it counts the cool-down
 * and refills the hit budget during a drag. Both sides share hitsLeft and coolDownLeft.
 */
#include "game/toolkit/AudioCollideScript.h"

#include <algorithm>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collision.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void AudioCollideScript::Reflect(engine::TypeBuilder<AudioCollideScript>& type) {
    type.Field("watchedObject", &AudioCollideScript::watchedObject)
        .Field("volume", &AudioCollideScript::volume)
        .Field("maxHits", &AudioCollideScript::maxHits)
        .Field("refillWhileDragged", &AudioCollideScript::refillWhileDragged)
        .Field("allowSameName", &AudioCollideScript::allowSameName)
        .Field("coolDown", &AudioCollideScript::coolDown)
        .Field("minSpeedSquared", &AudioCollideScript::minSpeedSquared)
        .Field("onlyWhileDragged", &AudioCollideScript::onlyWhileDragged);
}

void AudioCollideScript::Start() {
    if (!watchedObject) watchedObject = &gameObject();
    // The budget is 0 until this line, so contacts that arrive before Start are silent.
    hitsLeft = maxHits;
    slowUpdateInterval = 0.2f;
    StartCoroutine(SlowUpdate());
}

// Tells apart "not dragged" from "cannot be dragged": the result is false in both cases, and
// hasDraggable says which one it is.
bool AudioCollideScript::WatchedIsDragged(bool& hasDraggable) const {
    const engine::GameObject* watched = watchedObject ? watchedObject.Get() : &gameObject();
    const DraggableObject* drag = watched->GetComponent<DraggableObject>();
    hasDraggable = drag != nullptr;
    return drag != nullptr && drag->isBeingDragged;
}

engine::Coroutine AudioCollideScript::SlowUpdate() {
    while (gameObject().activeInHierarchy()) {
        bool hasDraggable = false;
        if (refillWhileDragged && WatchedIsDragged(hasDraggable)) hitsLeft = maxHits;
        // The cool-down shrinks in whole ticks: 0.3 goes to 0.1, then to -0.1, so it takes two
        // ticks of 0.2 seconds to clear.
        if (coolDownLeft > 0.0f) coolDownLeft -= slowUpdateInterval;
        co_await engine::WaitForSeconds(slowUpdateInterval);
    }
}

void AudioCollideScript::OnCollisionEnter(const engine::Collision& collision) {
    // Only exactly 0 blocks. A budget of -1 counts down to -2, -3 and so on, away from 0, which is
    // what makes it unlimited.
    if (hitsLeft == 0 || coolDownLeft > 0.0f) return;
    const engine::GameObject* other = collision.gameObject.Get();
    if (other == nullptr) return;
    if (!nameFilter.empty()) {
        // A filled name filter decides alone; allowSameName matters only when the filter is empty.
        if (std::find(nameFilter.begin(), nameFilter.end(), other->name()) == nameFilter.end()) return;
    } else if (!allowSameName && other->name() == gameObject().name()) {
        return;
    }
    // Compares squares to spare a root: the default 2.0 means a speed of about 1.41.
    if (collision.relativeVelocity.sqrMagnitude() < minSpeedSquared) return;
    bool hasDraggable = false;
    // A watched object without a DraggableObject passes. The call must stay left of hasDraggable,
    // since it sets that flag.
    if (onlyWhileDragged && !WatchedIsDragged(hasDraggable) && hasDraggable) return;
    --hitsLeft;
    coolDownLeft = coolDown;
    OrloTool::PlaySound(clip, transform().position(), volume);
}

}  // namespace game
