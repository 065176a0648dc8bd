/*
 * Overrides the launch in Start with a fixed vertical drop, then ends the weapon on contact.
 */
#include "game/weapons/guns/HammerOfDawnWeaponScript.h"

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayScene.h"

namespace game {

void HammerOfDawnWeaponScript::Reflect(engine::TypeBuilder<HammerOfDawnWeaponScript>& type) {
    type.Field("strikeEffectPrefab", &HammerOfDawnWeaponScript::strikeEffectPrefab);
}

void HammerOfDawnWeaponScript::Start() {
    WeaponScript::Start();
    engine::Vector3 at = transform().position();
    // Spreads bolts sideways: a touch at x = 1.0 gives a start between 0.92 and 1.08. Without a
    // scene the height stays as it was.
    at.x += kJitter * engine::Random::Range(-1.0f, 1.0f);
    if (const PlayScene* scene = PlayScene::instance.Get()) at.y = scene->getStageRoofY() - kBelowRoof;
    transform().SetPosition(at);
    transform().SetRotation(engine::Quaternion::identity);  // a bolt falls upright, whatever the launch turned
    // Sets the velocity outright instead of adding a force, so the fall speed does not depend on
    // the body's mass.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity({0.0f, -kFallSpeed, 0.0f});
    if (strikeEffectPrefab) PlayScene::InstantiateManaged(strikeEffectPrefab.Get(), at, engine::Quaternion::identity);
}

void HammerOfDawnWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    // The base handles the contact first, while the weapon has not yet been told to end.
    WeaponScript::OnCollisionEnter(contact);
    // Through DestroyWeapon, so its end is the weapon's own (destroy effect, once only).
    DestroyWeapon();
}

}  // namespace game
