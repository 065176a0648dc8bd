/*
 * Shatters two matching vases when each one's first contact is with the other. The shared state is
 * isFresh: whichever vase's handler runs first clears it on both and breaks both, so the partner's
 * own handler for the same meeting stops early.
 */
#include "game/weapons/thrown/MingVaseWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/state/GameModel.h"

namespace game {

void MingVaseWeaponScript::Reflect(engine::TypeBuilder<MingVaseWeaponScript>& /*type*/) {}

void MingVaseWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    ShardMakerWeaponScript::OnCollisionEnter(contact);
    if (!isFresh) return;
    // Cleared before the partner is checked, so a vase that first touches the floor can no longer
    // take part in a pair break.
    isFresh = false;  // only the first contact counts, whatever it touched
    engine::GameObject* other = contact.gameObject.Get();
    auto* pair = other != nullptr ? other->GetComponent<MingVaseWeaponScript>() : nullptr;
    if (pair == nullptr || pair == this || pair->weaponID != weaponID || !pair->isFresh) return;
    pair->isFresh = false;
    // Both sets of shards fly from this vase, where the two met.
    const engine::Vector3 where = transform().position();
    // This vase's level picks the effect, and its explosion settings serve for both vases.
    engine::GameObject* effect = breakEffectPrefabs[static_cast<std::size_t>(weaponLevelInInt())].Get();
    pair->DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, where);
    DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, where);
    // Both are marked as exploded before either is removed.
    pair->SetIsExploded(true);
    SetIsExploded(true);
    pair->DestroyWeapon();
    DestroyWeapon();
    if (GameModel* model = GameModel::instance.Get()) {
        model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kObjectivePairBreak));
    }
}

}  // namespace game
