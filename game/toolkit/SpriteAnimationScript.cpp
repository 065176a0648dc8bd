/*
 * Steps a sprite through numbered frames on a timer. Update decides when a frame is due and
 * SetFrame builds its name, while the virtual SpriteForChange supplies the renderer, so the two
 * classes differ just in how they find it. nextFrame holds the frame to show next, not the one on
 * screen.
 */
#include "game/toolkit/SpriteAnimationScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void SpriteAnimationScript::Reflect(engine::TypeBuilder<SpriteAnimationScript>& type) {
    type.Field("framePrefix", &SpriteAnimationScript::framePrefix)
        .Field("frameTime", &SpriteAnimationScript::frameTime)
        .Field("isPlaying", &SpriteAnimationScript::isPlaying)
        .Field("firstFrame", &SpriteAnimationScript::firstFrame)
        .Field("lastFrame", &SpriteAnimationScript::lastFrame)
        .Field("isLooping", &SpriteAnimationScript::isLooping);
}

void SpriteAnimationScript::Awake() {
    animSprite = GetComponent<engine::SpriteRenderer>();
    nextFrame = firstFrame;
}

engine::SpriteRenderer* SpriteAnimationScript::SpriteForChange() { return animSprite.Get(); }

engine::SpriteRenderer* OrloSpriteAnimationScript::SpriteForChange() {
    animSprite = GetComponent<engine::SpriteRenderer>();
    return animSprite.Get();
}

void SpriteAnimationScript::SetFrame(int n) {
    OrloTool::ChangeSprite(SpriteForChange(), framePrefix + std::to_string(n));
}

void SpriteAnimationScript::Update() {
    if (!isPlaying) return;
    if (frameTimer < frameTime) {
        frameTimer += engine::Time::deltaTime();
        return;
    }
    frameTimer = 0.0f;
    // With frames 2 to 4, nextFrame reaches 5 after frame 4 is shown. Looping wraps it to 2;
    // otherwise it stays at 5 and frame 4 remains, with isPlaying still true.
    if (nextFrame > lastFrame) {
        if (!isLooping) return;
        nextFrame = firstFrame;
    }
    SetFrame(nextFrame);
    ++nextFrame;
}

}  // namespace game
