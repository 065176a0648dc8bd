/*
 * Attaches a flame to a shard and keeps the shared count of burning shards. The private flag
 * records whether this shard is in the count, so each SetBurning that took effect is matched by
 * one decrement in OnDestroy.
 */
#include "game/weapons/thrown/MolotovShardWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayScene.h"

namespace game {

void MolotovShardWeaponScript::Reflect(engine::TypeBuilder<MolotovShardWeaponScript>& type) {
    type.Field("flamePrefab", &MolotovShardWeaponScript::flamePrefab);
}

void MolotovShardWeaponScript::Start() {
    ShardsWeaponScript::Start();
    if (!flamePrefab) return;
    const auto* body = GetComponent<engine::Rigidbody>();
    // Prefers the physics body's position and falls back to the transform when there is no body.
    const engine::Vector3 at = body != nullptr ? body->position() : transform().position();
    flame = PlayScene::InstantiateManaged(flamePrefab.Get(), at, transform().rotation());
    if (flame) flame->transform().SetParent(&transform(), true);
}

void MolotovShardWeaponScript::SetBurning() {
    if (isBurning_) return;
    isBurning_ = true;
    ++burningShardCount_;
}

void MolotovShardWeaponScript::OnDestroy() {
    // Shards destroyed before they were set burning were not counted, so they must not lower the
    // tally.
    if (isBurning_) {
        isBurning_ = false;
        --burningShardCount_;
    }
    ShardsWeaponScript::OnDestroy();
}

}  // namespace game
