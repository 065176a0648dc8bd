/*
 * Paints a flash sprite with a color and an opacity, at once or as a timed fade. One form of
 * SetAlpha paints immediately; the other records a start, a target and a time window, which Update
 * follows frame by frame. Update also derives the sprite's depth from alpha, so a fully clear
 * sprite is parked at kHiddenDepth. Start looks up the cameras and the sprite that the rest works
 * on.
 */
#include "game/play/WhiteLightScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/PlayScene.h"

namespace game {

namespace {
// On this stage Suppressed() makes both forms of SetAlpha return before they change any state.
constexpr int kNoFlashStage = 8;
}

float WhiteLightScript::clampAlpha(float a) { return std::clamp(a, 0.0f, 1.0f); }

bool WhiteLightScript::Suppressed() { return PlayScene::CurrentStageID() == kNoFlashStage; }

void WhiteLightScript::Start() {
    cachedTransform = &transform();
    if (const PlayScene* scene = PlayScene::instance.Get()) {
        flashCamera = scene->auxiliaryCamera;
        if (scene->mainCamera) transform().SetParent(&scene->mainCamera->transform());
    }
    if (!flashSprite) flashSprite = GetComponent<engine::SpriteRenderer>();
    doAlpha(alpha);
}

void WhiteLightScript::doAlpha(float a) {
    if (flashSprite) flashSprite->color = {flashColor.r, flashColor.g, flashColor.b, a};
}

void WhiteLightScript::SetAlpha(float a, const engine::Color& color) {
    if (Suppressed()) return;
    flashColor = color;
    startAlpha = alpha;
    alpha = clampAlpha(a);
    doAlpha(alpha);
    if (alpha > 0.0f && flashCamera && !flashCamera->enabled) flashCamera->enabled = true;
}

void WhiteLightScript::SetAlpha(float a, float time, float delay, const engine::Color& color) {
    if (Suppressed()) return;
    flashColor = color;
    // The fade runs from the alpha at the time of the call, even when delay postpones its start.
    startAlpha = alpha;
    targetAlpha = clampAlpha(a);
    fadeStartTime = engine::Time::time() + delay;
    fadeDuration = time;
}

void WhiteLightScript::Update() {
    engine::Vector3 p = transform().localPosition();
    p.z = alpha <= 0.0f ? kHiddenDepth : depth;
    transform().SetLocalPosition(p);
    if (alpha > 0.0f && flashCamera && !flashCamera->enabled) flashCamera->enabled = true;
    const float now = engine::Time::time();
    if (fadeStartTime >= 0.0f && now >= fadeStartTime) {
        // A duration of zero ends here at once, so the division below never sees a zero.
        if (now >= fadeStartTime + fadeDuration) {
            alpha = targetAlpha;
            fadeStartTime = -1.0f;
        } else {
            // Fading from 0 to 1 over 2 s, at 0.5 s in: 0 + 1 * 0.5 / 2 = 0.25.
            alpha = startAlpha + (targetAlpha - startAlpha) * (now - fadeStartTime) / fadeDuration;
        }
        doAlpha(alpha);
    }
}

}  // namespace game
