/*
 * Sticks a tack through the shared MarkStuck and Settle rule, after running the arrow's hit for
 * whatever it touched, and may leave blood on a boss hit.
 */
#include "game/weapons/guns/ThumbtackWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/state/GameModel.h"

namespace game {

void ThumbtackWeaponScript::Reflect(engine::TypeBuilder<ThumbtackWeaponScript>& type) {
    type.Field("bloodPrefab", &ThumbtackWeaponScript::bloodPrefab).Field("bloodChance", &ThumbtackWeaponScript::bloodChance);
}

void ThumbtackWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr || isDestroyed) return;
    ArrowWeaponScript::OnCollisionEnter(contact);
    // Passes false because the arrow's hit has already run above; true would run it a second time
    // on a boss part.
    if (MarkStuck(contact, false)) Settle(*other);
    // Clearing this tack's own reference makes the check below fail, so no blood is made in that
    // mode.
    if (GameModel::IsNoBlood()) bloodPrefab = nullptr;
    // The roll comes after the mode and boss checks, so other contacts draw no random number here.
    // With bloodChance 0.25, a draw of 0.2 bleeds and 0.25 does not.
    if (GameModel::IsRatedR() && isStuckToBoss && engine::Random::value() < bloodChance && bloodPrefab) {
        engine::Transform& at = transform();
        if (engine::GameObject* blood = Instantiate(bloodPrefab.Get(), at.position(), at.rotation())) {
            // Parented with its world placement kept, so the blood moves along with the tack.
            blood->transform().SetParent(&at, true);
        }
    }
    if (destroyAfterHit) DestroyWeapon();
}

}  // namespace game
