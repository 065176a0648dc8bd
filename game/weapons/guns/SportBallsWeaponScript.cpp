#include "game/weapons/guns/SportBallsWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/boss/BodyPart.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void SportBallsWeaponScript::Start() {
    // The ball flies by the launcher's tween and then by physics: none of the bases' start runs,
    // so the blood gate on its wound is applied here.
    CleanWound();
    PlayClipSet(spawnSound, transform().position());
    const engine::Vector3 scale = transform().localScale();
    transform().SetLocalScale(scale * spawnScale);
    canHit = false;
    isDone = false;
    if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = false;
    OrloTool::ScaleTo(gameObject(), scale, kArmDelay);
    StartCoroutine(DelayAddTorqueAndForce(kArmDelay));
    dropOff_ = StartCoroutine(DelayDropOff(kDropOffDelay));
}

void SportBallsWeaponScript::Strike(const engine::Collision& contact) {
    if (!canHit || isDone) return;
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    if (other->name() == BodyPart::kFloorName) isDone = true;
    if (other->CompareTag(OrloConst::bossTag)) {
        isDone = true;
        SendBossDamage(contact);
    }
}

void SportBallsWeaponScript::OnCollisionEnter(const engine::Collision& contact) { Strike(contact); }

void SportBallsWeaponScript::OnCollisionStay(const engine::Collision& contact) { Strike(contact); }

}  // namespace game
