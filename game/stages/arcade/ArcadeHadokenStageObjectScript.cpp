/*
 * Turns a tap into one fireball: the coin slot on the parent object holds the shots, and isReady,
 * cleared by each shot and set again by the cooldown coroutine, spaces them a second apart.
 */
#include "game/stages/arcade/ArcadeHadokenStageObjectScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/stages/arcade/ArcadeHadokenInsertCoinScript.h"
#include "game/stages/arcade/ArcadeKit.h"

namespace game {

void ArcadeHadokenStageObjectScript::Reflect(engine::TypeBuilder<ArcadeHadokenStageObjectScript>& type) {
    type.Field("hadokenPrefab", &ArcadeHadokenStageObjectScript::hadokenPrefab);
}

void ArcadeHadokenStageObjectScript::Start() {
    for (auto* collider : GetComponents<engine::Collider>()) collider->enabled = false;  // no touch before a game
}

void ArcadeHadokenStageObjectScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    engine::Transform* parent = transform().parent();
    auto* slot = parent != nullptr ? parent->gameObject().GetComponent<ArcadeHadokenInsertCoinScript>() : nullptr;
    // A button without a parent, or whose parent carries no slot script, ends up with a null slot
    // and sends nothing.
    if (!isReady || slot == nullptr || slot->getHadokenLeft() < 1) return;
    if (hadokenPrefab) Instantiate(hadokenPrefab.Get(), arcade::kParkingPoint, engine::Quaternion::identity);
    // The shot is charged and the rest begins whether or not a prefab was set to spawn.
    slot->useHadoken();
    ++shots;
    ++arcade::tally.fireballsSent;
    isReady = false;
    StartCoroutine(cooldown(kCooldown));
}

engine::Coroutine ArcadeHadokenStageObjectScript::cooldown(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    isReady = true;
}

}  // namespace game
