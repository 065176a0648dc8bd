/*
 * Scatters each charge slightly when it is placed and, when told to explode, applies the blast to
 * everything in its radius. Explode runs in a fixed order: sound, count, effects on the colliders
 * found, then removal of the charge. The level picks the sever chance, and the blast's force
 * decides whether there are any effects at all.
 */
#include "game/weapons/thrown/C4WeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"

namespace game {

void C4WeaponScript::Reflect(engine::TypeBuilder<C4WeaponScript>& type) {
    type.Field("severChance", &C4WeaponScript::severChance);
}

void C4WeaponScript::InitWeaponScript(const engine::Vector3& point, int level) {
    WeaponScript::InitWeaponScript(point, level);
    engine::Vector3 at = transform().position();
    // Added to the depth the base call left, so that call has to come first.
    at.z += engine::Random::Range(-0.005f, 0.005f);
    transform().SetPosition(at);
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, engine::Random::Range(-180.0f, 0.0f)));
}

void C4WeaponScript::Explode() {
    // The detonator's run and the manager's removal may both reach a charge in one frame.
    if (isDestroyed) return;
    const engine::Vector3 here = transform().position();
    PlayClipSet(explosionSound, here, soundVolume);
    detonatedCount += 1;
    // A force of 1 or less means no blast: the charge is still heard and counted, but nothing is
    // hurt, cut off or pushed.
    if (explosionForce <= 1.0f) {
        DestroyWeapon();
        return;
    }
    // The table has two entries, so the level must be 0 or 1.
    const float chance = severChance[static_cast<std::size_t>(weaponLevelInInt())];
    for (const auto& collider : engine::Physics::OverlapSphere(here, explosionRadius)) {
        if (!collider) continue;
        engine::GameObject& object = collider->gameObject();
        if (BodyPart* part = object.GetComponent<BodyPart>()) {
            if (part->bodyPartType == BodyPartType::Head) {
                // The head takes damage and is never cut off here. Other parts take no damage from
                // this loop; each one found rolls for itself, and a chance of 0 can't pass the
                // strict comparison.
                SendBossDamage(part);
            } else if (GameModel::IsRatedR() && engine::Random::value() < chance) {
                if (BossScript* boss = PlayScene::CurrentBoss()) boss->SeverBossLimb(&object);
            }
        }
        if (auto* body = object.GetComponent<engine::Rigidbody>()) {
            body->AddExplosionForce(explosionForce, here, explosionRadius, explosionUpwardsModifier);
        }
    }
    DestroyWeapon();
}

}  // namespace game
