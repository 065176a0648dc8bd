/*
 * Sticks a seed to the first thing it hits, then lets one of two delayed coroutines finish it. The
 * boss's tag chooses between them: WaitAndEat deals its damage before its wait, WaitAndExplode
 * hands the saved contact to the arrow's collision code after its own. isStuck guards the entry,
 * so one seed starts only one of them.
 */
#include "game/weapons/guns/PumpkinSeedGunWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/guns/GunRunStats.h"

namespace game {

namespace {
constexpr engine::Color kPumpkinTint{1.0f, 0.5f, 0.0f, 1.0f};
const engine::Vector3 kMouthOffset{0.0f, -0.1f, -0.2f};
}  // namespace

void PumpkinSeedGunWeaponScript::Start() {
    ArrowWeaponScript::Start();
    isStuck = false;
    boss = PlayScene::CurrentBoss();
    launchRotation = transform().rotation();
}

void PumpkinSeedGunWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    if (isStuck) return;
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    // Set before anything else, so a further contact returns at the top and cannot start a second
    // coroutine.
    isStuck = true;
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->isKinematic = true;
        Destroy(body);
    }
    // Stuck, it moves with what it struck and touches nothing more.
    if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = false;
    transform().SetParent(&other->transform(), true);
    if (other->CompareTag(OrloConst::bossTag)) {
        StartCoroutine(WaitAndEat(contact, kEatDelay));
    } else {
        StartCoroutine(WaitAndExplode(contact, kBurstDelay));
    }
}

// The contact is taken by value because the coroutine outlives the reference OnCollisionEnter was
// given.
engine::Coroutine PumpkinSeedGunWeaponScript::WaitAndExplode(engine::Collision contact, float seconds) {
    // What was struck may be gone after the wait, hence the test on its ref before the burst.
    co_await engine::WaitForSeconds(seconds);
    // The burst is the sticking projectile's hit, a second late; the seed is stuck already.
    if (contact.gameObject) ArrowWeaponScript::OnCollisionEnter(contact);
}

engine::Coroutine PumpkinSeedGunWeaponScript::WaitAndEat(engine::Collision contact, float seconds) {
    // Ahead of the wait, so the hit counts even if the seed is never eaten.
    SendBossDamage(contact);
    co_await engine::WaitForSeconds(seconds);
    BossScript* target = boss.Get();
    // The boss may have died or gone during the wait; nothing below runs then.
    if (target == nullptr || target->IsBossDead()) co_return;
    target->PlayChewingAction(kBites);
    // The effect needs both a prefab and a head to place it at; without them the seed is still
    // eaten.
    if (destroyEffectPrefab && target->headTransform() != nullptr) {
        PlayScene::InstantiateManaged(destroyEffectPrefab.Get(), target->headTransform()->position() + kMouthOffset,
                                      transform().rotation());
    }
    target->changeBossColourTowards(kPumpkinTint, kTintStep);
    GunRunStats::Count(GunRunStats::seedsEaten, "seedsEaten");
    DestroyWeapon();
}

}  // namespace game
