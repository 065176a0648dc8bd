/*
 * Drives one mole as a small state machine that Update steps through. moveTimer counts down a
 * wait, isMoving marks a tween under way and moveDirection tells whether that tween, or the next
 * one, goes up or down. moveMole only starts the tween; Update finds its end by watching the
 * body's local height, then sets the next wait and turns the direction round. setHit and
 * prepareToDestroy steer the cycle by changing these same fields.
 */
#include "game/stages/arcade/ArcadeMoleStageObjectScript.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void ArcadeMoleStageObjectScript::Reflect(engine::TypeBuilder<ArcadeMoleStageObjectScript>& type) {
    type.Field("moleBody", &ArcadeMoleStageObjectScript::moleBody)
        .Field("hammerPrefab", &ArcadeMoleStageObjectScript::hammerPrefab)
        .Field("hiddenTime", &ArcadeMoleStageObjectScript::hiddenTime)
        .Field("shownTime", &ArcadeMoleStageObjectScript::shownTime)
        .Field("topY", &ArcadeMoleStageObjectScript::topY)
        .Field("bottomY", &ArcadeMoleStageObjectScript::bottomY)
        .Field("speedStep", &ArcadeMoleStageObjectScript::speedStep)
        .Field("maxSpeedFactor", &ArcadeMoleStageObjectScript::maxSpeedFactor);
}

// The colliders are switched along with the flag, so a hidden mole can neither be tapped nor touch
// a hammer through them.
void ArcadeMoleStageObjectScript::SetTappable(bool tappable) {
    isClickable = tappable;
    for (auto* collider : GetComponents<engine::Collider>()) collider->enabled = tappable;
}

void ArcadeMoleStageObjectScript::Start() {
    if (const PlayScene* scene = PlayScene::instance.Get()) {
        if (StageScript* stage = scene->GetCurrentStage()) transform().SetParent(&stage->transform());
    }
    // The whole mole starts 0.2 lower and the tween brings it back up to where it was placed. This
    // is apart from the body's own rise, which waits for startDelay.
    transform().SetPosition(transform().position() + engine::Vector3{0.0f, -0.2f, 0.0f});
    OrloTool::MoveBy(gameObject(), {0.0f, 0.2f, 0.0f}, kMoveTime);
    if (moleBody) {
        // Must be read before the next line moves the body, since moveMole builds its targets on
        // it.
        restLocalPosition = moleBody->transform().localPosition();
        moleBody->transform().SetLocalPosition({0.0f, bottomY, 0.0f});
    }
    moveTimer = startDelay;
    SetTappable(false);  // nothing to hit until the first rise
}

// Divides the waits only; the tweens keep kMoveTime. With the default step of 0.2 it is 1.6 after
// three cycles and stops growing at 3 after ten.
float ArcadeMoleStageObjectScript::SpeedFactor() const {
    return std::min(1.0f + static_cast<float>(cyclesDone) * speedStep, maxSpeedFactor);
}

void ArcadeMoleStageObjectScript::Update() {
    StageObjectScript::Update();
    if (moveTimer > 0.0f) moveTimer -= engine::Time::deltaTime();
    if (moveTimer <= 0.0f && !isMoving) {
        isMoving = true;
        StartCoroutine(moveMole());
        if (moveDirection > 0.0f) SetTappable(true);
    }
    const float y = moleBody ? moleBody->transform().localPosition().y : 0.0f;
    if (y >= topY && isMoving && moveDirection > 0.0f) {
        // With the defaults the first stay lasts 2 * 0.7 = 1.4 to 2 * 1.2 = 2.4 seconds.
        moveTimer = shownTime * engine::Random::Range(0.7f, 1.2f) / SpeedFactor();
        isMoving = false;
        moveDirection = -1.0f;
    }
    // isEnding keeps this branch shut, and it is the one place where the direction turns upward,
    // so an ending mole does not rise again.
    if (y <= bottomY && isMoving && moveDirection < 0.0f && !isEnding) {
        moveTimer = hiddenTime * engine::Random::Range(0.7f, 1.2f) / SpeedFactor();
        isMoving = false;
        moveDirection = 1.0f;
        ++cyclesDone;
        SetTappable(false);
    }
}

engine::Coroutine ArcadeMoleStageObjectScript::moveMole() {
    if (moleBody) {
        const float y = moveDirection > 0.0f ? topY : bottomY;
        OrloTool::MoveTo(*moleBody, restLocalPosition + engine::Vector3{0.0f, y, 0.0f}, kMoveTime, 0.0f, kMoveEasing);
    }
    co_await engine::NextFrame();
}

void ArcadeMoleStageObjectScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    if (hammerPrefab) {
        Instantiate(hammerPrefab.Get(), transform().position() + engine::Vector3{0.0f, 0.0f, -0.01f}, engine::Quaternion::identity);
        ++hammersDropped;
    }
    // Only the flag is cleared. The colliders stay on, because the falling hammer needs them to
    // strike this mole.
    isClickable = false;  // one hammer a rise
}

// For a mole that is up or sinking the direction is already down, so isMoving together with a body
// at bottomY makes Update take its lower branch: the cycle is counted, the mole becomes untappable
// and a new hidden wait begins.
void ArcadeMoleStageObjectScript::setHit() {
    if (!moleBody) return;
    OrloTool::StopAnimation(*moleBody);
    isMoving = true;
    moleBody->transform().SetLocalPosition({0.0f, bottomY, 0.0f});
}

void ArcadeMoleStageObjectScript::prepareToDestroy() {
    if (moleBody) OrloTool::StopAnimation(*moleBody);
    isEnding = true;
    moveDirection = -1.0f;
    StartCoroutine(moveMole());
}

void ArcadeMoleStageObjectScript::endGame() { StartCoroutine(destroyMole()); }

engine::Coroutine ArcadeMoleStageObjectScript::destroyMole() {
    // The body goes first and the whole mole second, the reverse of its arrival. Each wait is
    // twice the length of its tween.
    if (moleBody) OrloTool::MoveBy(*moleBody, {0.0f, -0.2f, 0.0f}, kMoveTime);
    co_await engine::WaitForSeconds(1.0f);
    OrloTool::MoveBy(gameObject(), {0.0f, -0.2f, 0.0f}, kMoveTime);
    co_await engine::WaitForSeconds(1.0f);
    Destroy(&gameObject());
}

}  // namespace game
