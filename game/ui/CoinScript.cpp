/*
 * Turns a press near the coin into income through a chain of two coroutines. Update polls the
 * input until CollectCoin sets isCollected; CollectSoon then waits briefly and launches the
 * flight, and DestroySoon credits the amount and removes the object. The player's total changes
 * only at that last step, not at the touch.
 */
#include "game/ui/CoinScript.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/GameModel.h"
#include "game/state/IncomeType.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/HUD.h"

namespace game {

void CoinScript::Reflect(engine::TypeBuilder<CoinScript>& type) {
    type.Field("collectSound", &CoinScript::collectSound)
        .Field("touchRadiusSqr", &CoinScript::touchRadiusSqr)
        .Field("isCollected", &CoinScript::isCollected)
        .Field("amount", &CoinScript::amount)
        .Field("isDiamond", &CoinScript::isDiamond)
        .Coroutine("CollectSoon", &CoinScript::CollectSoon)
        .Coroutine("DestroySoon", &CoinScript::DestroySoon);
}

void CoinScript::CheckForTouches() {
    if (isCollected || HUD::IsMenuOpen()) return;
    // One point is tested per frame: the last touch that began replaces earlier ones, and a mouse
    // press replaces them all.
    std::optional<engine::Vector3> point;
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase == engine::TouchPhase::Began) point = OrloTool::GetWorldPos(touch.position);
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vector3 mouse = engine::Input::mousePosition();
        point = OrloTool::GetWorldPos({mouse.x, mouse.y});
    }
    // Compares squared distances to avoid a square root; 0.45 means a radius of about 0.67 units.
    if (point && (transform().position() - *point).sqrMagnitude() < touchRadiusSqr) CollectCoin();
}

void CoinScript::CollectCoin() {
    // Set before the wait in CollectSoon, so that another press during the delay or flight cannot
    // collect and credit the coin twice.
    isCollected = true;
    if (collectSound) OrloTool::PlaySound(collectSound.shared(), 0.5f);
    StartCoroutine("CollectSoon");
}

void CoinScript::Selected() { engine::Log::Info("coin selected: " + gameObject().name()); }

engine::Coroutine CoinScript::CollectSoon() {
    // The random delay of up to half a second makes coins collected together set off one after
    // another.
    co_await engine::WaitForSeconds(engine::Random::value() * 0.5f);
    if (auto* collider = gameObject().GetComponent<engine::Collider>()) engine::Object::Destroy(collider);
    // Read after the delay, so the flight aims at where the counter is at take-off.
    const engine::Vector2 counter = HUD::GetMenuCoinPositionInPlayScene();
    OrloTool::MoveTo(gameObject(), {counter.x, counter.y, flyDepth}, flyTime);
    OrloTool::FadeTo(&gameObject(), 0.0f, 0.5f);
    // A kinematic body is not moved by gravity or collisions, which would otherwise disturb the
    // flight.
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) body->isKinematic = true;
    StartCoroutine("DestroySoon");
}

engine::Coroutine CoinScript::DestroySoon() {
    // Waits as long as the move lasts, so the credit and second sound come as the coin arrives.
    // The coin is destroyed even if there is no model to credit.
    co_await engine::WaitForSeconds(flyTime);
    if (GameModel* model = GameModel::instance.Get()) {
        if (isDiamond) {
            model->AddDiamonds(amount, IncomeType::Gameplay);
        } else {
            model->AddCoins(amount, IncomeType::Gameplay);
        }
    }
    if (collectSound) OrloTool::PlaySound(collectSound.shared(), 0.5f);
    engine::Object::Destroy(&gameObject());
}

}  // namespace game
