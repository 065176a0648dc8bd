/*
 * Plays one ringing of a bell and then unlocks the lockers around it. A drop on the mount and a
 * tap on an already hung bell both end in ApplyStageObjectAction, which moves the bell away,
 * starts the shaking and the sound and hands over to the WaitAndUnlock coroutine; that one ends
 * the effects, unlocks and destroys the bell. The saved bell slot links the visits: the ring
 * writes it, and Start reads it back into isHung.
 */
#include "game/stages/hallway/HallwayBellScript.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/StageProps.h"
#include "game/stages/hallway/HallwayLockerScript.h"
#include "game/stages/hallway/HallwayNames.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/AutoShakeScript.h"

namespace game {

using namespace hallway;

void HallwayBellScript::Reflect(engine::TypeBuilder<HallwayBellScript>& type) {
    type.Field("dragToObject", &HallwayBellScript::dragToObject)
        .Field("hungPosition", &HallwayBellScript::hungPosition)
        .Coroutine("WaitAndUnlock", &HallwayBellScript::WaitAndUnlock);
}

void HallwayBellScript::Start() {
    isHung = false;
    if (StageProps::SavedValue(kStage, kBellSlot) != 1) return;
    isHung = true;
    transform().SetPosition(hungPosition);
    if (auto* sprite = GetComponentInChildren<engine::SpriteRenderer>()) sprite->scale = kHungScale;
    isClickable = true;
    isDragApplied = false;
    engine::Log::Debug("the bell waits at its mount");
}

// Looks the mount up by name on first need when the field was not filled in, and keeps it for
// later calls. Null when no such object is found.
engine::GameObject* HallwayBellScript::Mount() {
    if (!dragToObject) dragToObject = engine::GameObject::Find(kBellMountName);
    return dragToObject.Get();
}

engine::GameObject* HallwayBellScript::MountChild(std::string_view name) {
    engine::GameObject* mount = Mount();
    engine::Transform* child = mount != nullptr ? mount->transform().Find(name) : nullptr;
    return child != nullptr ? &child->gameObject() : nullptr;
}

void HallwayBellScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    // No target is passed on: isHung alone lets a tap through the target check there.
    if (isHung) ApplyStageObjectAction(nullptr);
}

void HallwayBellScript::ApplyStageObjectAction(engine::GameObject* target) {
    engine::GameObject* mount = Mount();
    // The null test matters: without it a null target would equal a missing mount and start the
    // ring.
    if ((target == nullptr || target != mount) && !isHung) return;
    if (isRinging) return;  // one ring per bell: it goes when the ring ends
    isRinging = true;
    isClickable = false;
    isDragApplied = false;
    // The bell is moved away, not destroyed, because the coroutine started below runs on it for
    // another kRingTime seconds.
    transform().Translate(kOutOfView, engine::Space::World);
    if (engine::GameObject* shaking = MountChild(kShakingPartName)) {
        if (auto* shake = shaking->GetComponent<AutoShakeScript>()) shake->isShaking = true;
    }
    if (engine::GameObject* hung = MountChild(kHungBellName)) {
        engine::Vector3 local = hung->transform().localPosition();
        local.z = -0.01f;
        hung->transform().SetLocalPosition(local);
        if (auto* shake = hung->GetComponent<AutoShakeScript>()) shake->isShaking = true;
    }
    if (auto* ring = GetComponent<AudioRepeatScript>()) ring->StartLoop();
    StartCoroutine("WaitAndUnlock");
    ++tally.bellRings;
    StageProps::CompleteIfShowing(kBellObjective);
    // Once this is 1, HallwayLockerScript::ShowItems leaves the bell alone, so a moving locker
    // door no longer changes its place.
    if (!isHung) StageProps::SetSavedValue(kStage, kBellSlot, 1);
}

engine::Coroutine HallwayBellScript::WaitAndUnlock() {
    co_await engine::WaitForSeconds(kRingTime);
    if (auto* ring = GetComponent<AudioRepeatScript>()) ring->StopLoop();
    // A copy of the list: an unlock may not change it, but a locker gone since is skipped.
    const auto lockers = HallwayLockerScript::allLockers;
    for (const auto& locker : lockers) {
        // Unlock turns down a locker that is no longer locked, so lockers opened earlier keep
        // their state.
        if (locker && !locker->holdsNerd) locker->Unlock();
    }
    if (engine::GameObject* hung = MountChild(kHungBellName)) {
        if (auto* shake = hung->GetComponent<AutoShakeScript>()) shake->isShaking = false;
        hung->transform().SetLocalPosition(kHungBellRest);
        for (auto* emitter : hung->GetComponentsInChildren<engine::ParticleEmitter>()) emitter->emit = false;
    }
    if (engine::GameObject* shaking = MountChild(kShakingPartName)) {
        if (auto* shake = shaking->GetComponent<AutoShakeScript>()) shake->stopShake();
    }
    Destroy(&gameObject());
}

}  // namespace game
