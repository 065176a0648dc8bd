/*
 * Sticks the bolt to the first thing it hits and blows it up fuseTime later. OnCollisionEnter
 * latches isStuck, strips the physics parts, starts the fuse, then pushes the boss and attaches
 * the bolt; StartCountDown waits and calls Boom, which hasExploded limits to one run. The position
 * saved in Start and the one saved at the hit give the direction of the push.
 */
#include "game/weapons/guns/CrossbowArrowWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void CrossbowArrowWeaponScript::Start() {
    ArrowWeaponScript::Start();
    startPosition = transform().position();
    // The bolt's picture points the other way round from its flight.
    launchRotation = launchRotation * engine::Quaternion::Euler(0.0f, 0.0f, 180.0f);
}

void CrossbowArrowWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    if (isStuck) return;
    isStuck = true;
    GameObject* other = contact.gameObject.Get();
    hitPosition = transform().position();
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        // Kinematic first, destroyed second, so forces no longer move the bolt even while the body
        // still exists.
        body->isKinematic = true;
        Destroy(body);
    }
    if (auto* collider = GetComponent<engine::Collider>()) {
        collider->enabled = false;
        Destroy(collider);
    }
    // The fuse starts before the null check, so a bolt whose target is already gone still
    // explodes.
    StartCoroutine(StartCountDown());
    if (other == nullptr) return;
    if (other->CompareTag(OrloConst::bossTag)) {
        SendBossDamage(contact);
        if (!bossHitSound.empty() && bossHitSound[0]) OrloTool::PlaySound(bossHitSound[0].shared());
        if (auto* hit = other->GetComponent<engine::Rigidbody>()) {
            // Only the direction of flight counts, not its length: from (0, 0) to (3, 4) the push
            // is (0.6, 0.8) times explosionForce.
            Vector3 push = hitPosition - startPosition;
            push.z = 0.0f;
            hit->AddForce(push.normalized() * explosionForce);
        }
        if (BossScript* current = PlayScene::CurrentBoss(); current != nullptr && current->body) {
            // A coin toss picks the sense of the spin, which goes to the boss's main body and not
            // to the part that was hit.
            const float spin = engine::Random::value() > 0.5f ? -explosionTorque : explosionTorque;
            if (auto* body = current->body->GetComponent<engine::Rigidbody>()) body->AddTorque({0.0f, 0.0f, spin});
        }
    } else if (other->CompareTag(OrloConst::wallTag)) {
        if (!wallHitSound.empty() && wallHitSound[0]) OrloTool::PlaySound(wallHitSound[0].shared());
    }
    transform().SetParent(&other->transform(), true);
    // The depth is local to the struck object, so it can only be set once the parent is in place.
    Vector3 local = transform().localPosition();
    local.z = inFrontOfBoss ? -kStuckDepth : kStuckDepth;
    transform().SetLocalPosition(local);
    transform().SetRotation(launchRotation);
}

engine::Coroutine CrossbowArrowWeaponScript::StartCountDown() {
    co_await engine::WaitForSeconds(fuseTime);
    Boom();
}

void CrossbowArrowWeaponScript::Boom() {
    if (hasExploded) return;
    hasExploded = true;
    // The level indexes two-entry arrays and must be 0 or 1.
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    const Vector3 p = transform().position();
    Vector3 e = p;
    if (explosionInFront) e.z = kFrontDepth;
    // Sound, severing, damage and push all hang on this level's effect prefab; without one the
    // bolt is just destroyed.
    if (GameObject* boom = boomEffectPrefabs[level].Get()) {
        engine::Object::Instantiate(boom, e, engine::Quaternion::identity);
        PlayClipSet(explosionSound, p);
        // This gate covers the whole sweep, so a force of 1 or less also means no severing and no
        // head damage.
        if (explosionForce > 1.0f) {
            BossScript* current = PlayScene::CurrentBoss();
            for (const auto& collider : engine::Physics::OverlapSphere(p, explosionRadius)) {
                if (!collider) continue;
                GameObject& hit = collider->gameObject();
                if (BodyPart* part = hit.GetComponent<BodyPart>()) {
                    if (part->bodyPartType != BodyPartType::Head) {
                        // With a chance of 0.25 about one roll in four severs; a chance of 0 never
                        // does.
                        if (GameModel::IsRatedR() && engine::Random::value() < severChance[level] && current != nullptr) {
                            current->SeverBossLimb(&hit);
                        }
                    } else {
                        SendBossDamage(part);
                    }
                }
                if (auto* body = hit.GetComponent<engine::Rigidbody>()) {
                    body->AddExplosionForce(explosionForce, p, explosionRadius, explosionUpwardsModifier);
                }
            }
        }
    }
    DestroyWeapon();
}

}  // namespace game
