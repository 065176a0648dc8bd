#pragma once
// A burning shard of a molotov. The molotovs share one tally of burning shards: a shard adds
// itself when its bottle breaks and takes itself off however it goes.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/thrown/ShardsWeaponScript.h"

namespace game {

class MolotovShardWeaponScript : public ShardsWeaponScript {
    BRAKKEL_COMPONENT(MolotovShardWeaponScript, ShardsWeaponScript)
public:
    engine::Ref<engine::GameObject> flamePrefab;
    engine::Ref<engine::GameObject> flame;

    static void Reflect(engine::TypeBuilder<MolotovShardWeaponScript>& type);
    /// Molotov shards released and not yet gone.
    static int BurningShardCount() { return burningShardCount_; }
    /// Starts over at none (the manager does it when it finds the tally at or below zero).
    static void ResetBurningShardCount() { burningShardCount_ = 0; }

    void Start() override;
    /// Counts the shard down however it goes: its own timer, its stage, its boss part.
    void OnDestroy() override;
    /// Counts this shard in the burning tally, once.
    void SetBurning();

private:
    inline static int burningShardCount_ = 0;
    bool isBurning_ = false;
};

}  // namespace game
