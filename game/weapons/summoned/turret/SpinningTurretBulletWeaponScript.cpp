/*
 * Settles what a bullet's hit is worth, from its turret's budget if there is one and otherwise
 * from its own level values, then records the hit and attacks the boss with the same amounts.
 */
#include "game/weapons/summoned/turret/SpinningTurretBulletWeaponScript.h"

#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayCounters.h"
#include "game/weapons/summoned/turret/SpinningTurretWeaponScript.h"

namespace game {

void SpinningTurretBulletWeaponScript::SendBossDamage(BodyPart* part, bool spreadWound) {
    // Leaves before the turret is asked, so a hit on no boss part spends no budget.
    if (part == nullptr || !part->boss) return;
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    float hitDamage = damage[level];
    float hitCoins = coins[level];
    if (turret && turret->HasBudget()) {
        // Ask once per hit and reuse the results, since paying out lowers the budget.
        hitDamage = turret->getDamage();
        hitCoins = turret->getCoin();
    } else if (alternateImageIndex >= 0 && alternateImageIndex < static_cast<int>(alternateDamageMultipliers.size())) {
        const float multiplier = alternateDamageMultipliers[static_cast<std::size_t>(alternateImageIndex)];
        // Scales the bullet's own damage only, never the coins; a multiplier of 0 or less leaves
        // it unchanged.
        if (multiplier > 0.0f) hitDamage *= multiplier;
    }
    PlayCounters::RecordHit(*part->boss, hitDamage, weaponID, hitCoins);
    part->boss->AttackBoss(hitDamage, hitCoins, woundType, weaponID, part, 0.0f, spreadWound);
}

}  // namespace game
