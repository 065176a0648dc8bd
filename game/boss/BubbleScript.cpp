#include "game/boss/BubbleScript.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteText.h"
#include "game/boss/BossScript.h"
#include "game/state/GameModel.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void BubbleScript::Reflect(engine::TypeBuilder<BubbleScript>& type) {
    type.Field("bubbleText", &BubbleScript::bubbleText)
        .Field("followTarget", &BubbleScript::followTarget)
        .Field("isFollowing", &BubbleScript::isFollowing)
        .Field("offsetX", &BubbleScript::offsetX)
        .Field("offsetY", &BubbleScript::offsetY)
        .Coroutine("StopFollowingBoss", &BubbleScript::StopFollowingBoss)
        .Coroutine("DoneFadeInText", &BubbleScript::DoneFadeInText)
        .Coroutine("DoneFadeOutText", &BubbleScript::DoneFadeOutText);
}

void BubbleScript::Start() {
    GameModel::ChangedLanguageDelegate.Subscribe(*this, [this](Language language) { ChangedLanguageHandler(language); });
    SetFont();
}

void BubbleScript::SetFont() {
    GameModel* model = GameModel::instance.Get();
    FontModel* fonts = model != nullptr ? model->fontModel.Get() : nullptr;
    if (fonts != nullptr) fonts->SetBossTalkBubbleFont(bubbleText.Get());
}

void BubbleScript::ChangedLanguageHandler(Language) { SetFont(); }

void BubbleScript::SetText(const std::string& text) {
    if (engine::SpriteText* label = bubbleText.Get()) label->SetText(text);
    isFollowing = true;
    StopCoroutine("StopFollowingBoss");
    StartCoroutine("StopFollowingBoss");
}

engine::Coroutine BubbleScript::StopFollowingBoss() {
    co_await engine::WaitForSeconds(BossScript::defaultTextTime + 2.0f);
    isFollowing = false;
}

void BubbleScript::Update() {
    if (isFollowing) Follow();
    CloseOnTouch();
}

void BubbleScript::Follow() {
    const engine::Transform* target = followTarget.Get();
    if (target == nullptr) {
        // The boss was replaced: follow the new one's head from the next frame on.
        if (BossScript* boss = BossScript::FirstInScene()) followTarget = boss->headTransform();
        return;
    }
    const engine::Vector3 goal{target->position().x + offsetX, target->position().y + offsetY, kDepth};
    transform().SetPosition(engine::Vector3::Slerp(transform().position(), goal, 2.0f * engine::Time::deltaTime()));
}

void BubbleScript::CloseOnTouch() {
    std::optional<engine::Vector3> point;
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase == engine::TouchPhase::Began) point = OrloTool::GetWorldPos(touch.position);
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vector3 mouse = engine::Input::mousePosition();
        point = OrloTool::GetWorldPos(engine::Vector2(mouse.x, mouse.y));
    }
    if (!point) return;
    const engine::Vector3 here = transform().position();
    if (std::abs(here.x - point->x) < kCloseHalfWidth && std::abs(here.y - point->y) < kCloseHalfHeight) FadeOutText();
}

void BubbleScript::FadeInText(float time) {
    if (isFadingIn) return;
    isFadingIn = true;
    OrloTool::FadeTo(&gameObject(), 1.0f, time);
    OrloTool::FadeText(bubbleText.Get(), 1.0f, time);
    StopCoroutine("DoneFadeInText");
    StartCoroutine("DoneFadeInText", engine::MessageArg(time));
}

void BubbleScript::FadeOutText(float time) {
    if (isFadingOut) return;
    OrloTool::FadeTo(&gameObject(), 0.0f, time);
    OrloTool::FadeText(bubbleText.Get(), 0.0f, time);
    isFadingOut = true;
    StopCoroutine("DoneFadeOutText");
    StartCoroutine("DoneFadeOutText", engine::MessageArg(time));
}

engine::Coroutine BubbleScript::DoneFadeInText(float time) {
    co_await engine::WaitForSeconds(time + 0.001f);
    isFadingIn = false;
}

engine::Coroutine BubbleScript::DoneFadeOutText(float time) {
    co_await engine::WaitForSeconds(time + 0.001f);
    isFadingOut = false;
}

}  // namespace game
