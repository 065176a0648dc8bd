/*
 * Drives a stake from trigger events. OnTriggerEnter deals with the first impact, then decides
 * whether the stake sticks, and attachStake fixes it to what it hit; OnTriggerExit plays the exit
 * effects and may start spurtBrain. hasCollided limits the impact, isStuck records the sticking,
 * and insideCount pairs entries with exits. DoExplosion and AddForceAndTorque serve both entry and
 * exit.
 */
#include "game/weapons/guns/VampireStakeWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/GunRunStats.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void VampireStakeWeaponScript::Reflect(engine::TypeBuilder<VampireStakeWeaponScript>& type) {
    type.Field("pictureObject", &VampireStakeWeaponScript::pictureObject)
        .Field("bloodyImageName", &VampireStakeWeaponScript::bloodyImageName)
        .Field("goryImageName", &VampireStakeWeaponScript::goryImageName)
        .Field("brainPrefab", &VampireStakeWeaponScript::brainPrefab)
        .Field("stickChance", &VampireStakeWeaponScript::stickChance);
}

void VampireStakeWeaponScript::Start() {
    ArrowWeaponScript::Start();
    // The draw can turn sticking on but not off, so a stake already set to stick stays that way
    // whatever stickChance is.
    if (engine::Random::value() < stickChance) stickToBoss = true;
    counted_ = true;
    GunRunStats::StakeMade();
}

// counted_ ties the two counter calls together: a stake destroyed before Start ran was not added
// and is not subtracted, and a repeated call does not subtract twice.
void VampireStakeWeaponScript::OnDestroy() {
    if (counted_) GunRunStats::StakeGone();
    counted_ = false;
    ArrowWeaponScript::OnDestroy();
}

// An empty name leaves the current picture in place, so either picture may be left unset.
void VampireStakeWeaponScript::ShowPicture(const std::string& name) {
    if (pictureObject && !name.empty()) OrloTool::ChangeSprite(*pictureObject, name);
}

// Works in two stages. The first, guarded by hasCollided, gives damage, sound and blast for the
// first impact; the second runs for later contacts too, because a stake passing through must go on
// counting the boss parts it enters.
void VampireStakeWeaponScript::OnTriggerEnter(engine::Collider& other) {
    GameObject& hit = other.gameObject();
    const bool bossPart = hit.CompareTag(OrloConst::bossTag);
    const bool wall = hit.CompareTag(OrloConst::wallTag) || hitsAnySurface;
    if (!hasCollided) {
        GameObject* effect = nullptr;
        if (bossPart && !hitBoss) {
            effect = GetExplosionPrefabOnBoss();
            PlayClipSet(bossHitSound, hit.transform().position());
            SendBossDamage(other);
            hitBoss = true;
            hasCollided = true;
        } else if (wall) {
            effect = GetExplosionPrefabOnWall();
            PlayClipSet(wallHitSound, hit.transform().position());
            hasCollided = true;
        }
        DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                    transform().position());
        if (!remainsPrefabs.empty()) CreateRemains(&hit, hit.transform().position(), remainsPrefabs[0].Get());
    }
    if (bossPart) {
        // Must rise for each boss part entered, stuck or not, since OnTriggerExit lowers it for
        // each one left.
        insideCount += 1;
        if (!isStuck && stickToBoss) {
            isStuck = true;
            isStuckToBoss = true;
            hasCollided = true;
            ShowPicture(bloodyImageName);
        } else if (GameModel::IsRatedR()) {
            // A boss contact that does not fix the stake arms the spurt for the way out.
            spurtOnExit = true;
        }
    } else if (wall && !isStuck && stickToOther && canCollide) {
        isStuck = true;
        // A stake that went through the boss before reaching this surface shows the gory picture
        // in the rated edition, otherwise the bloody one.
        ShowPicture(hitBoss && GameModel::IsRatedR() ? goryImageName : bloodyImageName);
    }
    // On the floor the body stays active for another 0.03 seconds, so the stake travels a little
    // further before it is fixed: at 10 units a second, about 0.3 units.
    if (isStuck) StartCoroutine(attachStake(&other, hit.name() == kFloorName ? 0.03f : 0.0f));
    if (destroyAfterHit) DestroyWeapon();
}

// Takes a reference rather than a plain pointer because the collider may disappear during the
// wait; in that case the stake is left unattached.
engine::Coroutine VampireStakeWeaponScript::attachStake(engine::Ref<engine::Collider> other, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (!other) co_return;
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        // Making the body kinematic stops physics from moving the stake before it is parented,
        // without relying on when the destruction takes effect.
        body->isKinematic = true;
        Destroy(body);
    }
    // The world position is kept so the stake stays where it struck and follows the part from then
    // on. Just its local depth is replaced, with the sign chosen by inFrontOfBoss.
    transform().SetParent(&other->transform(), true);
    Vector3 local = transform().localPosition();
    local.z = inFrontOfBoss ? -kStuckDepth : kStuckDepth;
    transform().SetLocalPosition(local);
    if (disableColliderOnStick) {
        if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = false;
    }
}

void VampireStakeWeaponScript::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag(OrloConst::bossTag)) return;
    if (GameModel::IsRatedR()) ShowPicture(goryImageName);
    insideCount -= 1;
    // The exit effects wait until the last part is left: entering torso and arm makes 2, leaving
    // the torso makes 1, and leaving the arm makes 0. The reset to 0 keeps an unmatched exit from
    // upsetting later counts.
    if (insideCount <= 0) {
        insideCount = 0;
        PlayClipSet(bossHitSound, other.transform().position());
        DoExplosion(GetExplosionPrefabOnBoss(), 0.0f, explosionTorque, explosionRadius, explosionUpwardsModifier,
                    transform().position());
    }
    if (spurtOnExit && brainPrefab) {
        const auto* body = GetComponent<engine::Rigidbody>();
        // Position and velocity are sampled now, since the stake will have moved on, or lost its
        // body, by the time the piece appears. Without a body the piece starts at rest.
        const Vector3 at = body != nullptr ? body->position() : transform().position();
        StartCoroutine(spurtBrain(at, body != nullptr ? body->velocity() : Vector3::zero, 0.15f));
    }
}

engine::Coroutine VampireStakeWeaponScript::spurtBrain(Vector3 position, Vector3 velocity, float delay) {
    if (!brainPrefab) co_return;
    co_await engine::WaitForSeconds(delay);
    GameObject* brain = PlayScene::InstantiateManaged(brainPrefab.Get(), position, engine::Quaternion::identity);
    if (brain == nullptr) co_return;
    GunRunStats::Count(GunRunStats::brainSpurts, "brainSpurts");
    if (engine::Random::value() < 0.5f) OrloTool::ChangeSprite(*brain, kBrainSecondSprite);
    if (auto* body = brain->GetComponent<engine::Rigidbody>()) {
        // VelocityChange ignores mass, so the piece leaves with 40 percent of the stake's speed:
        // 10 units a second becomes 4.
        body->AddForce(velocity * 0.4f, engine::ForceMode::VelocityChange);
    }
}

void VampireStakeWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    ArrowWeaponScript::OnCollisionEnter(contact);
}

void VampireStakeWeaponScript::DoExplosion(GameObject* effect, float force, float torque, float radius,
                                           float upwardsModifier, const Vector3& point) {
    Vector3 at = point;
    if (explosionInFront) at.z = kEffectDepth;
    // The no-blood setting removes the effect picture alone; sound and push still happen. The
    // changed depth likewise applies to the effect, while the push starts from the original point.
    const bool gore = !GameModel::IsNoBlood();
    if (gore && effect != nullptr) PlayScene::InstantiateManaged(effect, at, engine::Quaternion::identity);
    PlayClipSet(explosionSound, point, soundVolume);
    AddForceAndTorque(force, torque, radius, upwardsModifier, point);
}

void VampireStakeWeaponScript::AddForceAndTorque(float force, float torque, float radius, float upwardsModifier,
                                                 const Vector3& point) {
    // Returns when both values are negligible. The exit blast passes a force of 0 and still spins
    // nearby bodies if its torque is above 0.1.
    if (force <= 0.1f && torque <= 0.1f) return;
    const engine::Collider* own = GetComponent<engine::Collider>();
    for (const auto& collider : engine::Physics::OverlapSphere(point, radius)) {
        // Leaving out the stake's own collider keeps the blast from throwing the stake itself off
        // course.
        if (!collider || collider.Get() == own) continue;
        GameObject& hit = collider->gameObject();
        if (detonatesObjects) DetonateObject(&hit);
        if (auto* body = hit.GetComponent<engine::Rigidbody>()) {
            body->AddTorque({0.0f, 0.0f, torque});
            body->AddExplosionForce(force, point, radius, upwardsModifier);
        }
    }
}

}  // namespace game
