#include "game/weapons/handheld/PitchforkWeaponScript.h"

#include "engine/base/Bounds.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/handheld/BladeBlood.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

// The two coroutines are started by these names, so a rename has to be made here and in
// performStab together.
void PitchforkWeaponScript::Reflect(engine::TypeBuilder<PitchforkWeaponScript>& type) {
    type.Field("prongs", &PitchforkWeaponScript::prongs)
        .Field("bloodPrefab", &PitchforkWeaponScript::bloodPrefab)
        .Field("bloodSpritePrefix", &PitchforkWeaponScript::bloodSpritePrefix)
        .Field("stuckForkPrefab", &PitchforkWeaponScript::stuckForkPrefab)
        .Field("hitsBeforeStab", &PitchforkWeaponScript::hitsBeforeStab)
        .Field("stabHoldTime", &PitchforkWeaponScript::stabHoldTime)
        .Field("bloodStageCount", &PitchforkWeaponScript::bloodStageCount)
        .Coroutine("RemoveJointsSoon", &PitchforkWeaponScript::RemoveJointsSoon)
        .Coroutine("CanStabAgainSoon", &PitchforkWeaponScript::CanStabAgainSoon);
}

void PitchforkWeaponScript::Start() { PointTowardsBossActionMeleeWeapon::Start(); }

void PitchforkWeaponScript::OnDestroy() {
    // A fork that goes while it is left in the body takes its stuck fork along.
    if (stuckFork) Destroy(stuckFork.Get());
    PointTowardsBossActionMeleeWeapon::OnDestroy();
}

void PitchforkWeaponScript::Update() {
    SwordActionMeleeWeaponScript::Update();
    if (isStabbing) StabUpkeep();
}

// The first hit always bleeds, the second and third on a roll below 50, the fourth and fifth on a
// roll below 10, and later ones not at all. A count of 0 also bleeds, which is what a hit that has
// just become a stab passes in.
bool PitchforkWeaponScript::HitBleeds(int hits, int roll) {
    if (hits <= 1) return true;
    if (hits <= 3) return roll < 50;
    if (hits <= 5) return roll < 10;
    return false;
}

// Stages below 2 share the first look and stages from 3 up share the third. A look the fork does
// not have gives no suffix: stage 3 with a count of 2 does not fall back to "B".
std::string_view PitchforkWeaponScript::BloodSuffixFor(int stage, int count) {
    if (stage >= 3) return count >= 3 ? "C" : "";
    if (stage == 2) return count >= 2 ? "B" : "";
    return count >= 1 ? "A" : "";
}

void PitchforkWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    // Held as a Ref because the damage below may destroy the part; later steps test it again
    // instead of using the raw pointer.
    const engine::Ref<GameObject> hit = other;
    const float s = OwnSqrSpeed();
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    const bool isWall = other->CompareTag(OrloConst::wallTag);
    if (!isHitCoolingDown && other->CompareTag(OrloConst::bossTag) && s >= bossHitSqrSpeed) {
        // Read before the damage is sent, so the damage and the stab test work from the same drag
        // state.
        const bool held = IsDragged();
        SendBossMeleeDamage(contact, held);
        isHitCoolingDown = true;
        // Stopping the old timer first leaves one running, so an earlier one cannot end this
        // cool-down too soon.
        StopCoroutine("RunHitCoolDownTimer");
        StartCoroutine("RunHitCoolDownTimer");
        if (hit) {
            DoExplosion(explosionPrefabsOnBoss[level].Get(), explosionForce, explosionTorque, explosionRadius,
                        explosionUpwardsModifier, hit->transform().position());
        }
        PlayClipSet(bossHitSound, transform().position());
        hitCount += 1;
        const bool onTheBody = hit && (hit->name() == kHeadName || hit->name() == kTorsoName);
        // The comparison is strict: with hitsBeforeStab at 3, the fourth counted hit is the first
        // that can stab. It has to come before the blood roll, because performStab sets hitCount
        // back to 0 and so makes the stabbing hit bleed.
        if (hitCount > hitsBeforeStab && canStab && held && onTheBody) performStab(contact);
        const int roll = static_cast<int>(engine::Random::value() * 100.0f);
        if (HitBleeds(hitCount, roll)) AddBlood();
    } else if (s >= wallHitSqrSpeed && isWall) {
        DoExplosion(explosionPrefabsOnWall[level].Get(), explosionForce, explosionTorque, explosionRadius,
                    explosionUpwardsModifier, transform().position());
    }
    // Outside the speed test on purpose of the branch above: a slow touch of the wall still sounds
    // but makes no explosion.
    if (isWall) PlayClipSet(wallHitSound, transform().position());
}

void PitchforkWeaponScript::performStab(const engine::Collision& contact) {
    GameObject* part = contact.gameObject.Get();
    if (part == nullptr) return;
    auto* partBody = contact.rigidbody ? contact.rigidbody.Get() : part->GetComponent<engine::Rigidbody>();
    isStabbing = true;
    // The fork jumps so that the part sits on its prongs, a little past its collider's centre; it
    // keeps its own depth plane.
    const Vector3 here = transform().position();
    const auto* collider = GetComponent<engine::Collider>();
    const Vector3 centre = collider != nullptr ? collider->bounds().center : here;
    // With a reach of 1 the collider's centre would land exactly on the part; a larger reach
    // carries it further along the same line. Without a collider the offset is zero and the fork's
    // own position lands on the part.
    const Vector3 onProngs = part->transform().position() + (here - centre) * kStabReach;
    transform().SetPosition({onProngs.x, onProngs.y, here.z});
    // Lets the fork overlap the part it now holds; performUnstab makes it solid again.
    SetColliderTrigger(true);
    hitCount = 0;
    // May be null when the part has no rigidbody. StabUpkeep then takes the part for gone and
    // tears the fork off at its next run.
    stabbedBody = partBody;
    // The hinges sit on the fork's own body, anchored at the prongs: the part hangs on the fork
    // the finger drags, so a yank pulls the rig no harder than a drag of the boss itself.
    if (prongs) {
        const Vector3 anchor = transform().InverseTransformPoint(prongs->transform().position());
        for (const Vector3& axis : {Vector3::up, Vector3::left}) {
            auto* hinge = gameObject().AddComponent<engine::HingeJoint>();
            hinge->anchor = anchor;
            hinge->axis = axis;
            hinge->useLimits = true;
            hinge->SetLimits({0.0f, kHingePlay, 0.0f});
            hinge->connectedBody = partBody;
        }
    }
    BossScript* boss = PlayScene::CurrentBoss();
    // The roll does not look at which part was stabbed, so a stab in the torso can take the head
    // as well.
    if (GameModel::IsRatedR() && engine::Random::value() < kHeadTakeChance && boss != nullptr) {
        boss->SeverBossLimb(BodyPartType::Head);
    }
    StartCoroutine("RemoveJointsSoon");
    canStab = false;
    StartCoroutine("CanStabAgainSoon");
    rotateWithDrag = false;
}

void PitchforkWeaponScript::StabUpkeep() {
    if (!IsDragged()) {
        if (!stuckFork) LeaveInBody();
        if (stuckFork) {
            const auto* grip = stuckFork->GetComponent<DraggableObject>();
            if (grip != nullptr && grip->isBeingDragged) {
                // The player took hold of the stuck fork: the fork takes its place and the drag.
                DraggableObject* old = stuckFork->GetComponent<DraggableObject>();
                // Clears stuckFork, so the old grip has to be fetched before this call. It also
                // moves the fork from its parking place to the stuck fork's, which is the position
                // touchBegan needs below.
                ReturnFromBody();
                if (draggable) {
                    if (PlayScene* scene = PlayScene::instance.Get()) scene->swapDraggableObject(old, draggable.Get());
                    draggable->touchBegan(transform().position());
                }
            }
        } else if (isLeftInBody) {
            // The part went (and the stuck fork with it): the fork comes back where it was left.
            ReturnFromBody();
        }
    }
    // The parked fork is far from the part, so the distance test below would tear it off at once.
    // After a return in this same call the flag is clear and the test does run; if the part is
    // gone, that leads straight to TearOff.
    if (isLeftInBody) return;
    engine::Rigidbody* part = stabbedBody.Get();
    const Vector3 holder = prongs ? prongs->transform().position() : transform().position();
    if (part == nullptr || (holder - part->transform().position()).sqrMagnitude() > kTornOffSqrDistance) TearOff();
}

void PitchforkWeaponScript::TearOff() {
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    // Taken before performUnstab clears stabbedBody; with the part gone, the effects play at the
    // fork instead.
    const Vector3 where = stabbedBody ? stabbedBody->transform().position() : transform().position();
    DoExplosion(explosionPrefabsOnBoss[level].Get(), explosionForce, explosionTorque, explosionRadius,
                explosionUpwardsModifier, where);
    PlayClipSet(bossHitSound, where);
    // Ends the stab timer and the re-arm wait; the flip tick, the lifetime and the hit cool-down
    // start over, or the fork would never mirror back, never expire and never hurt again.
    RestartOwnCoroutines();
    isHitCoolingDown = true;
    StartCoroutine("RunHitCoolDownTimer");
    performUnstab();
}

void PitchforkWeaponScript::LeaveInBody() {
    engine::Rigidbody* part = nullptr;
    for (auto* hinge : GetComponentsInChildren<engine::HingeJoint>()) {
        if (hinge->connectedBody) part = hinge->connectedBody.Get();
    }
    // Covers a fork without prongs, which has no hinges, and one whose hinges are already
    // disconnected.
    if (part == nullptr) part = stabbedBody.Get();
    // Nothing has changed yet at this point, so without a part or a prefab the stab simply goes on
    // with the real fork in place.
    if (part == nullptr || !stuckForkPrefab) return;
    GameObject* made = engine::Object::Instantiate(stuckForkPrefab.Get(), transform().position(), transform().rotation());
    if (made == nullptr) return;
    // Parented with its world position kept, the stuck fork stays where the real one was and
    // follows the part from then on.
    made->transform().SetParent(&part->transform(), true);
    made->transform().SetLocalScale(transform().localScale());
    const auto* shown = GetComponent<engine::SpriteRenderer>();
    if (auto* sprite = made->GetComponent<engine::SpriteRenderer>(); sprite != nullptr && shown != nullptr) {
        // Copies the sprite shown now, so blood already on the fork does not vanish when it is let
        // go.
        sprite->SetSprite(shown->collection(), shown->spriteId());
    }
    stuckFork = made;
    stabbedBody = part;
    // Must come before Park, or the hinges would still tie the part to a fork that jumps off
    // screen. The position is saved before the jump for the same reason of order: ReturnFromBody
    // falls back on it when the stuck fork is gone.
    ConnectHinges(nullptr);
    leftAt_ = transform().position();
    Park(true);
    isLeftInBody = true;
}

void PitchforkWeaponScript::ReturnFromBody() {
    if (stuckFork) {
        transform().SetPositionAndRotation(stuckFork->transform().position(), stuckFork->transform().rotation());
        Destroy(stuckFork.Get());
    } else {
        transform().SetPosition(leftAt_);
    }
    stuckFork = nullptr;
    Park(false);
    // Reconnected only after the fork is back in place, so the hinges do not pull the part towards
    // the parking place.
    ConnectHinges(stabbedBody.Get());
    isLeftInBody = false;
}

void PitchforkWeaponScript::ConnectHinges(engine::Rigidbody* body) {
    for (auto* hinge : GetComponentsInChildren<engine::HingeJoint>()) hinge->connectedBody = body;
}

void PitchforkWeaponScript::Park(bool parked) {
    if (parked) transform().SetPosition(OrloConst::offScreenPosition);
    // Parked far away it neither falls nor drifts, and it comes back at rest.
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetVelocity(Vector3::zero);
        body->SetAngularVelocity(Vector3::zero);
        body->isKinematic = parked;
    }
}

void PitchforkWeaponScript::SetColliderTrigger(bool trigger) {
    if (auto* collider = GetComponent<engine::Collider>()) collider->isTrigger = trigger;
}

engine::Coroutine PitchforkWeaponScript::RemoveJointsSoon() {
    co_await engine::WaitForSeconds(stabHoldTime);
    // The hold time keeps running while the fork is left in the body. The return has to come
    // first, because performUnstab does nothing while isLeftInBody is set.
    if (isLeftInBody) ReturnFromBody();
    performUnstab();
}

engine::Coroutine PitchforkWeaponScript::CanStabAgainSoon() {
    co_await engine::WaitForSeconds(kStabAgainTime);
    canStab = true;
}

void PitchforkWeaponScript::performUnstab() {
    if (isLeftInBody) return;
    engine::Log::Info("Pitchfork lets go of the part");
    for (auto* hinge : GetComponentsInChildren<engine::HingeJoint>()) Destroy(hinge);
    stabbedBody = nullptr;
    rotateWithDrag = true;
    isStabbing = false;
    // Re-arms at once, so a stab that ends before CanStabAgainSoon does not have to wait for it.
    canStab = true;
    if (GameModel::IsRatedR()) {
        // Asked for after any stab in this mode, whether or not performStab took the head.
        if (BossScript* boss = PlayScene::CurrentBoss()) boss->AttachBossLimbs();
    }
    SetColliderTrigger(false);
}

void PitchforkWeaponScript::AddBlood() {
    // The blood-free mode has no clean look for a bloody fork, so it stays clean.
    if (GameModel::IsNoBlood()) return;
    GameObject* blood = BladeBlood::AddStage(transform(), bloodPrefab.Get(), kBloodDepth, bloodStage);
    if (blood == nullptr) return;
    // A stage beyond those the fork shows keeps the sprite; the countdown starts over either way.
    BladeBlood::Show(*blood, bloodSpritePrefix + std::string(BloodSuffixFor(bloodStage, bloodStageCount)));
}

}  // namespace game
