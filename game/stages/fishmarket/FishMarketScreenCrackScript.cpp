/*
 * Holds the crack at full strength, lowers its alpha frame by frame and then destroys the object,
 * all in one coroutine started by Start; with the defaults it lasts about 6 s.
 */
#include "game/stages/fishmarket/FishMarketScreenCrackScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void FishMarketScreenCrackScript::Reflect(engine::TypeBuilder<FishMarketScreenCrackScript>& type) {
    type.Field("holdTime", &FishMarketScreenCrackScript::holdTime)
        .Field("fadeTime", &FishMarketScreenCrackScript::fadeTime)
        .Coroutine("fadeCrack", &FishMarketScreenCrackScript::fadeCrack);
}

void FishMarketScreenCrackScript::Start() { StartCoroutine("fadeCrack"); }

engine::Coroutine FishMarketScreenCrackScript::fadeCrack() {
    co_await engine::WaitForSeconds(holdTime);
    float left = fadeTime;
    // Without a sprite there is nothing to fade, and the object goes as soon as the hold ends.
    if (GetComponent<engine::SpriteRenderer>() != nullptr) {
        while (left > 0.0f) {
            const float dt = engine::Time::deltaTime();
            // The sprite is fetched anew each frame because it may have been removed while the
            // coroutine waited.
            if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color.a -= fadeTime * dt;
            left -= dt;
            co_await engine::NextFrame{};
        }
    }
    Destroy(&gameObject());
}

}  // namespace game
