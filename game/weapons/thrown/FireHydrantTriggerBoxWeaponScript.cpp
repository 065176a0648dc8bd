/*
 * Turns contacts of boss parts with the jet into damage, a count, a hold and at last a rocket
 * ride. OnTriggerStay raises hitCount while HitDiminish lowers it; past the limit the boss is
 * marked busy, and AttachBoss joins him to the jet and starts BreakHold. That coroutine lets go of
 * him, straps on the rocket and then frees him. holdJoint and heldBoss carry the state of the
 * hold; DettachBoss and FreeBoss clear them and do nothing when they are empty, so OnDestroy can
 * call both at any stage.
 */
#include "game/weapons/thrown/FireHydrantTriggerBoxWeaponScript.h"

#include "engine/base/Color.h"
#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenPath.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/thrown/FireHydrantRocketScript.h"

namespace game {

using engine::Vector3;

namespace {
constexpr int kLinearEase = 21;
constexpr float kSoakedColourSeconds = 3.0f;
constexpr float kSoakedHealSeconds = 7.0f;
// The boss stays busy for this long after the rocket is strapped on, and a busy boss cannot be
// caught by the jet again.
constexpr float kLaunchLag = 0.2f;
}  // namespace

// StartCoroutine looks up DelayNextAttack, HitDiminish and BreakHold by these strings, so a name
// changed here must change in the calls below too.
void FireHydrantTriggerBoxWeaponScript::Reflect(engine::TypeBuilder<FireHydrantTriggerBoxWeaponScript>& type) {
    type.Field("rocketPrefab", &FireHydrantTriggerBoxWeaponScript::rocketPrefab)
        .Field("launchSound", &FireHydrantTriggerBoxWeaponScript::launchSound)
        .Field("rocketPathName", &FireHydrantTriggerBoxWeaponScript::rocketPathName)
        .Field("hitsToHold", &FireHydrantTriggerBoxWeaponScript::hitsToHold)
        .Field("diminishInterval", &FireHydrantTriggerBoxWeaponScript::diminishInterval)
        .Field("holdTime", &FireHydrantTriggerBoxWeaponScript::holdTime)
        .Field("fatAmount", &FireHydrantTriggerBoxWeaponScript::fatAmount)
        .Field("fatGrowInterval", &FireHydrantTriggerBoxWeaponScript::fatGrowInterval)
        .Field("fatShrinkInterval", &FireHydrantTriggerBoxWeaponScript::fatShrinkInterval)
        .Coroutine("DelayNextAttack", &FireHydrantTriggerBoxWeaponScript::DelayNextAttack)
        .Coroutine("HitDiminish", &FireHydrantTriggerBoxWeaponScript::HitDiminish)
        .Coroutine("BreakHold", &FireHydrantTriggerBoxWeaponScript::BreakHold);
}

void FireHydrantTriggerBoxWeaponScript::Start() {
    WeaponScript::Start();
    StartCoroutine("HitDiminish");
}

// Runs from Start on, also before the water is on. With an interval of 0.5, a jet left quiet for 5
// seconds stands at -10 and needs 21 net hits to pass a hitsToHold of 10.
engine::Coroutine FireHydrantTriggerBoxWeaponScript::HitDiminish() {
    for (;;) {
        co_await engine::WaitForSeconds(diminishInterval);
        hitCount -= 1;  // no floor: a quiet jet needs more hits afterwards
    }
}

engine::Coroutine FireHydrantTriggerBoxWeaponScript::DelayNextAttack() {
    co_await engine::WaitForSeconds(0.5f);
    enterHitReady = true;
}

void FireHydrantTriggerBoxWeaponScript::HitEffect(engine::Collider& other) {
    // The level is used as the index, so explosionPrefabsOnBoss must hold an entry for each weapon
    // level.
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    DoExplosion(explosionPrefabsOnBoss[level].Get(), explosionForce, explosionTorque, explosionRadius,
                explosionUpwardsModifier, other.transform().position());
    PlayClipSet(bossHitSound, transform().position());
}

void FireHydrantTriggerBoxWeaponScript::OnTriggerEnter(engine::Collider& other) {
    // enterHitReady starts false and is first raised by the hydrant when its cap pops. One flag
    // serves the whole jet, so a second part coming in within the half second is not hurt for
    // entering.
    if (!enterHitReady || !other.gameObject().CompareTag(OrloConst::bossTag)) return;
    SendBossDamage(other);
    enterHitReady = false;
    StartCoroutine("DelayNextAttack");
    HitEffect(other);
}

void FireHydrantTriggerBoxWeaponScript::OnTriggerStay(engine::Collider& other) {
    if (!damageOnStay || isHitCoolingDown || !other.gameObject().CompareTag(OrloConst::bossTag)) return;
    isHitCoolingDown = true;
    SendBossDamage(other);
    StopCoroutine("RunHitCoolDownTimer");
    StartCoroutine("RunHitCoolDownTimer");
    HitEffect(other);
    hitCount += 1;
    // With the default of 10 it takes a count of 11 to catch him. While holdJoint is set, parts
    // are still hurt and counted, but no second hold begins.
    if (hitCount <= hitsToHold || holdJoint) return;
    const BodyPart* part = other.gameObject().GetComponent<BodyPart>();
    BossScript* boss = part != nullptr ? part->boss.Get() : nullptr;
    // All refusals come before isBusy is set: FreeBoss clears the flag only for the boss in
    // heldBoss, so the two must be set together.
    if (boss == nullptr || boss->IsBossDead() || boss->isBusy || !boss->body) return;
    boss->isBusy = true;
    heldBoss = boss;
    boss->MakeBossFat(fatAmount, fatGrowInterval, holdTime, fatShrinkInterval);
    boss->changeEntireBossColour(engine::Color{0.3f, 0.8f, 1.0f, 1.0f}, kSoakedColourSeconds, true, true,
                                 kSoakedHealSeconds);
    AttachBoss(boss->body->gameObject());
}

void FireHydrantTriggerBoxWeaponScript::AttachBoss(engine::GameObject& body) {
    if (holdJoint) return;
    const Vector3 here = transform().position();
    // He is put in place before the joint is made, because a fixed joint keeps the two bodies as
    // they stand when joined. Only x and y follow the jet; he keeps his own depth.
    body.transform().SetPosition({here.x, here.y, body.transform().position().z});
    engine::Quaternion turn = body.transform().rotation();
    turn.z = 0.0f;
    body.transform().SetRotation(turn);
    auto* joint = gameObject().AddComponent<engine::FixedJoint>();
    joint->breakForce = kHoldBreakForce;
    joint->connectedBody = body.GetComponent<engine::Rigidbody>();
    holdJoint = joint;
    StartCoroutine("BreakHold");
}

void FireHydrantTriggerBoxWeaponScript::DettachBoss() {
    if (!holdJoint) return;
    // Cutting the link first lets him go at once, whenever the component itself is removed.
    holdJoint->connectedBody = nullptr;
    Destroy(holdJoint.Get());
    holdJoint = nullptr;
}

engine::Coroutine FireHydrantTriggerBoxWeaponScript::BreakHold() {
    co_await engine::WaitForSeconds(holdTime);
    hitCount = 0;
    // The joint goes before the rocket is strapped on, or the jet would still pin his body while
    // the rocket pulls at his head.
    DettachBoss();
    AttachRocketToBoss();
    co_await engine::WaitForSeconds(kLaunchLag);
    FreeBoss();
    if (launchSound) OrloTool::PlaySound(launchSound.shared());
    // Parts staying in the jet during the launch lag may have raised the count again, so the next
    // hold starts from zero.
    hitCount = 0;
}

// Forgetting heldBoss makes this work once per hold: a later call, such as the one from OnDestroy,
// cannot clear a busy flag that something else has set since.
void FireHydrantTriggerBoxWeaponScript::FreeBoss() {
    if (heldBoss) heldBoss->isBusy = false;
    heldBoss = nullptr;
}

void FireHydrantTriggerBoxWeaponScript::AttachRocketToBoss() {
    BossScript* boss = PlayScene::CurrentBoss();
    if (boss == nullptr || !boss->head || !rocketPrefab) return;
    engine::Transform& head = boss->head->transform();
    const Vector3 at = head.position();
    engine::GameObject* rocket = Instantiate(rocketPrefab.Get(), {at.x, at.y, kRocketDepth}, head.rotation());
    if (rocket == nullptr) return;
    boss->SetCollidersTrigger(true);
    ridesStarted += 1;
    auto* strap = rocket->AddComponent<engine::FixedJoint>();
    strap->connectedBody = boss->head->GetComponent<engine::Rigidbody>();
    strap->breakForce = kRocketBreakForce;
    std::vector<Vector3> path = engine::TweenPath::GetPath(rocketPathName);
    // The nodes are offsets from the head: with the head at (3, 1, 0), a node (1, 2, 0) becomes
    // (4, 3, 0). The tween and the rotations below both use the shifted nodes.
    for (Vector3& node : path) node = node + at;
    if (!path.empty()) {
        engine::PathTweenOptions options;
        options.easeType = kLinearEase;
        engine::PathTween::MoveTo(*rocket, path, kRideSeconds, options);
    }
    auto* script = rocket->GetComponent<FireHydrantRocketScript>();
    if (script == nullptr) {
        boss->SetCollidersTrigger(false);  // nothing would make him solid again
        return;
    }
    // Must be set before setBossTriggers starts, which reaches the boss only through this field.
    script->riddenBoss = boss;
    script->StartCoroutine(setBossTriggers(kRideSeconds, script));
    script->StartCoroutine(setMovePathRotations(kRideSeconds + 0.3f, std::move(path), rocket));
}

engine::Coroutine FireHydrantTriggerBoxWeaponScript::setBossTriggers(float time,
                                                                     engine::Ref<FireHydrantRocketScript> rocket) {
    if (rocket && rocket->riddenBoss) rocket->riddenBoss->SetCollidersTrigger(true);
    co_await engine::WaitForSeconds(time);
    if (rocket) rocket->EndRide();
}

engine::Coroutine FireHydrantTriggerBoxWeaponScript::setMovePathRotations(float time, std::vector<Vector3> path,
                                                                          engine::Ref<engine::GameObject> rocket) {
    // Without an inner node there is nothing to turn at. Returning here also keeps size() - 1 from
    // wrapping on an empty path or being zero on a single node.
    if (path.size() <= 2) co_return;
    // Five nodes and 3.3 seconds give steps of 0.825, so the rocket turns at about 0.83, 1.65 and
    // 2.48 seconds, towards nodes 2, 3 and 4.
    const float step = time / static_cast<float>(path.size() - 1);
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        co_await engine::WaitForSeconds(step);
        if (!rocket) co_return;
        engine::Quaternion turn =
            engine::Quaternion::LookRotation(path[i + 1] - rocket->transform().position(), {0.0f, 0.0f, -1.0f});
        // Dropping x and y leaves a turn about the z axis alone, so the rocket stays flat to the
        // view.
        turn.x = 0.0f;
        turn.y = 0.0f;
        rocket->transform().SetRotation(turn);
    }
}

void FireHydrantTriggerBoxWeaponScript::OnDestroy() {
    // The hydrant going mid-hold or before the launch must not leave him held or busy for good.
    DettachBoss();
    FreeBoss();
    WeaponScript::OnDestroy();
}

}  // namespace game
