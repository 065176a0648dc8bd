/*
 * Adds fire to a breakable bottle. Start checks the shared tally of burning shards, strips the new
 * bottle of its shards if the limit is reached, and lights the wick. When the bottle breaks,
 * DoExplosion marks the released shards as burning, which raises the tally that later bottles
 * check.
 */
#include "game/weapons/thrown/MolotovWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayScene.h"
#include "game/weapons/thrown/MolotovShardWeaponScript.h"

namespace game {

void MolotovWeaponScript::Reflect(engine::TypeBuilder<MolotovWeaponScript>& type) {
    type.Field("wickFlamePrefab", &MolotovWeaponScript::wickFlamePrefab)
        .Field("igniteSound", &MolotovWeaponScript::igniteSound)
        .Field("wickHeight", &MolotovWeaponScript::wickHeight)
        .Field("startRotation", &MolotovWeaponScript::startRotation)
        .Field("maxBurningShards", &MolotovWeaponScript::maxBurningShards);
}

void MolotovWeaponScript::Start() {
    ShardMakerWeaponScript::Start();
    // Checked once, when the bottle starts. With the limit at 10, a bottle starting at 9 burning
    // shards keeps all of its own, so the tally can still pass 10.
    if (MolotovShardWeaponScript::BurningShardCount() >= maxBurningShards) {
        for (const auto& shard : shards) {
            if (shard) Destroy(shard.Get());
        }
        shards.clear();
        shardCount = 0;
    }
    // Without a wick prefab the bottle also keeps its rotation, as startRotation is applied below.
    if (!wickFlamePrefab) return;
    const auto* body = GetComponent<engine::Rigidbody>();
    // The offset is straight up in the world, whatever the bottle's tilt: a bottle at y = 1.0 gets
    // its wick flame at 1.17.
    wickPosition = (body != nullptr ? body->position() : transform().position()) + engine::Vector3{0.0f, wickHeight, 0.0f};
    transform().SetRotation(engine::Quaternion::Euler(startRotation.x, startRotation.y, startRotation.z));
    wickFlame = PlayScene::InstantiateManaged(wickFlamePrefab.Get(), wickPosition, transform().rotation());
    if (wickFlame) wickFlame->transform().SetParent(&transform(), true);
}

void MolotovWeaponScript::DoExplosion(engine::GameObject* effect, float force, float torque, float radius,
                                      float upwardsModifier, const engine::Vector3& point) {
    // Must come before the loop, which reads from each shard whether it was released.
    ShardMakerWeaponScript::DoExplosion(effect, force, torque, radius, upwardsModifier, point);
    PlayClipSet(igniteSound, transform().position(), soundVolume);
    // Released shards are the counted ones (none without blood): each of them burns.
    for (const auto& entry : shards) {
        if (!entry) continue;
        if (auto* shard = entry->GetComponent<MolotovShardWeaponScript>(); shard != nullptr && shard->IsCounted()) {
            shard->SetBurning();
        }
    }
}

}  // namespace game
