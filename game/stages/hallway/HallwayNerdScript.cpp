/*
 * Sends the nerd away on a tap: he is cut loose from his locker, faded out, counted and soon
 * destroyed. Start loads the saved count into a static that all nerds share, and ClickAction
 * raises it and writes it straight back.
 */
#include "game/stages/hallway/HallwayNerdScript.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/StageProps.h"
#include "game/stages/StageKit.h"
#include "game/stages/hallway/HallwayLockerScript.h"
#include "game/stages/hallway/HallwayNames.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using namespace hallway;

void HallwayNerdScript::Reflect(engine::TypeBuilder<HallwayNerdScript>& type) {
    // ClickAction starts the coroutine by this name, so the two strings must change together.
    type.Field("nerdSounds", &HallwayNerdScript::nerdSounds)
        .Field("parentLocker", &HallwayNerdScript::parentLocker)
        .Coroutine("DestroyAfterFade", &HallwayNerdScript::DestroyAfterFade);
}

void HallwayNerdScript::Start() {
    isClickable = true;
    nerdSentAwayCount = StageProps::SavedValue(kStage, kNerdSlot);
}

void HallwayNerdScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    HallwayLockerScript* locker = parentLocker.Get();
    if (locker != nullptr && locker->state == LockerState::Shut) return;
    // A fading nerd is already on his way: a second tap counts nothing.
    if (isLeaving) return;
    isLeaving = true;
    isClickable = false;
    if (!nerdSounds.empty()) {
        stages::PlayAt(nerdSounds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(nerdSounds.size())))],
                       transform().position());
    }
    // The locker is freed at once, so it stops holding a nerd who is still fading.
    if (locker != nullptr) {
        locker->nerd = nullptr;
        locker->holdsNerd = false;
    }
    OrloTool::FadeTo(&gameObject(), 0.0f, kFadeTime);
    StartCoroutine("DestroyAfterFade");
    ++nerdSentAwayCount;
    engine::Log::Debug("nerd sent away " + std::to_string(nerdSentAwayCount) + " times");
    StageProps::SetSavedValue(kStage, kNerdSlot, nerdSentAwayCount);
    ++tally.nerdsSentAway;
    StageProps::CompleteIfShowing(kNerdObjective);
}

engine::Coroutine HallwayNerdScript::DestroyAfterFade() {
    // 0.3 s outlasts the 0.25 s fade, so he is not cut off while still visible.
    co_await engine::WaitForSeconds(kGoneAfter);
    Destroy(&gameObject());
}

}  // namespace game
