/*
 * Shows a wound's picture and removes its object after a while. Setting the image or the time
 * restarts a countdown coroutine, which fades the sprite out and then destroys the object;
 * DestroyWoundNow does the same without the countdown.
 */
#include "game/boss/WoundScript.h"

#include "engine/base/Mathf.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

using engine::SpriteRenderer;

void WoundScript::Reflect(engine::TypeBuilder<WoundScript>& type) {
    // The coroutine names are looked up as strings by StartCoroutine, so the spelling here must
    // match the calls below.
    type.Field("woundSprite", &WoundScript::woundSprite)
        .Field("destroyTime", &WoundScript::destroyTime)
        .Field("fadeTime", &WoundScript::fadeTime)
        .Field("woundLevel", &WoundScript::woundLevel)
        .Field("woundPartType", &WoundScript::woundPartType)
        .Field("woundID", &WoundScript::woundID)
        .Coroutine("DestoryWound", &WoundScript::DestoryWound)
        .Coroutine("DestroyWoundNow", &WoundScript::DestroyWoundNow);
}

std::string WoundScript::SpriteName(WoundID wound, BodyPartType part, int level) {
    return std::string(kSpritePrefix) + std::string(engine::EnumName(wound)) + "_" +
           std::string(engine::EnumName(part)) + "_" + std::to_string(level);
}

SpriteRenderer* WoundScript::GetWoundSprite() const {
    if (woundSprite) return woundSprite.Get();
    return GetComponent<SpriteRenderer>();
}

// A negative time keeps the current destroyTime.
void WoundScript::SetWoundImage(WoundID wound, int level) { SetWoundImage(wound, level, -1.0f); }

void WoundScript::SetWoundImage(WoundID wound, int level, float seconds) {
    woundID = wound;
    woundLevel = level;
    if (SpriteRenderer* sprite = GetWoundSprite()) {
        const std::string name = SpriteName(wound, woundPartType, level);
        // Id 0 means the collection has no such picture; the old one then stays, although the
        // level has already changed.
        if (sprite->GetSpriteIdByName(name) != 0) sprite->SetSprite(name);
    }
    SetWoundDestroyTime(seconds);
}

void WoundScript::SetWoundDestroyTime(float seconds) {
    // A countdown still running from before would otherwise destroy the wound at its old time.
    StopAllCoroutines();
    if (seconds > 0.0f) destroyTime = seconds;
    StartCoroutine("DestoryWound", engine::MessageArg(destroyTime));
}

bool WoundScript::CheckIfWoundHasMoreLevel() const {
    const SpriteRenderer* sprite = GetWoundSprite();
    // At level 1 this asks for the level 2 picture, so the available drawings set the highest
    // level.
    return sprite != nullptr && sprite->GetSpriteIdByName(SpriteName(woundID, woundPartType, woundLevel + 1)) != 0;
}

void WoundScript::ResetWoundDestroyTimer() {
    StopAllCoroutines();
    StartCoroutine("DestoryWound", engine::MessageArg(destroyTime));
}

engine::Coroutine WoundScript::DestoryWound(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The fade runs beside this coroutine; the extra half second lets it finish before the object
    // goes.
    StartCoroutine(FadeOut(fadeTime));
    co_await engine::WaitForSeconds(fadeTime + 0.5f);
    engine::Object::Destroy(gameObject());
}

engine::Coroutine WoundScript::DestroyWoundNow(float seconds) {
    StartCoroutine(FadeOut(seconds));
    co_await engine::WaitForSeconds(seconds + 0.5f);
    engine::Object::Destroy(gameObject());
}

engine::Coroutine WoundScript::FadeOut(float seconds) {
    // Held as a Ref because the sprite may be destroyed between two frames of the fade.
    engine::Ref<SpriteRenderer> sprite = GetWoundSprite();
    if (!sprite) co_return;
    const float startAlpha = sprite->color.a;
    float elapsed = 0.0f;
    while (sprite && elapsed < seconds) {
        elapsed += engine::Time::deltaTime();
        sprite->color.a = engine::Mathf::Lerp(startAlpha, 0.0f, seconds > 0.0f ? elapsed / seconds : 1.0f);
        co_await nullptr;
    }
    // Ends at exactly zero, also when seconds is 0 and the loop never runs.
    if (sprite) sprite->color.a = 0.0f;
}

}  // namespace game
