/*
 * Finishes a rocket ride: when the object's timer is about to remove it, a strap is left on the
 * boss's body, and when the ride ends he is brought back into the room and made solid again. A set
 * riddenBoss marks a ride still to be ended; EndRide clears it, so a second call does nothing.
 */
#include "game/weapons/thrown/FireHydrantRocketScript.h"

#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/toolkit/AutoDestroyObject.h"

namespace game {

namespace {
constexpr float kStrapBreakForce = 13500.0f;
}  // namespace

void FireHydrantRocketScript::Reflect(engine::TypeBuilder<FireHydrantRocketScript>& type) {
    type.Field("remainsPrefab", &FireHydrantRocketScript::remainsPrefab);
}

void FireHydrantRocketScript::Start() {
    // The callback captures this, which works because the timer sits on the same object. Without a
    // timer no strap is left.
    if (auto* timer = GetComponent<AutoDestroyObject>()) timer->onBeforeDestroy = [this] { destroyObjectCallHandler(); };
}

void FireHydrantRocketScript::destroyObjectCallHandler() {
    const BossScript* boss = PlayScene::CurrentBoss();
    if (!remainsPrefab || boss == nullptr || !boss->body) return;
    engine::Transform& body = boss->body->transform();
    engine::GameObject* strap = Instantiate(remainsPrefab.Get(), body.position(), body.rotation());
    if (strap == nullptr) return;
    strap->transform().SetParent(&body);
    // A strap with a body of its own is held by a joint; a plain picture just rides on the body.
    if (strap->GetComponent<engine::Rigidbody>() != nullptr) {
        auto* joint = strap->AddComponent<engine::FixedJoint>();
        joint->connectedBody = boss->body->GetComponent<engine::Rigidbody>();
        joint->breakForce = kStrapBreakForce;
    }
}

void FireHydrantRocketScript::EndRide() {
    if (riddenBoss) {
        // He is moved while his colliders are still triggers; made solid first, he could be caught
        // outside or in a wall.
        BringIntoRoom(*riddenBoss);
        riddenBoss->SetCollidersTrigger(false);
    }
    riddenBoss = nullptr;
}

void FireHydrantRocketScript::BringIntoRoom(BossScript& boss) {
    const PlayScene* scene = PlayScene::instance.Get();
    const StageScript* stage = scene != nullptr ? scene->GetCurrentStage() : nullptr;
    if (stage == nullptr || !boss.body) return;
    const engine::Vector3 at = boss.body->transform().position();
    engine::Vector3 inside = at;
    // When KeepInRoom returns false he stays where he is and the joint is left alone.
    if (!stage->KeepInRoom(inside)) return;
    // Pushes kBackInside further in the direction of the correction: x moved from 3.0 to 2.5 ends
    // at 2.5 - kBackInside, and one moved from -3.0 to -2.5 at -2.5 + kBackInside. An uncorrected
    // axis gets 0.
    const auto inward = [](float kept, float was) { return kept < was ? -kBackInside : kept > was ? kBackInside : 0.0f; };
    inside.x += inward(inside.x, at.x);
    inside.y += inward(inside.y, at.y);
    // The strap would pull his head back out to the rocket.
    if (auto* strap = GetComponent<engine::FixedJoint>()) strap->connectedBody = nullptr;
    boss.MoveBossTo(inside);
}

// Covers a rocket removed in the middle of a ride, which would otherwise leave the boss's
// colliders as triggers.
void FireHydrantRocketScript::OnDestroy() { EndRide(); }

}  // namespace game
