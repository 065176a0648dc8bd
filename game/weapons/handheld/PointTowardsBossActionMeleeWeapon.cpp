/*
 * Turns a dragged tool about the z axis towards the boss's head and mirrors it according to the
 * side of the head it is on. OnDragMoved does both on each drag step, while a coroutine begun in
 * Start counts down the timer that holds back the next mirroring. A tool that stops its coroutines
 * must start that countdown again, or it could not flip once the timer is above zero.
 */
#include "game/weapons/handheld/PointTowardsBossActionMeleeWeapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"

namespace game {

void PointTowardsBossActionMeleeWeapon::Reflect(engine::TypeBuilder<PointTowardsBossActionMeleeWeapon>& type) {
    type.Field("minAimDistanceSqr", &PointTowardsBossActionMeleeWeapon::minAimDistanceSqr)
        .Field("canFlip", &PointTowardsBossActionMeleeWeapon::canFlip)
        .Field("flipCoolDown", &PointTowardsBossActionMeleeWeapon::flipCoolDown)
        .Field("aimBelowHead", &PointTowardsBossActionMeleeWeapon::aimBelowHead);
}

void PointTowardsBossActionMeleeWeapon::Start() {
    MeleeWeaponScript::Start();
    StartCoroutine(flipCoolDownTimerEnum(flipCoolDown));
}

engine::Coroutine PointTowardsBossActionMeleeWeapon::flipCoolDownTimerEnum(float tick) {
    // Never ends by itself; a wait lasts at least one frame, so even a zero tick cannot spin.
    for (;;) {
        co_await engine::WaitForSeconds(tick);
        // The timer falls in whole ticks and may go below zero: a flip sets it to 0.3, and the
        // next 0.3 tick brings it to 0, which allows another.
        flipCoolDownTimer -= tick;
    }
}

void PointTowardsBossActionMeleeWeapon::RestartOwnCoroutines() {
    StopAllCoroutines();
    isHitCoolingDown = false;
    StartCoroutine(flipCoolDownTimerEnum(flipCoolDown));
    StartCoroutine("AutoDestoryGameObject");
}

void PointTowardsBossActionMeleeWeapon::OnDragBegin() {
    isDragging = true;
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->constraints = static_cast<engine::RigidbodyConstraints>(kHeldConstraints);
    }
}

void PointTowardsBossActionMeleeWeapon::OnDragMoved() {
    const BossScript* boss = PlayScene::CurrentBoss();
    const engine::Transform* head = boss != nullptr ? boss->headTransform() : nullptr;
    if (head == nullptr) return;
    const engine::Vector3 headPosition = head->position();
    const engine::Vector3 aim = aimBelowHead ? headPosition - engine::Vector3(0.0f, kBelowHead, 0.0f) : headPosition;
    const engine::Vector3 here = transform().position();
    const engine::Vector3 toAim = aim - here;
    engine::Quaternion look = engine::Quaternion::LookRotation(toAim, AimUp());
    // Dropping x and y leaves a turn about z alone, which keeps the tool in the picture plane; the
    // result is no longer of unit length, hence normalized() below.
    look.x = 0.0f;
    look.y = 0.0f;
    // NaN compares false, so a broken distance turns nothing.
    if (!(toAim.sqrMagnitude() > minAimDistanceSqr)) return;
    if (!rotateWithDrag) return;
    transform().SetRotation(look.normalized());
    if (!canFlip || flipCoolDownTimer > 0.0f) return;
    const bool leftOfHead = here.x <= headPosition.x;
    // A tool at x 1 with the head at x 2 is left of it; if isFlipped is still false, the scale's x
    // changes sign once and further moves on that side stop here.
    if (leftOfHead == isFlipped) return;
    isFlipped = leftOfHead;
    engine::Vector3 scale = transform().localScale();
    scale.x = -scale.x;
    transform().SetLocalScale(scale);
    flipCoolDownTimer = flipCoolDown;
}

}  // namespace game
