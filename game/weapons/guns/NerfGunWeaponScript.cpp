/*
 * Decides at the first collision whether the dart sticks or bounces, then hands the contact on to
 * ArrowWeaponScript. While the dart is stuck, Update watches the speed of the boss's head, and
 * past the limit Drop turns the dart into a loose body with a short life. handledHit and dropped
 * make each of these two steps happen once.
 */
#include "game/weapons/guns/NerfGunWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/effects/destroyThisTimed.h"
#include "game/weapons/guns/GunRunStats.h"

namespace game {

namespace {
constexpr float kStuckLifetime = 10.0f;
constexpr float kDroppedLifetime = 2.0f;
constexpr float kDropPush = 200.0f;
}  // namespace

void NerfGunWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    if (handledHit) return;
    const engine::GameObject* other = contact.gameObject.Get();
    const bool onBoss = other != nullptr && other->CompareTag(OrloConst::bossTag);
    // Anything but the boss sticks without a roll. The roll starts at 0 and stays below 1, so a
    // stickChance of 0 never sticks to the boss and 1 does every time.
    if (!onBoss || engine::Random::Range(0.0f, 0.999f) < stickChance) {
        if (auto* collider = GetComponent<engine::Collider>()) {
            collider->enabled = false;
            Destroy(collider);
        }
        gameObject().AddComponent<destroyThisTimed>()->destroyTime = kStuckLifetime;
        stickToBoss = true;
        stickToOther = true;
        canCollide = true;  // a wall sticks at once too
    } else {
        stickToBoss = false;
        stickToOther = false;
    }
    ArrowWeaponScript::OnCollisionEnter(contact);
    handledHit = true;
}

void NerfGunWeaponScript::Update() {
    ArrowWeaponScript::Update();
    if (!isStuck || dropped) return;
    const BossScript* current = PlayScene::CurrentBoss();
    if (current == nullptr || !current->head) return;
    const auto* head = current->head->GetComponent<engine::Rigidbody>();
    // Both sides are squared speeds, which saves a root: the default 50 means about 7.1 units per
    // second.
    if (head != nullptr && head->velocity().sqrMagnitude() > knockOffSpeedSquared) Drop();
}

void NerfGunWeaponScript::Drop() {
    dropped = true;
    isStuck = false;
    isStuckToBoss = false;
    GunRunStats::Count(GunRunStats::dartsDropped, "dartsDropped");
    transform().SetParent(nullptr, true);
    if (GetComponent<engine::Rigidbody>() == nullptr) gameObject().AddComponent<engine::Rigidbody>();
    if (auto* collider = GetComponent<engine::Collider>()) Destroy(collider);
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->AddForce({engine::Random::Range(-kDropPush, kDropPush), engine::Random::Range(-kDropPush, kDropPush), 0.0f});
    }
    // The timer set on sticking has to go, or a dart stuck for 9 seconds would vanish 1 second
    // after falling instead of 2.
    if (auto* timer = GetComponent<destroyThisTimed>()) Destroy(timer);
    gameObject().AddComponent<destroyThisTimed>()->destroyTime = kDroppedLifetime;
}

}  // namespace game
