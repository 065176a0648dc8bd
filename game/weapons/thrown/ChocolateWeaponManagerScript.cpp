/*
 * Decides what a throw brings: nothing when the limit is reached, a bonus object, or an ordinary
 * piece from the base manager. Bonuses are rolled one after the other, and only above level 0. A
 * bonus is launched here by ThrowBonus and the caller gets null, so it never sees the bonus as a
 * weapon.
 */
#include "game/weapons/thrown/ChocolateWeaponManagerScript.h"

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/WeaponScript.h"

namespace game {

void ChocolateWeaponManagerScript::Reflect(engine::TypeBuilder<ChocolateWeaponManagerScript>& type) {
    type.Field("firstBonusPrefab", &ChocolateWeaponManagerScript::firstBonusPrefab)
        .Field("secondBonusPrefab", &ChocolateWeaponManagerScript::secondBonusPrefab)
        .Field("firstBonusChance", &ChocolateWeaponManagerScript::firstBonusChance)
        .Field("secondBonusChance", &ChocolateWeaponManagerScript::secondBonusChance);
}

WeaponScript* ChocolateWeaponManagerScript::CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                                                         const engine::Vector3& current, float force, TouchType type) {
    const int cap = maxWeaponCount[static_cast<std::size_t>(GetWeaponLevel())];
    // A negative cap means no limit. The check comes before the bonus rolls, so a full manager
    // that refuses throws gives no bonus either.
    if (cap >= 0 && weaponCount >= cap && refuseWhenFull) return nullptr;
    const engine::Vector3 at{current.x, current.y, WeaponScript::kFrontDepth};
    if (GetWeaponLevel() > 0) {
        if (engine::Random::value() < firstBonusChance && firstBonusPrefab) {
            if (engine::GameObject* bonus = Instantiate(firstBonusPrefab.Get(), at, engine::Quaternion::identity)) {
                ThrowBonus(*bonus, start, current, force);
            }
            return nullptr;
        }
        // Rolled only when the first bonus did not come. With both prefabs set and the default
        // chances, that makes 10% first bonus, 0.9 * 0.2 = 18% second and 72% ordinary pieces.
        if (secondBonusPrefab && engine::Random::value() < secondBonusChance) {
            engine::GameObject* bonus = Instantiate(secondBonusPrefab.Get(), at, engine::Quaternion::identity);
            if (bonus == nullptr) return nullptr;
            // Only the second bonus is set up as a weapon, and only if it carries a WeaponScript;
            // this comes before the throw.
            if (auto* weapon = bonus->GetComponent<WeaponScript>()) weapon->InitWeaponScript(at, GetWeaponLevel());
            ThrowBonus(*bonus, start, current, force);
            return nullptr;
        }
    }
    return WeaponManager::CreateWeapon(touched, start, current, force, type);
}

void ChocolateWeaponManagerScript::ThrowBonus(engine::GameObject& bonus, const engine::Vector3& start,
                                              const engine::Vector3& current, float force) const {
    const engine::Vector3 swipe = current - start;
    // The swipe is not normalised, so a longer one throws harder at the same force.
    if (auto* body = bonus.GetComponent<engine::Rigidbody>()) body->AddForce(swipe * force, engine::ForceMode::Acceleration);
    engine::Quaternion turn = engine::Quaternion::LookRotation(swipe, {0.0f, 0.0f, -1.0f});
    // Dropping x and y leaves only the turn about the z axis, which keeps the bonus flat in the
    // plane of play.
    turn.x = 0.0f;
    turn.y = 0.0f;
    bonus.transform().SetRotation(turn);
}

}  // namespace game
