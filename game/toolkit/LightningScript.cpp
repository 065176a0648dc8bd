/*
 * Flips a sprite vertically at a fixed interval in an endless coroutine that runs while the
 * behaviour is enabled.
 */
#include "game/toolkit/LightningScript.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void LightningScript::Reflect(engine::TypeBuilder<LightningScript>& type) {
    // The registered name must match the text OnEnable and OnDisable pass.
    type.Coroutine("Flicker", &LightningScript::Flicker);
}

void LightningScript::Start() { lightningSprite = GetComponent<engine::SpriteRenderer>(); }

// Started and stopped by name: a disabled behaviour's coroutines would otherwise go on.
void LightningScript::OnEnable() {
    // Stopping first keeps a single loop; two would flip twice per interval.
    StopCoroutine("Flicker");
    StartCoroutine("Flicker");
}

void LightningScript::OnDisable() { StopCoroutine("Flicker"); }

engine::Coroutine LightningScript::Flicker() {
    for (;;) {
        co_await engine::WaitForSeconds(flipInterval);
        // An empty reference only skips this flip; the loop goes on.
        if (engine::SpriteRenderer* sprite = lightningSprite.Get()) sprite->SetFlipY(!sprite->FlipY());
    }
}

}  // namespace game
