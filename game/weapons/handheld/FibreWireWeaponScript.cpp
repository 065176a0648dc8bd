/*
 * Turns a post and its rope toward a later post after a short delay, and cuts boss parts that
 * touch its trigger. Both trigger handlers only filter contacts and then share one cutting
 * routine, which deals the damage, starts the cool-down that both handlers check, and rolls for a
 * severed limb last. On destruction the post reports its number before the base class cleans up.
 */
#include "game/weapons/handheld/FibreWireWeaponScript.h"

#include <string>

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloScaledRopeScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

void FibreWireWeaponScript::Reflect(engine::TypeBuilder<FibreWireWeaponScript>& type) {
    type.Field("rope", &FibreWireWeaponScript::rope).Coroutine("DoRescale", &FibreWireWeaponScript::DoRescale);
}

void FibreWireWeaponScript::RescaleRope(engine::GameObject* target) { StartCoroutine(DoRescale(target)); }

// The target is held as a Ref and tested after the wait, because it may be destroyed during the
// delay.
engine::Coroutine FibreWireWeaponScript::DoRescale(engine::Ref<engine::GameObject> target) {
    co_await engine::WaitForSeconds(kRescaleDelay);
    if (!target || target->IsMarkedForDestroy()) co_return;
    engine::Quaternion turn =
        engine::Quaternion::LookRotation(target->transform().position() - transform().position(), {0.0f, 0.0f, -1.0f});
    // Dropping x and y and normalizing what is left keeps only the turn about the z axis, so the
    // post stays flat in the play plane.
    turn.x = 0.0f;
    turn.y = 0.0f;
    transform().SetRotation(turn.normalized());
    // The rope measures its far end in the post's own frame: hold the target as a child meanwhile.
    target->transform().SetParent(&transform(), true);
    if (auto* wire = rope ? rope->GetComponent<OrloScaledRopeScript>() : nullptr) {
        wire->ropeEnd = target;
        wire->RescaleRope();
    }
    target->transform().SetParent(nullptr, true);
}

// With anyClip the sound comes from the whole set, otherwise from its first clip, which must be
// present to be played.
void FibreWireWeaponScript::Cut(engine::Collider& other, bool anyClip) {
    engine::GameObject& part = other.gameObject();
    // Read before the damage is sent, so the explosion is centred on where the part was at
    // contact.
    const Vector3 partPosition = part.transform().position();
    SendBossDamage(other);
    isHitCoolingDown = true;
    // Any running timer is stopped first, so each cut starts its cool-down afresh.
    StopCoroutine("RunHitCoolDownTimer");
    StartCoroutine("RunHitCoolDownTimer");
    DoExplosion(explosionPrefabsOnBoss[static_cast<std::size_t>(weaponLevelInInt())].Get(), explosionForce,
                explosionTorque, explosionRadius, explosionUpwardsModifier, partPosition);
    // An empty sound set skips the sound; the sever roll goes on.
    if (anyClip) {
        PlayClipSet(bossHitSound, transform().position());
    } else if (!bossHitSound.empty() && bossHitSound.front()) {
        OrloTool::PlaySound(bossHitSound.front().shared(), transform().position());
    }
    BossScript* boss = PlayScene::CurrentBoss();
    const engine::Transform* head = boss != nullptr ? boss->headTransform() : nullptr;
    // A roll of 0.05 goes on to the sever checks, while 0.1 or more ends here, as does a boss
    // without a head transform.
    if (engine::Random::value() >= kSeverChance || head == nullptr) return;
    // The test is for a substring: any part whose name contains the head object's name is spared,
    // not just the head itself.
    if (part.name().find(head->gameObject().name()) != std::string::npos || !GameModel::IsRatedR()) return;
    boss->SeverBossLimb(&part);
}

void FibreWireWeaponScript::OnTriggerEnter(engine::Collider& other) {
    if (isHitCoolingDown || !other.gameObject().CompareTag(OrloConst::bossTag)) return;
    if (isDestroyed || gameObject().IsMarkedForDestroy()) return;
    Cut(other, false);
}

// Stricter than the enter handler: lasting contact cuts only if damageOnStay is set and the
// collider carries a BodyPart other than the head.
void FibreWireWeaponScript::OnTriggerStay(engine::Collider& other) {
    if (!damageOnStay || isHitCoolingDown || !other.gameObject().CompareTag(OrloConst::bossTag)) return;
    const BodyPart* part = other.GetComponent<BodyPart>();
    if (part == nullptr || part->bodyPartType == BodyPartType::Head) return;
    if (isDestroyed || gameObject().IsMarkedForDestroy()) return;
    Cut(other, true);
}

void FibreWireWeaponScript::OnDestroy() {
    if (destroyPointEvent.HasListeners()) destroyPointEvent.Invoke(postID);
    PassThroughWeaponScript::OnDestroy();
}

}  // namespace game
