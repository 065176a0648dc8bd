/*
 * Drives a text balloon that trails a target transform, stays inside the screen area the HUD
 * leaves for speech, and fades out when pressed. SetText starts a spell of following that a timed
 * coroutine ends. Each Update moves the balloon first, then pushes it back into the room, then
 * tests for presses against the final position. The two fades each have a flag that ignores
 * repeated requests until a matching coroutine clears it.
 */
#include "game/boss/BubbleScript.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteText.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/HUD.h"

namespace game {

// The coroutines are started and stopped by name, so the names registered here must match the
// strings used in StartCoroutine and StopCoroutine.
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

// The argument is not needed, since SetFont asks the font model for the font.
void BubbleScript::ChangedLanguageHandler(Language) { SetFont(); }

void BubbleScript::SetText(const std::string& text) {
    if (engine::SpriteText* label = bubbleText.Get()) label->SetText(text);
    isFollowing = true;
    // The earlier countdown has to be stopped, or it would end the following too soon for the new
    // text.
    StopCoroutine("StopFollowingBoss");
    StartCoroutine("StopFollowingBoss");
}

engine::Coroutine BubbleScript::StopFollowingBoss() {
    co_await engine::WaitForSeconds(BossScript::defaultTextTime + 2.0f);
    isFollowing = false;
}

void BubbleScript::Update() {
    if (isFollowing) Follow();
    KeepInRoom();
    CloseOnTouch();
}

void BubbleScript::KeepInRoom() {
    const PlayScene* play = PlayScene::instance.Get();
    const engine::Camera* camera = play != nullptr ? play->mainCamera.Get() : nullptr;
    const HUD* hud = play != nullptr ? play->hud.Get() : nullptr;
    // Without a camera, a HUD or a usable view size there is no room to measure, and the bubble
    // stays where it is.
    if (camera == nullptr || hud == nullptr || camera->orthographicSize <= 0.0f) return;
    const engine::Rect room = hud->SpeechRoomOnScreen();
    if (room.width <= 0.0f || room.height <= 0.0f) return;
    // The balloon and its text, around the bubble's position, in world units.
    const engine::Vector3 here = transform().position();
    // The extents are offsets from the bubble's position and start at zero, so left and bottom are
    // never positive and right and top never negative. Sprite and text each widen them as needed.
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
    const auto grow = [&](float x0, float x1, float y0, float y1) {
        left = std::min(left, x0 - here.x);
        right = std::max(right, x1 - here.x);
        bottom = std::min(bottom, y0 - here.y);
        top = std::max(top, y1 - here.y);
    };
    if (const auto* balloon = GetComponent<engine::SpriteRenderer>()) {
        const engine::Bounds b = balloon->GetBounds();
        const engine::Vector3 scale = transform().lossyScale();
        // The sprite's bounds are taken as unscaled and relative to the bubble, so they are scaled
        // and shifted into world units here.
        grow(here.x + b.min().x * scale.x, here.x + b.max().x * scale.x, here.y + b.min().y * scale.y,
             here.y + b.max().y * scale.y);
    }
    if (const engine::SpriteText* text = bubbleText.Get(); text != nullptr && !text->text().empty()) {
        const engine::Vector3 at = text->transform().position();
        const engine::Vector3 scale = text->transform().lossyScale();
        const float w = text->width() * scale.x * 0.5f;
        const float h = text->height() * scale.y * 0.5f;  // anchored at its middle
        grow(at.x - w, at.x + w, at.y - h, at.y + h);
    }
    // orthographicSize is half the view's height: a size of 5 on 1000 pixels gives 0.01 units per
    // pixel. The lower bound of 1 avoids a division by zero.
    const float unitsPerPixel = 2.0f * camera->orthographicSize / static_cast<float>(std::max(1, camera->pixelHeight()));
    constexpr float kMarginPixels = 6.0f;
    const engine::Vector3 corner = camera->ScreenToWorldPoint({room.x, room.y, 0.0f});
    const float margin = kMarginPixels * unitsPerPixel;
    // These are limits for the position, not for the edges. With corner.x at -3, a margin of 0.06
    // and left at -0.8, minX is -2.14, which puts the left edge at -2.94, just inside the margin.
    const float minX = corner.x + margin - left;
    const float maxX = corner.x + room.width * unitsPerPixel - margin - right;
    const float minY = corner.y + margin - bottom;
    const float maxY = corner.y + room.height * unitsPerPixel - margin - top;
    engine::Vector3 kept = here;
    // std::clamp needs its lower limit to be no greater than the upper one, so a bubble too large
    // for the room is handled apart: too wide, it is centred; too tall, its top edge is kept in
    // and the bottom runs over.
    kept.x = minX <= maxX ? std::clamp(here.x, minX, maxX) : 0.5f * (minX + maxX);
    kept.y = minY <= maxY ? std::clamp(here.y, minY, maxY) : maxY;
    if (kept.x != here.x || kept.y != here.y) transform().SetPosition(kept);
}

void BubbleScript::Follow() {
    const engine::Transform* target = followTarget.Get();
    if (target == nullptr) {
        // The boss was replaced: follow the new one's head from the next frame on.
        if (BossScript* boss = BossScript::FirstInScene()) followTarget = boss->headTransform();
        return;
    }
    const engine::Vector3 goal{target->position().x + offsetX, target->position().y + offsetY, kDepth};
    // Each frame covers a fraction of the remaining way, 4% at a frame time of 0.02 s, so the
    // bubble trails the head softly. The step starts from the current position, including any
    // correction KeepInRoom made in the last frame.
    transform().SetPosition(engine::Vector3::Slerp(transform().position(), goal, 2.0f * engine::Time::deltaTime()));
}

void BubbleScript::CloseOnTouch() {
    std::optional<engine::Vector3> point;
    for (const engine::Touch& touch : engine::Input::touches()) {
        // If several touches begin in one frame, the last one counts, and a mouse press in the
        // same frame replaces it.
        if (touch.phase == engine::TouchPhase::Began) point = OrloTool::GetWorldPos(touch.position);
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vector3 mouse = engine::Input::mousePosition();
        point = OrloTool::GetWorldPos(engine::Vector2(mouse.x, mouse.y));
    }
    if (!point) return;
    const engine::Vector3 here = transform().position();
    // The sensitive area is a fixed box of 0.8 by 0.5 world units around the bubble's position,
    // whatever the size of the text.
    if (std::abs(here.x - point->x) < kCloseHalfWidth && std::abs(here.y - point->y) < kCloseHalfHeight) FadeOutText();
}

void BubbleScript::FadeInText(float time) {
    // A request during a running fade-in is dropped, along with its time. The flag is separate
    // from isFadingOut, so a fade-out may begin before the fade-in is done.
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
    // The extra millisecond lets the flag fall just after the fade's own duration; until then
    // FadeInText does nothing.
    co_await engine::WaitForSeconds(time + 0.001f);
    isFadingIn = false;
}

engine::Coroutine BubbleScript::DoneFadeOutText(float time) {
    co_await engine::WaitForSeconds(time + 0.001f);
    isFadingOut = false;
}

}  // namespace game
