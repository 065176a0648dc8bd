/*
 * Gathers damage and coins over time into two pools and pays them out in chunks, so the income
 * depends on time and not on how many bullets land. Update fills the pools while a living boss is
 * on stage, and the turrets made here share them through the link set at creation.
 */
#include "game/weapons/summoned/turret/SpinningTurretWeaponManager.h"

#include "engine/core/Time.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/weapons/summoned/SummonedTally.h"
#include "game/weapons/summoned/turret/SpinningTurretWeaponScript.h"

namespace game {

void SpinningTurretWeaponManager::Reflect(engine::TypeBuilder<SpinningTurretWeaponManager>& type) {
    type.Field("damageRate", &SpinningTurretWeaponManager::damageRate)
        .Field("damageChunk", &SpinningTurretWeaponManager::damageChunk)
        .Field("coinRate", &SpinningTurretWeaponManager::coinRate)
        .Field("coinChunk", &SpinningTurretWeaponManager::coinChunk);
}

WeaponScript* SpinningTurretWeaponManager::CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                                                        const engine::Vector3& current, float force, TouchType type) {
    WeaponScript* made = WeaponManager::CreateWeapon(touched, start, current, force, type);
    // Linked only after the base call returns, so nothing that runs during creation can count on
    // the manager. A null or another kind of weapon passes through untouched.
    if (auto* turret = dynamic_cast<SpinningTurretWeaponScript*>(made)) turret->turretManager = this;
    return made;
}

void SpinningTurretWeaponManager::Update() {
    WeaponManager::Update();
    const BossScript* boss = PlayScene::CurrentBoss();
    if (boss == nullptr) return;
    // A dead boss empties both pools, so nothing saved up carries over to the next one. With no
    // boss at all they just stand still.
    if (boss->IsBossDead()) {
        damagePool = 0.0f;
        coinPool = 0.0f;
        return;
    }
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    const float dt = engine::Time::deltaTime();
    damagePool += damageRate[level] * dt;
    coinPool += coinRate[level] * dt;
    SummonedTally::Get().turretDamageGathered += damageRate[level] * dt;
}

// Pays a full chunk, or the rest of the pool but at least 1. With a chunk of 5, a pool of 7 pays 5
// and keeps 2, a pool of 3 pays 3, and a pool of 0.4 pays 1; the last two end at 0. Because of
// that minimum, the damage paid can exceed the damage gathered.
float SpinningTurretWeaponManager::getDamage() {
    const float chunk = damageChunk[static_cast<std::size_t>(GetWeaponLevel())];
    float taken = chunk;
    if (damagePool < chunk) {
        taken = damagePool < 1.0f ? 1.0f : damagePool;
        damagePool = 0.0f;
        SummonedTally::Count(&SummonedTally::turretShortHits, "turretShortHits");
    } else {
        damagePool -= chunk;
    }
    SummonedTally::Get().turretDamagePaid += taken;
    return taken;
}

// Has no minimum, unlike the damage: an empty pool pays 0, so coins paid never exceed those
// gathered.
float SpinningTurretWeaponManager::getCoin() {
    const float chunk = coinChunk[static_cast<std::size_t>(GetWeaponLevel())];
    if (coinPool < chunk) {
        const float taken = coinPool;
        coinPool = 0.0f;
        return taken;
    }
    coinPool -= chunk;
    return chunk;
}

}  // namespace game
