/*
 * Turns a gentle touch of the plank's hook into a breakable hinge between the plank and the boss
 * part it touched. OnCollisionEnter makes the hinge and starts the timers: one opens attaching
 * again, the other ends a head carry by breaking the hinge and putting the boss's limbs back. They
 * work together through isAttachBlocked and the joint's break force.
 */
#include "game/weapons/handheld/PlankWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::GameObject;

namespace {
constexpr std::string_view kPlankHeadName = "Head";
}

void PlankWeaponScript::Reflect(engine::TypeBuilder<PlankWeaponScript>& type) {
    type.Field("attachSound", &PlankWeaponScript::attachSound).Field("attachBreakForce", &PlankWeaponScript::attachBreakForce);
}

void PlankWeaponScript::Start() {
    MeleeWeaponScript::Start();
    boss = PlayScene::CurrentBoss();
    // An odd draw mirrors the plank top to bottom, so about half of the planks hang the other way
    // up.
    if (engine::Random::Range(1, 100) % 2 == 1) transform().SetLocalScale({1.0f, -1.0f, 1.0f});
    const engine::Vector3 p = transform().position();
    transform().SetPosition({p.x, p.y, kDepth});
}

void PlankWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    MeleeWeaponScript::OnCollisionEnter(contact);
    bool onHook = false;
    for (const auto& point : contact.contacts) {
        if (point.thisCollider && point.thisCollider->gameObject().name() == kAttachingPartName) onHook = true;
    }
    if (!onHook) return;
    GameObject* other = contact.gameObject.Get();
    BossScript* current = PlayScene::CurrentBoss();
    // The speed is compared squared, so the limit of 8 is about 2.8 units per second; a faster
    // touch stays a plain melee hit.
    if (isAttachBlocked || other == nullptr || !other->CompareTag(OrloConst::bossTag) ||
        OwnSqrSpeed() >= kGentleSqrSpeed || current == nullptr) {
        return;
    }
    const bool isHead = current->headTransform() == &other->transform();
    const bool isBody = current->bodyTransform() == &other->transform();
    if (!isHead && !isBody) return;
    if (GameObject* effect = GetExplosionPrefabOnBoss()) {
        PlayScene::InstantiateManaged(effect, transform().position(), transform().rotation());
    }
    if (attachSound) OrloTool::PlaySound(attachSound.shared(), transform().position());
    auto* partBody = other->GetComponent<engine::Rigidbody>();
    auto* joint = gameObject().AddComponent<engine::HingeJoint>();
    joint->connectedBody = partBody;
    joint->breakForce = attachBreakForce;
    isAttachBlocked = true;
    StartCoroutine(CanAttachAgainSoon());
    // In the rated edition a draw above 0.7, roughly three in ten, takes the head off; a hooked
    // body stays on the weak hinge.
    if (other->name() == kPlankHeadName && engine::Random::value() > 0.7f && GameModel::IsRatedR()) {
        if (boss) boss->SeverBossLimb(BodyPartType::Head);
        StartCoroutine(DropHead(joint));
        // The hinge has to outlast the carry, so its limit rises from attachBreakForce (50 by
        // default) to 10000 until DropHead sets it to zero.
        joint->breakForce = kCarryBreakForce;
    }
}

engine::Coroutine PlankWeaponScript::CanAttachAgainSoon() {
    co_await engine::WaitForSeconds(kAttachAgainTime);
    isAttachBlocked = false;
}

engine::Coroutine PlankWeaponScript::DropHead(engine::Ref<engine::HingeJoint> joint) {
    co_await engine::WaitForSeconds(kCarryTime);
    // The joint may already have given way; a broken joint reads as gone.
    if (joint) joint->breakForce = 0.0f;
    // The limbs go back even when the hinge broke before the three seconds were over.
    if (boss) boss->AttachBossLimbs();
}

}  // namespace game
