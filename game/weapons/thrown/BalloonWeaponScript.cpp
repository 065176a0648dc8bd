/*
 * Puts a balloon on a string into the scene and keeps it rising until it pops. Start looks for a
 * boss-tagged collider at the string's end, then either Tie joins the anchor to it or
 * DetachBalloon lets the balloon go; both set the lift that Update applies. The joint is the
 * record of the tie: TiedBodyPart reads the part through it, so severing and reattaching work only
 * while it exists. The counts per part are shared by all balloon weapons, so what Tie raises
 * Uncount must lower, on detaching or on destruction.
 */
#include "game/weapons/thrown/BalloonWeaponScript.h"

#include <algorithm>

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"

namespace game {

using engine::Vector3;

void BalloonWeaponScript::Reflect(engine::TypeBuilder<BalloonWeaponScript>& type) {
    // Start and Tie launch the two coroutines by name, so the names registered here must match
    // their strings exactly.
    type.Field("balloon", &BalloonWeaponScript::balloon)
        .Field("orientObject", &BalloonWeaponScript::orientObject)
        .Field("anchor", &BalloonWeaponScript::anchor)
        .Field("autoPopTime", &BalloonWeaponScript::autoPopTime)
        .Field("freeLift", &BalloonWeaponScript::freeLift)
        .Field("tiedLift", &BalloonWeaponScript::tiedLift)
        .Field("knockOutSeverChance", &BalloonWeaponScript::knockOutSeverChance)
        .Field("tieSeverChance", &BalloonWeaponScript::tieSeverChance)
        .Field("reattachDelay", &BalloonWeaponScript::reattachDelay)
        .Coroutine("AutoPopBalloon", &BalloonWeaponScript::AutoPopBalloon)
        .Coroutine("TimedReattachLimb", &BalloonWeaponScript::TimedReattachLimb);
}

// One array for the whole run, zero at first use and indexed by the slots of SlotOf. It outlives
// every balloon, so a raise that is not undone would count for all later ones.
std::array<int, BalloonWeaponScript::kPartSlots>& BalloonWeaponScript::BalloonsPerPart() {
    static std::array<int, kPartSlots> counts{};
    return counts;
}

int BalloonWeaponScript::SlotOf(const BossScript* owner, const engine::GameObject* part) {
    if (owner == nullptr || part == nullptr) return -1;
    // The order here defines the slot numbers, from 0 for the head to 5 for the right foot, and
    // must stay that of BalloonsPerPart.
    const std::array<const engine::Ref<BodyPart>*, kPartSlots> parts{&owner->head,     &owner->body,
                                                                     &owner->leftHand, &owner->rightHand,
                                                                     &owner->leftFoot, &owner->rightFoot};
    // Parts are matched by object name, not by identity; a part that is not set is skipped.
    const std::string& name = part->name();
    for (int slot = 0; slot < kPartSlots; ++slot) {
        const BodyPart* candidate = parts[static_cast<std::size_t>(slot)]->Get();
        if (candidate != nullptr && candidate->gameObject().name() == name) return slot;
    }
    return -1;
}

void BalloonWeaponScript::Start() {
    WeaponScript::Start();
    lift = freeLift;
    // The balloon has a weapon script of its own, so it is given this weapon's position and level;
    // BalloonScript picks its blast effect by level.
    if (auto* held = balloon.Get()) {
        if (auto* script = held->GetComponent<WeaponScript>()) script->InitWeaponScript(transform().position(), weaponLevelInInt());
    }
    if (!boss) boss = PlayScene::CurrentBoss();
    BossScript* owner = boss.Get();
    // No boss at all is handled like a dead one: nothing is searched and the balloon is let go
    // below.
    const bool knockedOut = owner == nullptr || owner->IsBossDead();
    if (!knockedOut) {
        // The nearest part within reach; a boss-tagged collider without a BodyPart ends the set-up.
        BodyPart* nearest = owner->body.Get();
        // A squared distance, larger than the turn below accepts. With no collider found it stays
        // 1000, nearest stays the body, and the object is not turned.
        float best = 1000.0f;
        const Vector3 here = transform().position();
        for (const auto& collider : engine::Physics::OverlapSphere(here, kNearReach)) {
            if (!collider || !collider->gameObject().CompareTag(OrloConst::bossTag)) continue;
            const float d2 = (collider->transform().position() - here).sqrMagnitude();
            if (d2 < best) {
                best = d2;
                nearest = collider->gameObject().GetComponent<BodyPart>();
            }
        }
        if (nearest == nullptr) return;
        // The sphere can touch a collider whose own position lies further off: at 1.2 units the
        // square is 1.44, and no turn is made.
        if (best < 1.0f && orientObject) {
            engine::Quaternion turn = engine::Quaternion::LookRotation(
                nearest->transform().position() - transform().localPosition(), {0.0f, 0.0f, 1.0f});
            // Without x and y only a turn about the z axis is left, so the object does not tilt
            // out of the stage plane.
            turn.x = 0.0f;
            turn.y = 0.0f;
            transform().SetRotation(turn);
        }
    }
    if (!knockedOut && anchor && owner->body) {
        const Vector3 end = anchor->transform().position();
        // The probe takes the body's depth because kTieReach is only 0.05: a string end drawn at
        // another depth would otherwise miss the part it visibly touches.
        const Vector3 probe{end.x, end.y, owner->body->transform().position().z};
        for (const auto& collider : engine::Physics::OverlapSphere(probe, kTieReach)) {
            if (collider && collider->gameObject().CompareTag(OrloConst::bossTag)) {
                // The first tagged collider is taken, not the nearest, as the reach is so small.
                tiedPart = collider.Get();
                break;
            }
        }
    }
    if (!tiedPart || knockedOut) {
        DetachBalloon();
    } else {
        Tie();
    }
    // Tied or free, the balloon gets its pop timer.
    StartCoroutine("AutoPopBalloon");
    BossScript::onBossDeath.Subscribe(this, &BalloonWeaponScript::bossDeathHandler);
    // Tells OnDestroy that there is a handler to remove; Start can return before reaching this.
    subscribed_ = true;
}

void BalloonWeaponScript::Tie() {
    // A tagged collider that is none of the six parts gives -1: the string is still tied to it,
    // but nothing is counted.
    const int slot = SlotOf(boss.Get(), &tiedPart->gameObject());
    if (slot >= 0) {
        countedSlot = slot;
        BalloonsPerPart()[static_cast<std::size_t>(slot)] += 1;
        tiedCount += 1;
        engine::Log::Debug("Balloon tied to part slot " + std::to_string(slot));
        // This balloon is already in the counts. With 1, 1, 2, 1, 1, 0 the objective stays open;
        // one more on slot 5 completes it.
        bool all = true;
        for (const int count : BalloonsPerPart()) all = all && count >= 1;
        GameModel* model = GameModel::instance.Get();
        if (all && model != nullptr) model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kObjectiveAllParts));
    }
    auto* joint = anchor->AddComponent<engine::ConfigurableJoint>();
    // The string's end is held at the part and can swing only about z, in the stage plane.
    joint->xMotion = joint->yMotion = joint->zMotion = engine::ConfigurableJointMotion::Locked;
    joint->angularXMotion = joint->angularYMotion = engine::ConfigurableJointMotion::Locked;
    joint->angularZMotion = engine::ConfigurableJointMotion::Free;
    // A part without a Rigidbody leaves this null, and the next Update then detaches the balloon.
    joint->connectedBody = tiedPart->GetComponent<engine::Rigidbody>();
    tieJoint = joint;
    lift = tiedLift;
    const Vector3 at = transform().position();
    transform().SetPosition({at.x, at.y, kBackDepth});
    RaiseBalloonClearOfBoss();
    const BodyPart* part = TiedBodyPart();
    if (GameModel::IsRatedR() && engine::Random::value() < tieSeverChance && part != nullptr && boss &&
        !boss->IsLimbSevered(part->bodyPartType)) {
        // Set before the wait starts, so that OnDestroy can put the limb back if the weapon goes
        // first.
        reattachPending = true;
        SeverAttachedLimb();
        StartCoroutine("TimedReattachLimb");
    }
}

void BalloonWeaponScript::RaiseBalloonClearOfBoss() {
    // The balloon starts where the string is tied; tied inside him (his middle, say) it would start
    // within his parts, hidden behind him and held there until he moved. It starts instead just
    // above the highest of his parts under it, in sight, its string running down to the tie.
    engine::GameObject* held = balloon.Get();
    const BossScript* owner = boss.Get();
    const engine::Collider* round = held != nullptr ? held->GetComponent<engine::Collider>() : nullptr;
    if (round == nullptr || owner == nullptr) return;
    const engine::Bounds own = round->bounds();
    // The search starts from the balloon's own underside and only ever rises, so the balloon is
    // never moved down.
    float floor = own.min().y;
    for (const auto& part : owner->bodyParts) {
        const engine::Collider* collider = part ? part->GetComponent<engine::Collider>() : nullptr;
        if (collider == nullptr) continue;
        const engine::Bounds b = collider->bounds();
        // Skips parts beside the balloon and parts that end below it. With its underside at 1.0
        // and part tops at 1.3 and 1.5, floor becomes 1.52 and the balloon moves up by 0.52.
        if (b.max().x < own.min().x || b.min().x > own.max().x || b.max().y < own.min().y) continue;
        floor = std::max(floor, b.max().y + kClearance);
    }
    if (floor <= own.min().y) return;
    const Vector3 at = held->transform().position();
    held->transform().SetPosition({at.x, at.y + (floor - own.min().y), at.z});
}

// Gives null when untied and also when the joint's body is gone, so callers must check.
BodyPart* BalloonWeaponScript::TiedBodyPart() const {
    if (!tieJoint || !tieJoint->connectedBody) return nullptr;
    return tieJoint->connectedBody->gameObject().GetComponent<BodyPart>();
}

void BalloonWeaponScript::Update() {
    if (!boss) boss = PlayScene::CurrentBoss();
    if (auto* held = balloon.Get()) {
        if (auto* body = held->GetComponent<engine::Rigidbody>()) {
            // At a frame of 1/60 s the default free lift of 600 gives an acceleration of 10, the
            // tied lift of 2400 gives 40.
            body->AddForce(Vector3{0.0f, 1.0f, 0.0f} * lift * engine::Time::deltaTime(), engine::ForceMode::Acceleration);
        }
    }
    // The tied body can vanish while the joint remains. Detaching clears tieJoint, so this happens
    // once.
    if (tieJoint && !tieJoint->connectedBody) DetachBalloon();
}

// Clearing countedSlot makes a second call do nothing, so detaching and later being destroyed
// lowers the count once.
void BalloonWeaponScript::Uncount() {
    if (countedSlot < 0) return;
    auto& count = BalloonsPerPart()[static_cast<std::size_t>(countedSlot)];
    if (count > 0) count -= 1;
    engine::Log::Debug("Balloon off part slot " + std::to_string(countedSlot));
    countedSlot = -1;
}

void BalloonWeaponScript::DetachBalloon() {
    if (auto* held = balloon.Get()) {
        // As a trigger the loose balloon passes through bodies instead of bumping into them.
        if (auto* collider = held->GetComponent<engine::Collider>()) collider->isTrigger = true;
    }
    isDestroyed = true;  // it now goes only when its balloon pops
    if (destroyWeaponEvent.HasListeners()) {
        // Set only when someone was told; otherwise OnDestroy still makes the report.
        destroyReported = true;
        destroyWeaponEvent.Invoke(this);
    }
    // A balloon let go lifts no part: it no longer counts toward the objective.
    Uncount();
    if (tieJoint) Destroy(tieJoint.Get());
    // From here TiedBodyPart gives null, so a later knock-out severs nothing.
    tieJoint = nullptr;
    if (auto* held = balloon.Get()) {
        // Drops the speed gained so far, so the balloon starts its free rise from rest.
        if (auto* body = held->GetComponent<engine::Rigidbody>()) body->SetVelocity(Vector3::zero);
    }
    lift = freeLift;
}

void BalloonWeaponScript::SeverAttachedLimb() {
    const BodyPart* part = TiedBodyPart();
    // Severs at most one limb per balloon, since nothing here clears limbSevered, and never the
    // body itself.
    if (!GameModel::IsRatedR() || part == nullptr || limbSevered || part->bodyPartType == BodyPartType::Body) return;
    limbSevered = true;
    if (BossScript* owner = boss.Get()) owner->SeverBossLimb(part->bodyPartType, true);
}

void BalloonWeaponScript::bossDeathHandler(bool, BossID, WeaponID, engine::Ref<BodyPart>) {
    if (GameModel::IsRatedR() && engine::Random::value() < knockOutSeverChance) SeverAttachedLimb();
}

engine::Coroutine BalloonWeaponScript::AutoPopBalloon() {
    // With the default of 20 the pop comes after 16 to 24 seconds, so balloons put down together
    // do not all pop at once.
    co_await engine::WaitForSeconds(autoPopTime * engine::Random::Range(0.8f, 1.2f));
    if (engine::GameObject* held = balloon.Get()) {
        if (auto* script = held->GetComponent<WeaponScript>()) script->DoExplosion(held->transform().position());
    }
}

engine::Coroutine BalloonWeaponScript::TimedReattachLimb() {
    co_await engine::WaitForSeconds(reattachDelay);
    // Looked up after the wait, because the tie may have ended meanwhile.
    BodyPart* part = TiedBodyPart();
    if (part != nullptr && boss) boss->AttachBossLimbs(part);
    // Cleared last, so OnDestroy does not attach the limb a second time.
    reattachPending = false;
}

void BalloonWeaponScript::OnDestroy() {
    // The weapon is going before reattachDelay ran out, and its coroutine will not finish the job.
    if (reattachPending) {
        BodyPart* part = TiedBodyPart();
        if (part != nullptr && boss) boss->AttachBossLimbs(part);
    }
    Uncount();
    if (!destroyReported && destroyWeaponEvent.HasListeners()) destroyWeaponEvent.Invoke(this);
    if (subscribed_) BossScript::onBossDeath.Unsubscribe(this, &BalloonWeaponScript::bossDeathHandler);
    subscribed_ = false;
}

}  // namespace game
