/*
 * Briefly disables the collider of a boss body part that enters this trigger; objects without the
 * boss tag or a BodyPart are ignored.
 */
#include "game/play/OutterWallScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/boss/BodyPart.h"
#include "game/toolkit/OrloConst.h"

namespace game {

void OutterWallScript::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (!object.CompareTag(OrloConst::bossTag)) return;
    if (auto* part = object.GetComponent<BodyPart>()) part->DisableColliderShortly();
}

}  // namespace game
