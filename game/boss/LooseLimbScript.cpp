/*
 * Delays a loose limb's flight so that it ends just before the given time.
 */
#include "game/boss/LooseLimbScript.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/toolkit/OrloTool.h"

namespace game {

engine::Coroutine LooseLimbScript::DoMoveLimbsToBoss(engine::Ref<engine::GameObject> limb,
                                                     engine::Ref<engine::GameObject> target, float seconds) {
    // With seconds at 2 the flight runs from 1.6 to 1.9.
    co_await engine::WaitForSeconds(seconds - kLead);
    // Either object may vanish during the wait.
    if (!limb || !target) co_return;
    OrloTool::MoveTo(*limb, target->transform().position(), kFlightTime);
    co_await engine::WaitForSeconds(kFlightTime);
}

}  // namespace game
