/*
 * Takes a coin and throws out a meal. InsertCoinAction checks that the board can serve, takes the
 * payment and calls ServeMeal, which runs Serve once per dish with an index that sets both the
 * dish's place and the lean of its push.
 */
#include "game/stages/fastfood/FastFoodMenuInsertCoinScript.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/StageProps.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"
#include "game/stages/fastfood/FastFoodNames.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

void FastFoodMenuInsertCoinScript::Reflect(engine::TypeBuilder<FastFoodMenuInsertCoinScript>& type) {
    type.Field("foodPrefabs", &FastFoodMenuInsertCoinScript::foodPrefabs)
        .Field("spawnPoint", &FastFoodMenuInsertCoinScript::spawnPoint);
}

bool FastFoodMenuInsertCoinScript::CanServe() const {
    // One filled slot is enough, so the list may still hold empty ones.
    return spawnPoint && std::any_of(foodPrefabs.begin(), foodPrefabs.end(), [](const auto& dish) { return bool(dish); });
}

void FastFoodMenuInsertCoinScript::InsertCoinAction() {
    // A board with nothing to serve takes no coins: it is checked before the player pays.
    if (!CanServe()) {
        engine::Log::Warning("menu board " + gameObject().name() + ": no dishes or no serving point; the coin is refused");
        return;
    }
    if (!PayIfAffordable()) return;
    StageProps::CountHit(gameObject());
    ServeMeal();
}

void FastFoodMenuInsertCoinScript::ServeMeal() {
    // Checked again because ServeMeal can be called without a coin; Serve relies on a set
    // spawnPoint and a list that is not empty.
    if (!CanServe()) return;
    ++fastfood::tally.mealsServed;
    for (int i = 0; i < kDishes; ++i) Serve(i);
}

void FastFoodMenuInsertCoinScript::Serve(int index) {
    const int count = static_cast<int>(foodPrefabs.size());
    // Each dish is drawn independently, so a meal can hold the same dish twice.
    engine::GameObject* prefab = foodPrefabs[static_cast<std::size_t>(engine::Random::Range(0, count))].Get();
    if (prefab == nullptr) return;  // an empty slot in the list serves nothing
    engine::GameObject* dish = WeaponManagerHandler::InstantiateWeapon(prefab);
    if (dish == nullptr) return;
    // Indexes 0, 1 and 2 give x offsets of +0.32, 0 and -0.32, on the same side as each dish's
    // lean, so their paths spread apart instead of crossing.
    const Vector3 at = spawnPoint->transform().position() + Vector3{kSpacing * static_cast<float>(1 - index), 0.0f, 0.0f};
    dish->transform().SetPosition(at);
    // Moving by the difference brings the dish to kFrontDepth whatever the depth of the serving
    // point.
    OrloTool::MoveBy(*dish, {0.0f, 0.0f, WeaponScript::kFrontDepth - at.z}, kRiseTime);
    // Gives -25, 0 and +25 degrees for indexes 0, 1 and 2.
    const float angle = kFanAngle * static_cast<float>(index) - kFanAngle;
    if (auto* body = dish->GetComponent<engine::Rigidbody>()) {
        // Turned about the view axis: a negative angle leans the push to the right.
        const Vector3 up = engine::Quaternion::AngleAxis(angle, Vector3::forward) * Vector3::up;
        body->AddForce(up * kPopPush, engine::ForceMode::Acceleration);
    }
}

}  // namespace game
