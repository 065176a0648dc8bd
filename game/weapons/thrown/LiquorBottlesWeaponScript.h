#pragma once
// A liquor bottle. Lying or thrown it breaks like any breakable (and bullets that hit it count
// for an objective); smashed while the player holds it, it is a drink for the boss: no damage,
// a grimace when it hits him, and one more toward his dizziness.
#include "engine/core/TypeRegistry.h"
#include "game/weapons/thrown/ShardMakerWeaponScript.h"

namespace game {

class LiquorBottlesWeaponScript : public ShardMakerWeaponScript {
    BRAKKEL_COMPONENT(LiquorBottlesWeaponScript, ShardMakerWeaponScript)
public:
    static constexpr int kObjectiveBulletHits = 61;
    static constexpr int kBulletHitsForObjective = 4;

    static void Reflect(engine::TypeBuilder<LiquorBottlesWeaponScript>& type);

    void OnCollisionEnter(const engine::Collision& contact) override;

private:
    bool IsHeld() const;
    void SmashWhileHeld(const engine::Collision& contact);
};

}  // namespace game
