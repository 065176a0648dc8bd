/*
 * A fast enough hit on a boss part with the blade strikes it, counts towards blood and may then
 * either cut the part off or leave the machete stuck in it. Sticking is a temporary fixed joint,
 * and canStab stays false for a while afterwards so that joints do not pile up. The blood suffix
 * and sticking helpers take what they need as arguments; the hand axe and hero sword use the same
 * suffix rule.
 */
#include "game/weapons/handheld/MacheteWeaponScript.h"

#include "game/weapons/handheld/BladeBlood.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/AutoDestroyObject.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"

namespace game {

using engine::GameObject;

namespace {
// Compared with the whole name of the part, so only an exact match is spared from severing.
constexpr std::string_view kMacheteHeadName = "Head";
}  // namespace

void MacheteWeaponScript::Reflect(engine::TypeBuilder<MacheteWeaponScript>& type) {
    type.Field("bloodPrefab", &MacheteWeaponScript::bloodPrefab)
        .Field("bloodSpriteName", &MacheteWeaponScript::bloodSpriteName)
        .Field("canStab", &MacheteWeaponScript::canStab);
}

void MacheteWeaponScript::Start() { MeleeWeaponScript::Start(); }

// Stage 0 and below also give A, and everything from 3 up gives C, so a growing stage never asks
// for a suffix past the last.
std::string_view MacheteWeaponScript::BloodSuffix(int stage) {
    if (stage <= 1) return "A";
    return stage == 2 ? "B" : "C";
}

void MacheteWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    if (isHitCoolingDown) return;
    if (contact.relativeVelocity.sqrMagnitude() < bossHitSqrSpeed) return;
    GameObject* other = contact.gameObject.Get();
    if (other != nullptr && other->CompareTag(OrloConst::bossTag)) {
        // Set before the handle test, so a hit with the handle costs a cool-down too, though it
        // does no damage.
        isHitCoolingDown = true;
        if (!HitWithPart(contact, kNonHittingPartName)) {
            // The strike may remove the part, so it is kept as a Ref and tested again before the
            // stab.
            const engine::Ref<GameObject> hit = other;
            StrikeBossPart(contact, *other);
            if (BladeBlood::CountHit(hitCount, 1)) AddBlood();
            if (canStab && hit) {
                const float v = engine::Random::value();
                // One roll decides both outcomes: 0.97 tries to sever, 0.40 sticks if the part has
                // a rigidbody. A roll of 0.95 or more whose other conditions fail does neither.
                if (v >= 0.95f) {
                    BossScript* boss = PlayScene::CurrentBoss();
                    if (GameModel::IsRatedR() && hit->name() != kMacheteHeadName && IsDragged() && boss != nullptr) {
                        boss->SeverBossLimb(hit.Get());
                    }
                } else if (auto* partBody = hit->GetComponent<engine::Rigidbody>()) {
                    Stick(*this, *partBody, canStab);
                }
            }
        }
    }
    // Reached by every contact that passed the speed test, whether it was a boss part or not.
    StartCoroutine(RunHitCoolDownTimer());
}

// The hold ends when the joint breaks under force or when kStickTime is over, whichever comes
// first. canStab is cleared here and given back by its own timer, separate from the joint's.
void MacheteWeaponScript::Stick(MeleeWeaponScript& weapon, engine::Rigidbody& part, bool& canStab) {
    auto* joint = weapon.gameObject().AddComponent<engine::FixedJoint>();
    joint->connectedBody = &part;
    joint->breakForce = kStickBreakForce;
    canStab = false;
    weapon.StartCoroutine(RemoveJointSoon(joint));
    // The flag is a member of the weapon, and its coroutines end with it.
    weapon.StartCoroutine(CanStabAgainSoon(canStab));
}

engine::Coroutine MacheteWeaponScript::RemoveJointSoon(engine::Ref<engine::FixedJoint> joint) {
    co_await engine::WaitForSeconds(kStickTime);
    // The joint may have broken during the wait, so the reference is tested before it is
    // destroyed.
    if (joint) Destroy(joint.Get());
}

// The reference is used after the wait, so a caller must not pass a local variable that ends
// before then.
engine::Coroutine MacheteWeaponScript::CanStabAgainSoon(bool& canStab) {
    co_await engine::WaitForSeconds(kStabAgainTime);
    canStab = true;
}

// One matching contact point is enough, so a blow that lands with blade and handle together counts
// as a handle hit.
bool MacheteWeaponScript::HitWithPart(const engine::Collision& contact, std::string_view partName) {
    for (const auto& point : contact.contacts) {
        if (point.thisCollider && point.thisCollider->gameObject().name() == partName) return true;
    }
    return false;
}

void MacheteWeaponScript::AddBlood() {
    // The blood-free mode swaps every bloody effect for a clean one; a bloody blade has no clean
    // look, so it stays clean.
    if (GameModel::IsNoBlood()) return;
    if (engine::Transform* present = BladeBlood::Find(transform())) {
        engine::Log::Info("Machete blood on " + present->gameObject().name());
    }
    GameObject* blood = BladeBlood::AddStage(transform(), bloodPrefab.Get(), -0.01f, bloodStage);
    if (blood == nullptr) return;
    BladeBlood::Show(*blood, bloodSpriteName + std::string(BloodSuffix(bloodStage)));
}

}  // namespace game
