/*
 * Flies a projectile by tweens instead of physics and applies its hit when the flight time is
 * over, whatever lies in between. InitWeaponScript fixes the landing point and AttackOnObject
 * stores the target, both before the coroutine LaunchAndAttack, started in Start, has finished its
 * wait. That coroutine scales and moves the object and then calls AttackObject, which deals
 * damage, sound, remains and explosion, and either destroys the projectile or leaves it attached
 * to the target.
 */
#include "game/weapons/guns/FPSWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/boss/BodyPart.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float kOnBossDepth = 0.08f;
constexpr float kOnOtherDepth = 0.01f;
}  // namespace

void FPSWeaponScript::Reflect(engine::TypeBuilder<FPSWeaponScript>& type) {
    type.Field("splatPrefab", &FPSWeaponScript::splatPrefab)
        .Field("mirrorTowardsTarget", &FPSWeaponScript::mirrorTowardsTarget)
        .Field("flightTime", &FPSWeaponScript::flightTime)
        .Field("startScale", &FPSWeaponScript::startScale)
        .Field("endScale", &FPSWeaponScript::endScale)
        .Field("leaveSplat", &FPSWeaponScript::leaveSplat)
        .Field("destroyAfterAttack", &FPSWeaponScript::destroyAfterAttack);
}

void FPSWeaponScript::InitWeaponScript(GameObject* touched, const Vector3& point, WeaponLevel level) {
    WeaponScript::InitWeaponScript(touched, point, level);
    // Only x and y come from the touched point; z is the projectile's own, read after the base
    // call.
    attackPosition = {point.x, point.y, transform().position().z};
}

void FPSWeaponScript::Start() {
    WeaponScript::Start();
    StartCoroutine(LaunchAndAttack());
}

void FPSWeaponScript::AttackOnObject(GameObject* target) { targetObject = target; }

// The comparison includes equality, so a landing point exactly at the camera's x counts as the
// right side and is mirrored. Without a scene or camera, x = 0 is the dividing line.
bool FPSWeaponScript::IsMirrored() const {
    const PlayScene* scene = PlayScene::instance.Get();
    const float cameraX = scene != nullptr && scene->mainCamera ? scene->mainCamera->transform().position().x : 0.0f;
    return mirrorTowardsTarget && attackPosition.x >= cameraX;
}

engine::Coroutine FPSWeaponScript::LaunchAndAttack() {
    float flip = IsMirrored() ? -1.0f : 1.0f;
    // A tween of zero duration sets the starting size; the negative x scale does the mirroring.
    OrloTool::ScaleTo(gameObject(), {flip * startScale, startScale, startScale}, 0.0f);
    co_await engine::WaitForSeconds(kFirstStep);
    // The camera may have moved during the first frame: the side is taken again.
    flip = IsMirrored() ? -1.0f : 1.0f;
    launchPosition = transform().position();
    // The move replaces every running tween of the object, so it starts before the shrink.
    OrloTool::MoveTo(gameObject(), attackPosition, flightTime);
    // The shrink is shorter by the step already waited: with a flightTime of 0.2 it lasts about
    // 0.183. flightTime therefore has to be longer than kFirstStep, or no positive duration is
    // left.
    OrloTool::ScaleTo(gameObject(), {flip * endScale, endScale, endScale}, flightTime - kFirstStep);
    co_await engine::WaitForSeconds(flightTime);
    // The target is read only now, so AttackOnObject can still change it during the flight.
    AttackObject(targetObject.Get());
}

// With a null target there is no damage, no hit sound and a null effect, but remains and the
// explosion call still happen at the place where the flight ended.
void FPSWeaponScript::AttackObject(GameObject* target) {
    GameObject* effect = nullptr;
    const Vector3 at = transform().position();
    if (target != nullptr && target->CompareTag(OrloConst::bossTag)) {
        SendBossDamage(target->GetComponent<BodyPart>());
        PlayClipSet(bossHitSound, at);
        attackPosition.z = target->transform().position().z - kOnBossDepth;
        effect = GetExplosionPrefabOnBoss();
    } else if (target != nullptr) {
        attackPosition.z = target->transform().position().z - kOnOtherDepth;
        PlayClipSet(wallHitSound, at);
        effect = GetExplosionPrefabOnWall();
    }
    if (!remainsPrefabs.empty()) {
        // The size check above is needed because an empty list has no valid index. The upper bound
        // has to be exclusive: with 3 prefabs the picks are 0, 1 and 2.
        const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(remainsPrefabs.size())));
        CreateRemains(target, at, remainsPrefabs[pick].Get());
    }
    DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, at);
    if (destroyAfterAttack) {
        DestroyWeapon();
    } else if (target != nullptr) {
        attackPosition.z = target->transform().position().z - kOnOtherDepth;
        transform().SetPosition(attackPosition);
        // As a child of the target, the projectile follows it from here on.
        transform().SetParent(&target->transform(), true);
    }
}

}  // namespace game
