/*
 * MoveAndLook steers the drill on held frames, while contacts run on a separate tick cycle.
 * OnTriggerEnter deals the first damage, starts ResetCollisionTimer and may call Bore, which joins
 * the bit to the head. ResetCollisionTimer then restarts itself once per tick for as long as
 * bitJoint holds, and LetGo returns the bit to rest. hasCollided blocks further contacts from the
 * first hit until a tick finds no joint or no held body part. bitJoint is thus both the physical
 * link and the sign that boring goes on.
 */
#include "game/weapons/handheld/DrillWeaponScript.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

void DrillWeaponScript::Reflect(engine::TypeBuilder<DrillWeaponScript>& type) {
    type.Field("drillBit", &DrillWeaponScript::drillBit)
        .Field("bitTarget", &DrillWeaponScript::bitTarget)
        .Field("finalBlastPrefab", &DrillWeaponScript::finalBlastPrefab)
        .Field("bitHolder", &DrillWeaponScript::bitHolder)
        .Field("stickChance", &DrillWeaponScript::stickChance)
        .Field("jointBreakForce", &DrillWeaponScript::jointBreakForce)
        .Field("tickInterval", &DrillWeaponScript::tickInterval)
        .Field("ticksPerDrill", &DrillWeaponScript::ticksPerDrill)
        .Field("finalBlastForce", &DrillWeaponScript::finalBlastForce)
        .Field("finalBlastTorque", &DrillWeaponScript::finalBlastTorque)
        .Field("finalBlastRadius", &DrillWeaponScript::finalBlastRadius)
        .Field("finalBlastUpwards", &DrillWeaponScript::finalBlastUpwards)
        .Field("startSoundDelay", &DrillWeaponScript::startSoundDelay)
        .Field("upgradedScale", &DrillWeaponScript::upgradedScale)
        .Field("minTurnDistance", &DrillWeaponScript::minTurnDistance)
        .Coroutine("PlayStartSound", &DrillWeaponScript::PlayStartSound)
        .Coroutine("ResetCollisionTimer", &DrillWeaponScript::ResetCollisionTimer);
}

void DrillWeaponScript::Start() {
    SlashWeaponScript::Start();
    FindBoss();
    // Without bitHolder the rest position stays at zero, and LetGo will put the bit there.
    if (bitHolder && drillBit) bitRestPosition = drillBit->transform().localPosition();
    if (weaponLevelInInt() == 1) transform().SetLocalScale({upgradedScale, upgradedScale, 1.0f});
    StartCoroutine("PlayStartSound");
}

void DrillWeaponScript::FindBoss() {
    boss = PlayScene::CurrentBoss();
    engine::Transform* head = boss ? boss->headTransform() : nullptr;
    bossHead = head != nullptr ? &head->gameObject() : nullptr;
}

void DrillWeaponScript::Update() {
    SlashWeaponScript::Update();
    if (!boss || !bossHead) FindBoss();
}

void DrillWeaponScript::MoveAndLook(engine::GameObject*, const Vector3&, const Vector3& current) {
    if (!bossHead) return;
    const Vector3 d = bossHead->transform().position() - transform().position();
    if (needsFacing) {
        // The old tilt is cleared first, because the turn below is skipped when the drill is close
        // to the head.
        transform().SetRotation(engine::Quaternion::identity);
        facingRight = d.x > 0.0f;
        needsFacing = false;
        Vector3 scale = transform().localScale();
        // Taking the absolute value first makes the mirroring independent of the previous touch: a
        // scale of 1.5 becomes -1.5 with the head to the right, and 1.5 again with it to the left.
        scale.x = facingRight ? -std::fabs(scale.x) : std::fabs(scale.x);
        transform().SetLocalScale(scale);
    }
    // The limit is a squared distance, so 0.04 means 0.2 units. Nearer than that the direction is
    // too unsteady to aim by, and the last rotation stays.
    if (d.sqrMagnitude() > minTurnDistance) {
        engine::Quaternion turn = engine::Quaternion::LookRotation(d, {0.0f, 0.0f, -1.0f});
        // Dropping x and y leaves a turn about the z axis, which keeps the drill flat in the
        // picture plane. The quaternion is then no longer of unit length, hence the normalising.
        turn.x = 0.0f;
        turn.y = 0.0f;
        transform().SetRotation(turn.normalized());
    }
    const Vector3 lead = d.normalized() * kTipLead;
    const Vector3 target{current.x + lead.x, current.y + lead.y, kBackDepth};
    // Each call covers half of the remaining way: a gap of 1 unit shrinks to 0.5, then 0.25.
    transform().SetPosition(Vector3::Lerp(transform().position(), target, 0.5f));
}

void DrillWeaponScript::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& hit = other.gameObject();
    if (!hit.CompareTag(OrloConst::bossTag) || hasCollided) return;
    StartCoroutine("ResetCollisionTimer");
    engine::GameObject* effect = GetExplosionPrefabOnBoss();
    // The part is held through a Ref and tested again after SendBossDamage, in case the damage
    // removes the object that was hit.
    const engine::Ref<engine::GameObject> part = &hit;
    SendBossDamage(other);
    const BodyPart* body = part ? part->GetComponent<BodyPart>() : nullptr;
    if (body != nullptr && body->bodyPartType == BodyPartType::Head && !bitJoint &&
        engine::Random::value() <= stickChance) {
        Bore(*part);
    }
    // The blast needs a joint, so a hit that fails to stick deals its damage without one.
    if (bitJoint && effect != nullptr) {
        DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                    drillBit->transform().position());
    }
}

void DrillWeaponScript::Bore(engine::GameObject& head) {
    auto* headBody = head.GetComponent<engine::Rigidbody>();
    if (!drillBit || headBody == nullptr) return;
    auto* joint = drillBit->AddComponent<engine::FixedJoint>();
    // A pull stronger than this breaks the joint. ResetCollisionTimer notices at its next tick,
    // when bitJoint reads as empty.
    joint->breakForce = jointBreakForce;
    joint->connectedBody = headBody;
    if (bitTarget) {
        // The push lasts as long as the whole drilling: 0.5 seconds times 4 ticks is 2 seconds.
        OrloTool::MoveTo(*drillBit, bitTarget->transform().localPosition(),
                         tickInterval * static_cast<float>(ticksPerDrill));
    }
    bitJoint = joint;
}

// One run covers one tick, and the joint is examined only after the wait, which gives the contact
// that started the run time to bore in.
engine::Coroutine DrillWeaponScript::ResetCollisionTimer() {
    hasCollided = true;
    co_await engine::WaitForSeconds(tickInterval);
    if (!bitJoint) {
        // Never stuck, or the boss tore free: a plain hit cools down one tick. A bit whose joint
        // broke comes back out.
        hasCollided = false;
        LetGo();
        co_return;
    }
    engine::Rigidbody* held = bitJoint->connectedBody.Get();
    BodyPart* part = held != nullptr ? held->GetComponent<BodyPart>() : nullptr;
    if (part == nullptr) {
        // The held body is gone (the boss was replaced): nothing left to grind.
        engine::Object::Destroy(bitJoint.Get());
        bitJoint = nullptr;
        hasCollided = false;
        LetGo();
        co_return;
    }
    StartCoroutine("ResetCollisionTimer");
    const Vector3 grind = drillBit->transform().position();
    SendBossDamage(part);
    if (engine::GameObject* effect = GetExplosionPrefabOnBoss()) {
        DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, grind);
    }
    // With four ticks the grinds come 0.5, 1, 1.5 and 2 seconds after the contact, and the fourth
    // goes on to the final blast.
    if (++tickCount < ticksPerDrill) co_return;
    engine::Object::Destroy(bitJoint.Get());
    // The run started above finds no joint a tick later and clears hasCollided, so the drill cools
    // down for one more tick after the blast.
    bitJoint = nullptr;
    if (finalBlastPrefab) {
        DoExplosion(finalBlastPrefab.Get(), finalBlastForce, finalBlastTorque, finalBlastRadius, finalBlastUpwards,
                    bitTarget ? bitTarget->transform().position() : grind);
    }
    LetGo();
}

void DrillWeaponScript::LetGo() {
    tickCount = 0;
    if (!drillBit) return;
    // The push toward bitTarget may still be running and would carry the bit away from its rest
    // position again.
    OrloTool::StopAnimation(*drillBit);
    drillBit->transform().SetLocalPosition(bitRestPosition);
}

engine::Coroutine DrillWeaponScript::PlayStartSound() {
    co_await engine::WaitForSeconds(startSoundDelay);
    PlayClipSet(spawnSound, transform().position());
    engine::Log::Info("Drill started");
}

}  // namespace game
