/*
 * Aims the bulb at the boss's head while it is dragged and treats a hard hit on him as a stab.
 * StabBoss fixes the bulb to the part and starts DelayCheckDistance, which checks once whether it
 * is still there and then shatters it through ShatterStuck, at once or after a longer delay.
 * Collisions that do not stab, including those made while it is stuck, go to the base class.
 */
#include "game/weapons/thrown/BrokenLightBulbWeaponScript.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/thrown/StuckObject.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void BrokenLightBulbWeaponScript::Reflect(engine::TypeBuilder<BrokenLightBulbWeaponScript>& type) {
    type.Field("stabSound", &BrokenLightBulbWeaponScript::stabSound)
        .Field("aimBelowHead", &BrokenLightBulbWeaponScript::aimBelowHead)
        .Field("pointAtBoss", &BrokenLightBulbWeaponScript::pointAtBoss)
        .Field("minAimDistanceSq", &BrokenLightBulbWeaponScript::minAimDistanceSq)
        .Field("stuckCheckDelay", &BrokenLightBulbWeaponScript::stuckCheckDelay)
        .Field("stuckShatterDelay", &BrokenLightBulbWeaponScript::stuckShatterDelay);
}

void BrokenLightBulbWeaponScript::Start() {
    ShardMakerWeaponScript::Start();
    const BossScript* boss = PlayScene::CurrentBoss();
    // Looked up once, at the start; while the reference is null, WeaponAction leaves the rotation
    // alone.
    bossHead = boss != nullptr && boss->head ? &boss->head->gameObject() : nullptr;
}

void BrokenLightBulbWeaponScript::WeaponAction(GameObject* /*touched*/, const Vector3& /*start*/,
                                               const Vector3& /*current*/, TouchType type) {
    if (type != TouchType::Moved || !bossHead || !pointAtBoss) return;
    Vector3 aim = bossHead->transform().position();
    if (aimBelowHead) aim.y -= kBelowHead;
    const Vector3 d = aim - transform().position();
    // Squared distance: the default 0.3 stops the aiming within about 0.55 units, where a small
    // move would swing the direction widely.
    if (d.sqrMagnitude() <= minAimDistanceSq) return;
    // Only the roll of the look rotation is kept: the bulb turns in the screen plane.
    const engine::Quaternion look = engine::Quaternion::LookRotation(d, {0.0f, 0.0f, -1.0f});
    // Dropping x and y leaves a quaternion that is no longer of unit length, so z and w are
    // rescaled: 0.3 and 0.4 have length 0.5 and become 0.6 and 0.8. If both are zero there is no
    // roll to keep, and the check below avoids dividing by zero.
    const float length = std::sqrt(look.z * look.z + look.w * look.w);
    if (length <= 0.0f) return;
    transform().SetRotation({0.0f, 0.0f, look.z / length, look.w / length});
}

void BrokenLightBulbWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    GameObject* other = contact.gameObject.Get();
    // breakThreshold is compared with the squared speed, so a threshold of 9 means a speed of 3.
    if (!stuckTo && !isExploded && other != nullptr && other->CompareTag(OrloConst::bossTag) &&
        contact.relativeVelocity.sqrMagnitude() >= breakThreshold) {
        if (stabSound) OrloTool::PlaySound(stabSound.shared(), transform().position());
        StabBoss(contact);
        return;
    }
    ShardMakerWeaponScript::OnCollisionEnter(contact);
}

void BrokenLightBulbWeaponScript::StabBoss(const engine::Collision& contact) {
    GameObject* part = contact.gameObject.Get();
    if (part == nullptr || contact.contacts.empty()) return;
    // The stab itself does no damage: the shatter that follows does.
    StuckObject::Stick(*this, *part, contact.contacts.front(), kFrontDepth);
    stuckTo = part;
    ++stabCount;
    StartCoroutine(DelayCheckDistance(stuckCheckDelay));
}

engine::Coroutine BrokenLightBulbWeaponScript::DelayCheckDistance(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    bool stillIn = false;
    // Only colliders on the stuck part's own object count, not those of its children or
    // neighbours. With the default delays a bulb still in place shatters after about 11 seconds,
    // one that came loose after about 1.
    for (const auto& collider : engine::Physics::OverlapSphere(transform().position(), kStuckCheckRadius)) {
        if (collider && stuckTo && &collider->gameObject() == stuckTo.Get()) stillIn = true;
    }
    // Still in its part it waits the long delay (in this same routine), otherwise it goes now.
    if (stillIn) co_await DelayDestroy(stuckShatterDelay);
    ShatterStuck();
}

engine::Coroutine BrokenLightBulbWeaponScript::DelayDestroy(float seconds) {
    co_await engine::WaitForSeconds(seconds);
}

void BrokenLightBulbWeaponScript::ShatterStuck() {
    if (isExploded) return;
    // Set before the explosion and the destruction, so a second call or a new stab during them is
    // refused.
    isExploded = true;
    ShardMakerWeaponScript::DoExplosion(breakEffectPrefabs[static_cast<std::size_t>(weaponLevelInInt())].Get(),
                                        explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                                        transform().position());
    ShardMakerWeaponScript::DestroyWeapon();
}

}  // namespace game
