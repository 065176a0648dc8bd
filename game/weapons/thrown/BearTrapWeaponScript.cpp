/*
 * Holds what the trap catches with a fixed joint and lets go after a timed wait. A collision leads
 * either to a boss part being joined to the trap or to a named object being destroyed and the trap
 * pinned alone; both call Snap and start BreakHold, which ends in EndHold. The joint reference
 * doubles as the busy flag, so a second contact catches nothing while it is set.
 */
#include "game/weapons/thrown/BearTrapWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/AutoDestroyObject.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void BearTrapWeaponScript::Reflect(engine::TypeBuilder<BearTrapWeaponScript>& type) {
    type.Field("jawObject", &BearTrapWeaponScript::jawObject)
        .Field("snapSound", &BearTrapWeaponScript::snapSound)
        .Field("disabled", &BearTrapWeaponScript::disabled)
        .Field("holdTime", &BearTrapWeaponScript::holdTime);
}

void BearTrapWeaponScript::Start() {
    WeaponScript::Start();
    // It lies on its base, jaws up, however it was put down.
    transform().SetRotation(engine::Quaternion::identity);
}

engine::GameObject* BearTrapWeaponScript::DrawSnapEffect() const {
    // Every entry of the list can come.
    const auto count = static_cast<int>(explosionPrefabsOnBoss.size());
    const int index = engine::Random::Range(0, count);
    return explosionPrefabsOnBoss[static_cast<std::size_t>(index)].Get();
}

void BearTrapWeaponScript::Snap() {
    OrloTool::SwitchImageTo(gameObject(), kSnappedSprite);
    const engine::Vector3 here = transform().position();
    if (snapSound) OrloTool::PlaySound(snapSound.shared(), here, 0.5f);
    DoExplosion(DrawSnapEffect(), explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, here);
}

void BearTrapWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    if (disabled || isDestroyed) return;
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    if (other->CompareTag(OrloConst::bossTag)) {
        if (!holdJoint) CatchPart(*other, contact);
    } else if (other->name() == kCatchName && !holdJoint) {
        CatchByName(*other);
    }
}

void BearTrapWeaponScript::CatchPart(engine::GameObject& part, const engine::Collision& contact) {
    auto* joint = gameObject().AddComponent<engine::FixedJoint>();
    joint->breakForce = kHoldBreakForce;
    const engine::Vector3 here = transform().position();
    // The part is pulled to the trap in x and y before it is connected, so the joint fixes that
    // alignment; its own z is kept so that its depth does not change. A part at (5, 2, 1) caught
    // by a trap at (3, 0, 0) ends up at (3, 0, 1).
    part.transform().SetPosition({here.x, here.y, part.transform().position().z});
    joint->connectedBody = part.GetComponent<engine::Rigidbody>();
    holdJoint = joint;
    ++holdCount;
    Snap();
    // About one catch in five takes this branch, which picks the face and sound itself for a boss
    // still alive; damage is sent either way.
    if (engine::Random::value() > 0.8f) {
        SendBossDamage(contact, false);
        BossScript* boss = PlayScene::CurrentBoss();
        if (boss != nullptr && !boss->IsBossDead()) {
            boss->SetBossExpressionWithSound(static_cast<BossExpression>(9), static_cast<BossSound>(2));
        }
    } else {
        SendBossDamage(contact);
    }
    StartCoroutine(BreakHold(holdTime));
}

void BearTrapWeaponScript::CatchByName(engine::GameObject& other) {
    auto* caught = other.GetComponent<WeaponScript>();
    if (caught == nullptr) return;  // nothing to catch but the name
    caught->DestroyWeapon();
    // No connected body and no break force: the trap is pinned where it snapped.
    holdJoint = gameObject().AddComponent<engine::FixedJoint>();
    Snap();
    if (GameModel* model = GameModel::instance.Get()) {
        model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kObjectiveMouse));
    }
    StartCoroutine(BreakHold(kCatchHoldSeconds));
}

engine::Coroutine BearTrapWeaponScript::BreakHold(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    EndHold();
}

void BearTrapWeaponScript::EndHold() {
    // The wait may outlast the trap, and the joint may be torn before it ends, so both are
    // checked; the release below runs even without a joint.
    if (isDestroyed) return;
    if (holdJoint) {
        holdJoint->connectedBody = nullptr;
        Destroy(holdJoint.Get());
        holdJoint = nullptr;
    }
    OrloTool::SwitchImageTo(gameObject(), kReleasedSprite);
    // As triggers the colliders no longer block anything, so the trap can fall through the floor;
    // the jaw's collider needs the same or it would still hold the trap up.
    if (auto* collider = GetComponent<engine::Collider>()) collider->isTrigger = true;
    if (jawObject) {
        if (auto* jaw = jawObject->GetComponent<engine::Collider>()) jaw->isTrigger = true;
    }
    DoExplosion(DrawSnapEffect(), explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                transform().position());
    if (auto* remover = GetComponent<AutoDestroyObject>()) {
        remover->DestroyNow();
    } else {
        DestroyWeapon();  // a trap that cannot drop away still goes
    }
}

}  // namespace game
