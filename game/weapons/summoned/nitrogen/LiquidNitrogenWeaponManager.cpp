/*
 * Moves the can with the finger and turns touches into drops and mist. Each call to
 * WeaponManagerAction places the can first, then restarts the kick if the touch has just begun,
 * then applies the touch rule, and parks the can last if the touch has ended. The touch rule fires
 * through Fire, which takes the nozzle's position at that moment, so the can must already be in
 * place. The mist is switched on by the startAnimation coroutine and off at the touch's end, with
 * isTouching linking the two.
 */
#include "game/weapons/summoned/nitrogen/LiquidNitrogenWeaponManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/play/WeaponScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

using engine::Vector3;

namespace {
constexpr float kSwipeWindow = 1.0f;
// A squared distance, compared with sqrMagnitude: 400 stands for 20 units.
constexpr float kSwipeDistance2 = 400.0f;
}  // namespace

void LiquidNitrogenWeaponManager::Reflect(engine::TypeBuilder<LiquidNitrogenWeaponManager>& type) {
    type.Field("sprayPrefab", &LiquidNitrogenWeaponManager::sprayPrefab)
        .Field("nozzle", &LiquidNitrogenWeaponManager::nozzle)
        .Field("tiltAngle", &LiquidNitrogenWeaponManager::tiltAngle)
        .Coroutine("startAnimation", &LiquidNitrogenWeaponManager::startAnimation);
}

void LiquidNitrogenWeaponManager::Start() {
    WeaponManager::Start();
    if (sprayPrefab) spray = engine::Object::Instantiate(sprayPrefab.Get(), transform().position(),
                                                         engine::Quaternion::identity);
    // Without a nozzle or a spray, sprayParticles stays unset and SetMist does nothing, but drops
    // can still be fired.
    if (spray && nozzle) {
        spray->transform().SetParent(nozzle.Get(), false);
        spray->transform().SetLocalPosition(Vector3::zero);
        sprayParticles = spray->GetComponent<engine::ParticleSystem>();
        SetMist(false);
    }
}

bool LiquidNitrogenWeaponManager::IsMisting() const { return sprayParticles && sprayParticles->isEmitting(); }

// Turning the mist off stops only new particles, so those already in the air live out their time.
// Play is called only when the system is not yet playing.
void LiquidNitrogenWeaponManager::SetMist(bool on) {
    if (!sprayParticles) return;
    sprayParticles->enableEmission = on;
    if (on && !sprayParticles->isPlaying()) sprayParticles->Play();
}

void LiquidNitrogenWeaponManager::WeaponManagerAction(engine::GameObject* touched, const Vector3& start,
                                                      const Vector3& current, TouchType type) {
    const Vector3 at{current.x, current.y, WeaponScript::kFrontDepth};
    transform().SetPosition(at);
    if (type == TouchType::Began) {
        isTouching = true;
        StopCoroutine("startAnimation");
        StartCoroutine("startAnimation");
    }
    ApplyTouchRule(touched, start, at, type);
    // Parked only once the touch's last drop has left the nozzle at the finger: parked first,
    // the can would drop it at the parking point, far out of the view.
    if (type == TouchType::Ended) {
        isTouching = false;
        transform().SetPosition(OrloConst::offScreenPosition);
        if (IsMisting()) SetMist(false);
    }
}

// A touch's beginning only resets the timers. While it moves, a drop falls once holdTimer is below
// zero, if hold launches are enabled and no cool-down is running. The last part handles the
// release, which the cool-down also blocks.
void LiquidNitrogenWeaponManager::ApplyTouchRule(engine::GameObject* touched, const Vector3& start, const Vector3& at,
                                                 TouchType type) {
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
            Fire(touched, start, type);
            holdLaunched = true;
            cooldownTimer = holdCooldown[level];
        }
        return;
    }
    if (swipeTimer <= 0.0f) return;
    const float d2 = (at - start).sqrMagnitude();
    // A release after a held drop needs a real swipe: 5 units give 25 and no drop, 21 units give
    // 441 and one more. If no held drop fell, any release within the window fires.
    if (d2 > kSwipeDistance2 || !holdLaunched) {
        Fire(touched, start, type);
        cooldownTimer = tapCooldown[level];
    }
}

void LiquidNitrogenWeaponManager::Fire(engine::GameObject* touched, const Vector3& start, TouchType type) {
    // Falls back to the can's own position when there is no nozzle. The tally counts only drops
    // that were really made.
    const Vector3 from = nozzle ? nozzle->position() : transform().position();
    if (CreateWeapon(touched, start, from, 0.0f, type) != nullptr) SummonedTally::Count(&SummonedTally::nitrogenDrops, "nitrogenDrops");
}

// Tilts the can by tiltAngle at once, then swings it back to zero. The tilt adds to the present
// rotation, so with 10 degrees of an earlier kick left, the next one starts from -40.
engine::Coroutine LiquidNitrogenWeaponManager::startAnimation() {
    transform().Rotate({0.0f, 0.0f, tiltAngle});
    // Ends a swing still running from an earlier touch, so two of them do not turn the can
    // together.
    OrloTool::StopAnimation(gameObject());
    OrloTool::RotateTo(gameObject(), Vector3::zero, kSwingBackTime);
    co_await engine::WaitForSeconds(kMistDelay);
    // A tap shorter than the delay has ended and parked the can: no mist out there.
    if (isTouching && !IsMisting()) SetMist(true);
}

}  // namespace game
