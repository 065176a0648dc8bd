/*
 * Resolves the one collision a beam bullet lives for: a boss part gets the effect, the damage and
 * the score, and anything else just ends the bullet.
 */
#include "game/stages/arcade/ArcadeLaserGunBeamColliderScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/stages/arcade/ArcadeNames.h"
#include "game/state/WeaponID.h"
#include "game/state/WoundID.h"

namespace game {

void ArcadeLaserGunBeamColliderScript::Reflect(engine::TypeBuilder<ArcadeLaserGunBeamColliderScript>& type) {
    type.Field("hitEffectPrefab", &ArcadeLaserGunBeamColliderScript::hitEffectPrefab)
        .Field("spawnSound", &ArcadeLaserGunBeamColliderScript::spawnSound);
}

void ArcadeLaserGunBeamColliderScript::Start() { arcade::PlayAt(spawnSound, transform().position()); }

void ArcadeLaserGunBeamColliderScript::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject.Get();
    // The flag keeps a second collision, reported before the object is gone, from hurting and
    // scoring twice. A bullet without an effect prefab takes this branch for no one, so it neither
    // hurts nor scores.
    if (!hasHit && other != nullptr && arcade::IsBossPart(*other) && hitEffectPrefab) {
        hasHit = true;
        PlayScene::InstantiateManaged(hitEffectPrefab.Get(), transform().position() + engine::Vector3{0.0f, 0.0f, -0.01f},
                                      engine::Quaternion::identity);
        if (BossScript* boss = PlayScene::CurrentBoss()) {
            // The part passed on may be null when neither the struck object nor its parents carry
            // one.
            boss->AttackBoss(6.0f, 2.0f, static_cast<WoundID>(2), static_cast<WeaponID>(-1), arcade::PartOf(*other));
        }
        ++arcade::tally.laserHits;
        arcade::AddScore(arcade::kLaserPoints);
    }
    Destroy(&gameObject());  // the first collision of any kind ends the bullet
}

}  // namespace game
