/*
 * Sorts a routed touch into a click, a swipe and a drag, each behind its own flag, so a prop with
 * several flags set can answer the same touch more than once. TouchAction notes the start in
 * isClicking and swipeTimer; EndClickingSoon and Update run those down, and the release decides
 * what is called. Derived props supply the effects by overriding the empty action methods.
 */
#include "game/play/StageObjectScript.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/play/PlayScene.h"
#include "game/play/StageProps.h"

namespace game {

namespace {
constexpr float kOneFrame = 1.0f / 60.0f;
}

// EndClickingSoon is registered because TouchAction stops and starts it by that name.
void StageObjectScript::Reflect(engine::TypeBuilder<StageObjectScript>& type) {
    type.Field("isClickable", &StageObjectScript::isClickable)
        .Field("isSwipeable", &StageObjectScript::isSwipeable)
        .Field("isDragApplied", &StageObjectScript::isDragApplied)
        .Field("acceptsRemains", &StageObjectScript::acceptsRemains)
        .Coroutine("EndClickingSoon", &StageObjectScript::EndClickingSoon);
}

void StageObjectScript::Awake() { objectTransform = &transform(); }

void StageObjectScript::Update() {
    if (isSwipeable && swipeTimer >= 0.0f) swipeTimer -= engine::Time::deltaTime();
}

void StageObjectScript::ApplyStageObjectAction(engine::GameObject*) {}
void StageObjectScript::SwipeAction(const engine::Vector2&, float) {}
void StageObjectScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {}

engine::Coroutine StageObjectScript::EndClickingSoon() {
    co_await engine::WaitForSeconds(kClickWindow);
    isClicking = false;
}

float StageObjectScript::SwipeStrength(float d2, float elapsed) {
    const float time = std::max(elapsed, kOneFrame);
    return std::min(1.0f, d2 / (time * time) / 40.0f);
}

void StageObjectScript::TouchAction(engine::GameObject* touched, const engine::Vector3& start,
                                    const engine::Vector3& current, TouchType type) {
    // Lets the steps below notice that an action destroyed this prop and stop before they use its
    // members.
    const engine::Ref<StageObjectScript> self = this;
    if (isClickable) {
        if (type == TouchType::Began) {
            isClicking = true;
            // A new touch restarts the click window; an old timer left running would clear
            // isClicking too early.
            StopCoroutine("EndClickingSoon");
            StartCoroutine("EndClickingSoon");
        } else if (type == TouchType::Ended && isClicking && (current - start).sqrMagnitude() < kClickReachSqr) {
            isClicking = false;
            // Counted first, since the hit needs this prop's name and ClickAction may destroy the
            // prop.
            StageProps::CountHit(gameObject());
            ClickAction(start, current);
        }
    }
    if (!self) return;
    if (isSwipeable) {
        if (type == TouchType::Began) {
            swipeTimer = kSwipeWindow;
        } else if (type == TouchType::Ended && swipeTimer > 0.0f) {
            const engine::Vector3 d = current - start;
            const engine::Vector2 direction = engine::Vector2(d.x, d.y).normalized();
            StageProps::CountHit(gameObject());
            SwipeAction(direction, SwipeStrength(d.sqrMagnitude(), kSwipeWindow - swipeTimer));
        }
    }
    if (!self) return;
    if (isDragApplied) {
        if (type == TouchType::Began) {
            engine::Log::Info("Prop drag from " + gameObject().name());
            if (PlayScene* scene = PlayScene::instance.Get()) {
                const engine::Vector3 p = transform().position();
                scene->StartDraggingDots({p.x, p.y}, false);
            }
        } else if (type == TouchType::Ended) {
            StageProps::CountHit(gameObject());
            ApplyStageObjectAction(touched);
        }
    }
}

}  // namespace game
