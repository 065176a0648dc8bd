// The bonus round's knock-out lights beside the objective button: one light per knock-out toward
// the round, a double heartbeat of the objective button while all eight wait, and the round's
// countdown putting them out one by one.
#include <cstddef>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/HUD.h"

namespace game {

namespace {
constexpr int kLights = 8;
}  // namespace

void HUD::SetLight(std::size_t index, bool on) const {
    if (index >= killCounterLights.size() || !killCounterLights[index]) return;
    engine::Color c = killCounterLights[index]->color;
    c.a = on ? 1.0f : 0.0f;
    killCounterLights[index]->color = c;
}

void HUD::ShowNextFnKillCounter(int count) {
    killCounter_ = count;
    if (count > kLights) return;
    if (count <= 0) {
        HideAllFnKillCounter();
        return;
    }
    SetLight(static_cast<std::size_t>(count - 1), true);
    if (count == kLights) StartCoroutine(killCounterBeat);
}

void HUD::StartFnCountDown(float seconds) { StartCoroutine(killCounterCountDown, seconds); }

void HUD::HideAllFnKillCounter() {
    StopCoroutine(killCounterBeat);
    if (objectiveButton) {
        engine::Tween::StopAll(objectiveButton->gameObject(), engine::TweenProperty::Scale);
        objectiveButton->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    for (std::size_t i = 0; i < killCounterLights.size(); ++i) SetLight(i, false);
}

void HUD::TurnOnAll() {
    for (std::size_t i = 0; i < killCounterLights.size(); ++i) SetLight(i, true);
}

// A short beat then a long one, over and over, until stopped by name.
engine::Coroutine HUD::PlayFnKillCounterAnim() {
    TurnOnAll();
    int beat = 0;
    while (true) {
        const auto scaleTo = [this](float s, float seconds) {
            if (objectiveButton) OrloTool::ScaleTo(objectiveButton->gameObject(), {s, s, s}, seconds);
        };
        scaleTo(1.2f, 0.1f);
        co_await engine::WaitForSeconds(0.1f);
        scaleTo(1.1f, 0.1f);
        co_await engine::WaitForSeconds(0.1f);
        beat = (beat + 1) % 2;
        const float back = beat == 0 ? 0.3f : 0.1f;
        scaleTo(1.0f, back);
        co_await engine::WaitForSeconds(back);
    }
}

engine::Coroutine HUD::PlayFnCountDownAnim(float seconds) {
    StopCoroutine(killCounterBeat);
    TurnOnAll();
    const std::size_t lights = killCounterLights.size();
    if (lights == 0) co_return;
    const float step = seconds / static_cast<float>(lights);
    for (std::size_t i = 0; i < lights; ++i) {
        co_await engine::WaitForSeconds(step);
        SetLight(i, false);
    }
}

}  // namespace game
