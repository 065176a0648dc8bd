/*
 * Switches a seesaw between resting and tipped, with ClickAction as the one place where that
 * happens. Tipping throws the bodies near the launch point and starts a timed stand-up; standing
 * up throws nothing and cancels the timer. Both flipSeesaw and the timed routine go through
 * ClickAction, so sound, sprite and state are handled alike for all of them.
 */
#include "game/stages/playground/PlaygroundSeesawScript.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
// Registration, start and stop all use this one constant, because the routine is found by its
// name.
constexpr std::string_view kStandUpRoutine = "WaitAndMoveSeesawStandUp";
}

void PlaygroundSeesawScript::Reflect(engine::TypeBuilder<PlaygroundSeesawScript>& type) {
    type.Field("seesawSprite", &PlaygroundSeesawScript::seesawSprite)
        .Field("launchPoint", &PlaygroundSeesawScript::launchPoint)
        .Field("zToggleObject", &PlaygroundSeesawScript::zToggleObject)
        .Field("clickSound", &PlaygroundSeesawScript::clickSound)
        .Field("launchSound", &PlaygroundSeesawScript::launchSound)
        .Field("launchForce", &PlaygroundSeesawScript::launchForce)
        .Coroutine(kStandUpRoutine, &PlaygroundSeesawScript::WaitAndMoveSeesawStandUp);
}

void PlaygroundSeesawScript::Awake() {
    StageObjectScript::Awake();
    // Falls back to a renderer on this object; it may still be null, which ClickAction allows for.
    if (!seesawSprite) seesawSprite = GetComponent<engine::SpriteRenderer>();
    if (!launchPoint) engine::Log::Error(gameObject().name() + ": the seesaw has no launch point");
}

// Needs a valid launch point, which ClickAction checks before calling.
void PlaygroundSeesawScript::Launch() {
    for (const auto& collider : engine::Physics::OverlapSphere(launchPoint->transform().position(), kLaunchRadius)) {
        if (!collider) continue;
        engine::GameObject& object = collider->gameObject();
        if (auto* body = object.GetComponent<engine::Rigidbody>()) {
            // The sideways part keeps its share of the upward one (up to 50 in 160) at any launch force.
            const float x = static_cast<float>(engine::Random::Range(-50, 50)) * launchForce / kDefaultLaunchForce;
            body->AddForce({x, launchForce, 0.0f}, engine::ForceMode::Impulse);
            ++bodiesLaunched;
        }
        // Outside the body test, so a boss part with no Rigidbody on its own object still plays
        // the sound.
        if (playground::IsBossPart(object)) playground::PlayAt(launchSound, transform().position());
    }
}

void PlaygroundSeesawScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    if (!launchPoint) {
        engine::Log::Error(gameObject().name() + ": the seesaw has no launch point");
        return;
    }
    playground::PlayAt(clickSound, transform().position());
    // Zero stands for no sprite found, which is also the result when there is no renderer.
    int id = 0;
    if (isFlipped) {
        id = seesawSprite ? seesawSprite->GetSpriteIdByName(restingSpriteName) : 0;
        launchPoint->transform().SetLocalPosition(restingLaunchPointPosition);
        // Undoes the step of -1 taken when tipping, so a full cycle returns the object to its
        // starting depth.
        if (zToggleObject) zToggleObject->transform().SetLocalPosition(zToggleObject->transform().localPosition() + engine::Vector3{0, 0, 1});
        // A tap that stands the seesaw up makes the pending timer pointless. When the timer itself
        // got here, the routine has no work left after this call.
        StopCoroutine(kStandUpRoutine);
    } else {
        id = seesawSprite ? seesawSprite->GetSpriteIdByName(tippedSpriteName) : 0;
        Launch();
        if (zToggleObject) zToggleObject->transform().SetLocalPosition(zToggleObject->transform().localPosition() + engine::Vector3{0, 0, -1});
        // Stopping first keeps a single timer running and gives the new tip its full delay.
        StopCoroutine(kStandUpRoutine);
        StartCoroutine(kStandUpRoutine);
    }
    // A name that resolves to no sprite leaves the look and the state as they were.
    if (id > 0) {
        // A positive id can only come from a renderer that is set, so no null check is needed.
        seesawSprite->SetSprite(id);
        isFlipped = !isFlipped;
    }
}

// ClickAction ignores both positions, so the values passed have no effect.
void PlaygroundSeesawScript::flipSeesaw() { ClickAction(transform().position(), transform().position()); }

engine::Coroutine PlaygroundSeesawScript::WaitAndMoveSeesawStandUp() {
    co_await engine::WaitForSeconds(kStandUpDelay);
    // Without this check a seesaw already at rest would be tipped and would launch whatever is on
    // it.
    if (isFlipped) flipSeesaw();
}

}  // namespace game
