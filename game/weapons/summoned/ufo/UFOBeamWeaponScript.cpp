/*
 * Drops a bomb that is driven by its starting velocity and explodes on contact, with the blast
 * itself left to the grenade base class.
 */
#include "game/weapons/summoned/ufo/UFOBeamWeaponScript.h"

#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayScene.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

void UFOBeamWeaponScript::Reflect(engine::TypeBuilder<UFOBeamWeaponScript>& type) {
    type.Field("launchEffectPrefab", &UFOBeamWeaponScript::launchEffectPrefab);
}

void UFOBeamWeaponScript::Start() {
    GrenadeWeaponScript::Start();
    if (launchEffectPrefab) {
        PlayScene::InstantiateManaged(launchEffectPrefab.Get(), transform().position(), engine::Quaternion::identity);
    }
    // Set after the base start, so this straight downward velocity is the one that stands.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity({0.0f, -kFallSpeed, 0.0f});
}

void UFOBeamWeaponScript::OnCollisionEnter(const engine::Collision&) {
    // Several contacts can arrive together; once the bomb is marked destroyed, later ones neither
    // count nor explode again.
    if (isDestroyed) return;
    SummonedTally::Count(&SummonedTally::beamBombs, "beamBombs");
    DoExplosionWithDamage(explosionRadius, explosionForce, explosionUpwardsModifier, transform().position());
}

}  // namespace game
