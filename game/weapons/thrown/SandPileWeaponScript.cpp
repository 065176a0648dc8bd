/*
 * Reacts once to a trigger contact with the boss's head, using hasCollided as the latch; physical
 * collisions are ignored.
 */
#include "game/weapons/thrown/SandPileWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/state/GameModel.h"

namespace game {

void SandPileWeaponScript::Reflect(engine::TypeBuilder<SandPileWeaponScript>& type) {
    type.Field("countsForObjective", &SandPileWeaponScript::countsForObjective);
}

void SandPileWeaponScript::OnTriggerEnter(engine::Collider& other) {
    // Contacts with other objects leave the latch open, so the sand can still reach the head
    // later.
    if (hasCollided || other.gameObject().name() != kHeadName) return;
    hasCollided = true;  // one handful, one face full
    if (const auto* part = other.GetComponent<BodyPart>(); part != nullptr && part->boss) {
        part->boss->PlaySandInEyesAction();
    }
    // Reached even if the head had no boss to react.
    if (!countsForObjective) return;
    if (GameModel* model = GameModel::instance.Get()) model->objectives.CompleteObjectiveIfShowing(ObjectiveID::SandInEyes);
}

}  // namespace game
