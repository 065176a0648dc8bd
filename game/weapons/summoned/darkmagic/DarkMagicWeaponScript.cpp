/*
 * Sets off one explosion as soon as the object starts, then destroys the weapon. The explosion
 * walks over the colliders in reach: the head takes damage, other body parts may be severed, and
 * whatever has a rigidbody is pushed. A head hit also darkens the boss through the manager, which
 * owns the shared flag and hit time and later brings the colour back.
 */
#include "game/weapons/summoned/darkmagic/DarkMagicWeaponScript.h"

#include "engine/base/Quaternion.h"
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
#include "game/weapons/summoned/SummonedTally.h"
#include "game/weapons/summoned/darkmagic/DarkMagicWeaponManager.h"

namespace game {

void DarkMagicWeaponScript::Reflect(engine::TypeBuilder<DarkMagicWeaponScript>& type) {
    type.Field("darkenTime", &DarkMagicWeaponScript::darkenTime).Field("darkColor", &DarkMagicWeaponScript::darkColor);
}

void DarkMagicWeaponScript::setWeaponManager(DarkMagicWeaponManager* manager) { weaponManager = manager; }

void DarkMagicWeaponScript::Start() {
    GrenadeWeaponScript::Start();
    DoExplosionWithDamage(explosionRadius, explosionForce, explosionUpwardsModifier, transform().position());
}

void DarkMagicWeaponScript::DoExplosionWithDamage(float radius, float force, float upwardsModifier,
                                                  const engine::Vector3& point) {
    // A blast that is already destroyed must not deal its damage a second time.
    if (isDestroyed) return;
    // The level indexes both the effect prefabs and the sever chances, so both need an entry for
    // it.
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    engine::GameObject* blast = blastEffectPrefabs[level].Get();
    if (blast != nullptr) {
        engine::Vector3 at = point;
        if (explosionInFront) at.z = kBlastDepth;
        Instantiate(blast, at, engine::Quaternion::identity);
        PlayClipSet(explosionSound, transform().position(), soundVolume);
    }
    // Without an effect prefab for this level, or with a force of 1 or less, nothing is hurt or
    // pushed; the weapon is just destroyed.
    if (blast != nullptr && force > 1.0f) {
        for (const auto& collider : engine::Physics::OverlapSphere(point, radius)) {
            if (!collider) continue;
            engine::GameObject& object = collider->gameObject();
            if (BodyPart* part = object.GetComponent<BodyPart>()) {
                if (part->bodyPartType != BodyPartType::Head) {
                    if (GameModel::IsRatedR() && engine::Random::value() < severChance[level]) {
                        if (BossScript* boss = PlayScene::CurrentBoss()) boss->SeverBossLimb(&object);
                    }
                } else {
                    SendBossDamage(part);
                    // Looked up after the damage, which may have killed him: a dead boss is not
                    // darkened.
                    BossScript* boss = PlayScene::CurrentBoss();
                    if (boss != nullptr && engine::Random::value() < kPossessionChance) boss->PlayPossessedAction();
                    if (weaponManager && boss != nullptr && !boss->IsBossDead()) {
                        // One blast starts the tint and the return coroutine; later head hits only
                        // renew the time stamp, which pushes the return back.
                        if (!weaponManager->isColorChanged) {
                            boss->changeEntireBossColour(darkColor, darkenTime, true);
                            weaponManager->changeColorBack();
                            SummonedTally::Count(&SummonedTally::darkenings, "darkenings");
                        }
                        weaponManager->updateHitTimeStamp();
                    }
                }
            }
            // The severing and damage above may have removed the collider, so it is checked again
            // before its object is used.
            if (!collider) continue;
            if (auto* body = object.GetComponent<engine::Rigidbody>()) body->AddExplosionForce(force, point, radius, upwardsModifier);
            DetonateObject(&object);
        }
    }
    DestroyWeapon();
}

}  // namespace game
