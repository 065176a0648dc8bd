/*
 * Turns the phases of a touch into traps placed under the finger. The start of a touch resets the
 * hold and swipe timers, a long enough hold places traps spaced by a cooldown, and a release
 * inside the swipe window places one if no hold did or the finger travelled far.
 */
#include "game/weapons/thrown/BearTrapWeaponManagerScript.h"

namespace game {

namespace {
constexpr float kSwipeWindow = 1.0f;
// Compared with a squared distance, so 400 means a swipe longer than 20 units.
constexpr float kLongSwipeSqr = 400.0f;
}  // namespace

void BearTrapWeaponManagerScript::PlaceAtFinger(engine::GameObject* touched, const engine::Vector3& start,
                                                const engine::Vector3& current, TouchType type) {
    const float d2 = (current - start).sqrMagnitude();
    // Start and end are both the current point, so the swipe affects only the force: with 0.7 left
    // on the timer, the elapsed time passed is 0.3.
    CreateWeapon(touched, current, current, LaunchForceFor(d2, kSwipeWindow - swipeTimer), type);
}

void BearTrapWeaponManagerScript::WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                                                      const engine::Vector3& current, TouchType type) {
    if (type == TouchType::Began) {
        holdTimer = holdDelay;
        holdLaunched = false;
        swipeTimer = kSwipeWindow;
        return;
    }
    if (cooldownTimer > 0.0f) return;
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    if (type == TouchType::Moved) {
        if (holdTimer < 0.0f && holdLaunchEnabled) {
            PlaceAtFinger(touched, start, current, type);
            holdLaunched = true;
            cooldownTimer = holdCooldown[level];
        }
        return;
    }
    if (swipeTimer <= 0.0f) return;
    if ((current - start).sqrMagnitude() > kLongSwipeSqr || !holdLaunched) {
        PlaceAtFinger(touched, start, current, type);
        cooldownTimer = tapCooldown[level];
    }
}

}  // namespace game
