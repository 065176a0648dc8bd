/*
 * Resolves what a stake does on reaching its target. AttackObject rolls for pinning and
 * redirecting, deals damage, sets off the explosion and parents the stake to what it hit; a
 * pinning boss hit then continues in StickToWall, which holds the part by feeding its
 * DraggableObject a touch. EndPin closes that touch, and is reached both when pinTime runs out and
 * from OnDestroy. The pin state lives in pinned_ and holding_.
 */
#include "game/weapons/guns/StakeLauncherWeaponScript.h"

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/LauncherRunStats.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
// Turns a stake position into the screen point that the drag calls are given. Without a scene or
// main camera the world point is returned unchanged.
Vector3 ScreenPointOf(const Vector3& world) {
    const PlayScene* scene = PlayScene::instance.Get();
    if (scene == nullptr || !scene->mainCamera) return world;
    return scene->mainCamera->WorldToScreenPoint(world);
}
}  // namespace

void StakeLauncherWeaponScript::Reflect(engine::TypeBuilder<StakeLauncherWeaponScript>& type) {
    type.Field("stickSound", &StakeLauncherWeaponScript::stickSound)
        .Field("pinChance", &StakeLauncherWeaponScript::pinChance)
        .Field("redirectChance", &StakeLauncherWeaponScript::redirectChance)
        .Field("pinTime", &StakeLauncherWeaponScript::pinTime);
}

// Picks the limb from the part type and the coin: a head hit goes to the left hand on true and the
// right on false, a body hit to the feet in the same way. A part without a BodyPart or a parent is
// returned as it came.
GameObject* StakeLauncherWeaponScript::RedirectTarget(GameObject& part, bool coin) {
    const BodyPart* hit = part.GetComponent<BodyPart>();
    if (hit == nullptr || part.transform().parent() == nullptr) return &part;
    BodyPartType limb;
    if (hit->bodyPartType == BodyPartType::Head) {
        limb = coin ? BodyPartType::LeftHand : BodyPartType::RightHand;
    } else if (hit->bodyPartType == BodyPartType::Body) {
        limb = coin ? BodyPartType::LeftFoot : BodyPartType::RightFoot;
    } else {
        return &part;
    }
    // A limb that was cut off is no longer the boss's: the stake keeps its first target.
    if (hit->boss && hit->boss->IsLimbSevered(limb)) return &part;
    // Only direct children of the same parent are searched, so a limb placed deeper in the
    // hierarchy is not found and the stake keeps its first target.
    for (engine::Transform* sibling : part.transform().parent()->children()) {
        const BodyPart* other = sibling->gameObject().GetComponent<BodyPart>();
        if (other != nullptr && other->bodyPartType == limb) return &sibling->gameObject();
    }
    return &part;
}

void StakeLauncherWeaponScript::AttackObject(GameObject* target) {
    // The two rolls are separate and a redirect needs both: with chances of 0.8 and 0.2, about
    // 0.16 of boss hits try for another limb.
    const bool pin = engine::Random::value() < pinChance;
    const bool redirect = engine::Random::value() < redirectChance;
    const Vector3 at = transform().position();
    GameObject* effect = nullptr;
    bool bossPart = false;
    bool pinnedHead = false;
    if (target != nullptr && target->CompareTag(OrloConst::bossTag)) {
        bossPart = true;
        const bool coin = engine::Random::Range(0, 100) < 50;
        // The redirect comes before the damage and the head check, so a head hit moved to a hand
        // hurts the hand and does not get the doubled force below.
        if (pin && redirect) target = RedirectTarget(*target, coin);
        const BodyPart* part = target->GetComponent<BodyPart>();
        pinnedHead = pin && part != nullptr && part->bodyPartType == BodyPartType::Head;
        SendBossDamage(target->GetComponent<BodyPart>());
        PlayClipSet(bossHitSound, at);
        attackPosition.z = kStuckDepth;
        effect = GetExplosionPrefabOnBoss();
    } else if (target != nullptr) {
        attackPosition.z = target->transform().position().z - 0.01f;
        PlayClipSet(wallHitSound, at);
        effect = GetExplosionPrefabOnWall();
    }
    if (!remainsPrefabs.empty()) {
        const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(remainsPrefabs.size())));
        CreateRemains(target, at, remainsPrefabs[pick].Get());
    }
    if (target != nullptr) {
        const float force = pinnedHead ? explosionForce * 2.0f : explosionForce;
        DoExplosion(effect, force, explosionTorque, explosionRadius, bossPart ? kPinLift : explosionUpwardsModifier, at);
    }
    // Without a target there is nothing to hang from, so the stake goes even when
    // destroyAfterAttack is false.
    if (destroyAfterAttack || target == nullptr) {
        DestroyWeapon();
        return;
    }
    attackPosition.z = kStuckDepth;
    transform().SetPosition(attackPosition);
    transform().SetParent(&target->transform(), true);
    if (pin && bossPart) {
        const Vector3 p = target->transform().position();
        // A pinning stake moves onto the part's own x and y, because its position later becomes
        // the point the part is held at.
        transform().SetPosition({p.x, p.y, kStuckDepth});
        StartCoroutine(StickToWall(target));
    }
}

engine::Coroutine StakeLauncherWeaponScript::StickToWall(engine::Ref<GameObject> part) {
    if (stickSound) OrloTool::PlaySound(stickSound.shared(), transform().position());
    co_await engine::WaitForSeconds(kPinDelay);
    // Let go of the part first, so that the stake stays fixed in the world and does not move with
    // the part it is about to hold.
    transform().SetParent(nullptr, true);
    transform().SetRotation(engine::Quaternion::identity);
    // The part may have been destroyed during the wait, which leaves the Ref empty. One that is
    // already being dragged is left to that drag, and the stake goes.
    DraggableObject* drag = part ? part->GetComponent<DraggableObject>() : nullptr;
    if (drag == nullptr || drag->isBeingDragged) {
        DestroyWeapon();
        co_return;
    }
    drag->touchBegan(ScreenPointOf(transform().position()));
    pinned_ = drag;
    holding_ = true;
    LauncherRunStats::partsPinned += 1;
    LauncherRunStats::pinsHeld += 1;
    co_await engine::WaitForSeconds(pinTime);
    EndPin();
    DestroyWeapon();
}

// Runs at the end of pinTime and again from OnDestroy; holding_ lets only the first call through,
// so pinsHeld drops once per pin. Testing holding_ and not pinned_ keeps the count right even when
// the part has gone.
void StakeLauncherWeaponScript::EndPin() {
    if (!holding_) return;
    holding_ = false;
    LauncherRunStats::pinsHeld -= 1;
    if (pinned_) pinned_->touchEnded(ScreenPointOf(transform().position()));
    pinned_ = nullptr;
}

void StakeLauncherWeaponScript::OnDestroy() {
    // A stake removed while it pins (the weapon rings, its lifetime) lets the part go.
    EndPin();
    FPSWeaponScript::OnDestroy();
}

}  // namespace game
