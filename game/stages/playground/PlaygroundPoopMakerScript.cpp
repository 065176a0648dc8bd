/*
 * Spawns poops from a flying maker, one per tap or a burst when it is attacked, and moves it
 * between two perches. ClickAction and the burst both spawn through DropPoop, which keeps the
 * count. The canPoop flag holds back taps only, so an attack drops its shower even during the tap
 * cooldown. DoFlyAction records the perch it heads for in isAtPerchA, and attackedActionHelper
 * reads that flag to put the maker back after its jump.
 */
#include "game/stages/playground/PlaygroundPoopMakerScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/stages/playground/PlaygroundPoopScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void PlaygroundPoopMakerScript::Reflect(engine::TypeBuilder<PlaygroundPoopMakerScript>& type) {
    type.Field("poopPrefab", &PlaygroundPoopMakerScript::poopPrefab)
        .Field("expressionObject", &PlaygroundPoopMakerScript::expressionObject)
        .Field("poopSpawnPoint", &PlaygroundPoopMakerScript::poopSpawnPoint)
        .Field("poopSound", &PlaygroundPoopMakerScript::poopSound)
        .Field("attackedSound", &PlaygroundPoopMakerScript::attackedSound)
        .Field("perchA", &PlaygroundPoopMakerScript::perchA)
        .Field("perchB", &PlaygroundPoopMakerScript::perchB);
}

void PlaygroundPoopMakerScript::DoFlyAction(float duration) {
    if (isAtPerchA && perchB) {
        transform().SetLocalScale({-1.0f, 1.0f, 1.0f});  // faces the way it flies
        OrloTool::MoveTo(gameObject(), perchB->localPosition(), duration);
        // The flag changes as the flight starts, not on arrival, so a shower that ends in
        // mid-flight sets the maker down at its destination.
        isAtPerchA = false;
    } else if (perchA) {
        transform().SetLocalScale(engine::Vector3::one);
        OrloTool::MoveTo(gameObject(), perchA->localPosition(), duration);
        isAtPerchA = true;
    }
}

engine::GameObject* PlaygroundPoopMakerScript::DropPoop(const engine::Vector3& at) {
    engine::GameObject* poop = Instantiate(poopPrefab.Get(), at, engine::Quaternion::identity);
    // Counts only poops really made; the shower relies on the null result to skip a failed one.
    if (poop != nullptr) ++poopsDropped;
    return poop;
}

void PlaygroundPoopMakerScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    if (!canPoop || !poopPrefab || !poopSpawnPoint) return;
    StartCoroutine(doExpression());
    const engine::Vector3 spawn = poopSpawnPoint->position();
    DropPoop({spawn.x, spawn.y, kPoopDepth});
    // Cleared before doCooldown starts, so the routine's own write after 0.5 seconds is what opens
    // the next tap.
    canPoop = false;
    playground::PlayAt(poopSound, transform().position());
    StartCoroutine(doCooldown());
}

engine::Coroutine PlaygroundPoopMakerScript::doCooldown() {
    co_await engine::WaitForSeconds(kCooldown);
    canPoop = true;
}

engine::Coroutine PlaygroundPoopMakerScript::doExpression() {
    engine::SpriteRenderer* face = expressionObject ? expressionObject->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (face == nullptr) co_return;
    // Held as a Ref because the renderer may be destroyed during the wait; the test after it then
    // fails instead of using a dead pointer.
    const engine::Ref<engine::SpriteRenderer> shown = face;
    shown->color = engine::Color(1, 1, 1, 1);
    co_await engine::WaitForSeconds(kExpressionTime);
    if (shown) shown->color = engine::Color(0, 0, 0, 0);
}

void PlaygroundPoopMakerScript::DoAttackedAction() {
    playground::PlayAt(attackedSound, transform().position());
    StartCoroutine(doExpression());
    OrloTool::MoveBy(gameObject(), {0.0f, 1.0f, 0.0f}, 0.5f);
    ++showers;
    StartCoroutine(attackedActionHelper(0.5f));
    playground::CompleteIfShowing(ObjectiveID::PoopShower);
}

engine::Coroutine PlaygroundPoopMakerScript::attackedActionHelper(float t) {
    for (int i = 0; i <= 4; ++i) {
        if (i < 4 && poopPrefab && poopSpawnPoint) {
            for (int k = 0; k < 3; ++k) {
                const engine::Vector3 spawn = poopSpawnPoint->position();
                const float r1 = engine::Random::value();
                // Spreads the drops sideways: r1 = 0 gives an offset of -0.2 and r1 = 1 gives 0.2.
                engine::GameObject* poop = DropPoop({spawn.x + 0.4f * (r1 - 0.5f), spawn.y - 0.1f, kPoopDepth});
                if (poop == nullptr) continue;
                const float r2 = engine::Random::value();
                if (auto* body = poop->GetComponent<engine::Rigidbody>()) {
                    body->AddForce(engine::Vector3::right * (250.0f * (r2 - 0.5f)), engine::ForceMode::Acceleration);
                }
                // Mutes only the boss hit sound, so twelve poops don't repeat it; the splat sound
                // still plays for each landing.
                if (auto* script = poop->GetComponent<PlaygroundPoopScript>()) script->playsBossSound = false;
            }
        }
        co_await engine::WaitForSeconds(t / 5.0f);
    }
    // Chosen after the waits, so a flight begun during the shower is taken into account.
    const engine::Ref<engine::Transform>& perch = isAtPerchA ? perchA : perchB;
    if (perch) transform().SetLocalPosition(perch->localPosition());
}

}  // namespace game
