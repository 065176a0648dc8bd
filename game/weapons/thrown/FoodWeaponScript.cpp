/*
 * Handles what thrown food does when it hits something hard or is set off by a blast.
 * OnCollisionEnter drops soft contacts, sends boss hits to HitBoss and leaves remains on other
 * things, then uses up, disarms or keeps the object. DetonationExplosion is the other way in,
 * subscribed in Start: it splats the boss parts in range without sending damage and destroys the
 * object. Both paths make splats on the boss through ShowFruitRemains, which hands each new one to
 * DressRemains for a subclass to finish.
 */
#include "game/weapons/thrown/FoodWeaponScript.h"

#include "game/toolkit/CameraScript.h"

#include "game/play/DetonatableObjectScript.h"

#include "game/boss/BodyPart.h"

#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloConst.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
// The scales are only handed on to DressRemains. A spread is the farthest a splat may land from
// the part's centre on each axis: with 0.1, a face at x = 2 gets splats from 1.9 to 2.1.
constexpr float kFaceScale = 1.0f;
constexpr float kFaceSpread = 0.1f;
constexpr float kPartScale = 0.5f;
constexpr float kPartSpread = 0.05f;
constexpr float kScreenSplatSpread = 0.4f;
constexpr float kScreenSplatScaleSpread = 0.3f;
constexpr auto kStartledFace = static_cast<BossExpression>(4);
constexpr auto kStartledSound = static_cast<BossSound>(12);
}  // namespace

void FoodWeaponScript::Reflect(engine::TypeBuilder<FoodWeaponScript>& type) {
    type.Field("faceRemainsPrefabs", &FoodWeaponScript::faceRemainsPrefabs)
        .Field("partRemainsPrefabs", &FoodWeaponScript::partRemainsPrefabs)
        .Field("objectRemainsPrefabs", &FoodWeaponScript::objectRemainsPrefabs)
        .Field("destroyOnHit", &FoodWeaponScript::destroyOnHit)
        .Field("minImpactSqrSpeed", &FoodWeaponScript::minImpactSqrSpeed)
        .Field("keepArmedAfterHit", &FoodWeaponScript::keepArmedAfterHit)
        .Field("detonationPartScale", &FoodWeaponScript::detonationPartScale)
        .Field("screenSplatChance", &FoodWeaponScript::screenSplatChance);
}

// A subclass that overrides Start must call this one, or a blast would leave no splats and
// dragging would not be held back.
void FoodWeaponScript::Start() {
    WeaponScript::Start();
    // Food that a blast can set off (the egg, the chocolate) splats when it goes.
    if (auto* detonatable = GetComponent<DetonatableObjectScript>()) {
        detonatable->detonateEvent.Subscribe(this, &FoodWeaponScript::DetonationExplosion);
    }
    if (auto* draggable = GetComponent<DraggableObject>()) {
        // Dragging is off for the first kDragDelay seconds. The coroutine holds a Ref and checks
        // it after the wait, since the component may be gone by then.
        draggable->SetEnabled(false);
        StartCoroutine(WaitAndEnableDragging(kDragDelay, draggable));
    }
}

engine::Coroutine FoodWeaponScript::WaitAndEnableDragging(float delay, engine::Ref<DraggableObject> draggable) {
    co_await engine::WaitForSeconds(delay);
    if (draggable) draggable->SetEnabled(true);
}

void FoodWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    // The threshold is a squared speed: with 20, a contact at speed 4 (16) is ignored and one at 5
    // (25) counts. An ignored contact neither uses up nor disarms the object.
    if (contact.relativeVelocity.sqrMagnitude() < minImpactSqrSpeed) return;
    GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    if (other->CompareTag(OrloConst::bossTag)) {
        HitBoss(contact, *other);
    } else {
        PlayClipSet(wallHitSound, transform().position(), soundVolume);
        ShowImpactEffect();
        if (!objectRemainsPrefabs.empty()) {
            // The integer draw leaves out its upper end, so the index fits the list; an empty list
            // has no valid index and is ruled out above.
            const int index = engine::Random::Range(0, static_cast<int>(objectRemainsPrefabs.size()));
            CreateRemains(other, transform().position(), objectRemainsPrefabs[static_cast<std::size_t>(index)].Get());
        }
    }
    if (destroyOnHit) {
        DestroyWeapon();
    } else if (!keepArmedAfterHit) {
        // Disarming works by raising the threshold, so later contacts end at the first check of
        // OnCollisionEnter. keepArmedAfterHit matters only when destroyOnHit is off.
        minImpactSqrSpeed = kDisarmedSqrSpeed;
    }
}

void FoodWeaponScript::HitBoss(const engine::Collision& contact, GameObject& part) {
    // With kStartledChance at 0.1, a draw up to 0.9 is an ordinary hit. About one hit in ten sends
    // its damage with the extra false and shows the startled face instead.
    if (engine::Random::value() <= 1.0f - kStartledChance) {
        SendBossDamage(contact);
    } else {
        SendBossDamage(contact, false);
        BossScript* boss = PlayScene::CurrentBoss();
        if (boss != nullptr && !boss->IsBossDead()) boss->SetBossExpressionWithSound(kStartledFace, kStartledSound);
    }
    PlayClipSet(bossHitSound, transform().position(), soundVolume);
    ShowImpactEffect();
    const PlayScene* scene = PlayScene::instance.Get();
    const engine::Transform* head = scene != nullptr ? scene->GetBossHeadTransform() : nullptr;
    // The face is recognised by comparing object names, so no other part may share the head's
    // name. Without a scene or a head the hit counts as one on an ordinary part.
    const bool onFace = head != nullptr && head->gameObject().name() == part.name();
    if (onFace) {
        ShowFruitRemains(faceRemainsPrefabs, part.transform().position(), &part, kFaceScale, kFaceSpread);
    } else {
        ShowFruitRemains(partRemainsPrefabs, part.transform().position(), &part, kPartScale, kPartSpread);
    }
}

void FoodWeaponScript::ShowImpactEffect() {
    // The list needs an entry for each weapon level; an entry may be empty, and then no effect is
    // shown.
    GameObject* effect = explosionPrefabsOnBoss[static_cast<std::size_t>(weaponLevelInInt())].Get();
    if (effect == nullptr) return;
    DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, transform().position());
}

void FoodWeaponScript::ShowFruitRemains(const Prefabs& prefabs, const Vector3& point, GameObject* parent,
                                        float scale, float spread) {
    if (prefabs.empty()) return;
    const float x = engine::Random::Range(point.x - spread, point.x + spread);
    const float y = engine::Random::Range(point.y - spread, point.y + spread);
    const int count = static_cast<int>(prefabs.size());
    // Scales a draw to an index and caps it, because the draw may be exactly 1: with 3 prefabs,
    // 0.5 gives 1, while 1.0 would give 3 and is cut to 2.
    const int index = std::min(static_cast<int>(static_cast<float>(count) * engine::Random::value()), count - 1);
    GameObject* prefab = prefabs[static_cast<std::size_t>(index)].Get();
    const float roll = engine::Random::value() * 360.0f;
    if (prefab == nullptr) return;
    GameObject* made = Instantiate(prefab, {x, y, kRemainsDepth}, engine::Quaternion::identity);
    if (made == nullptr) return;
    made->transform().Rotate(0.0f, 0.0f, roll);
    if (parent != nullptr) made->transform().SetParent(&parent->transform(), true);
    // The pointer is to this call's own parameter, so an override of DressRemains must not keep
    // it.
    DressRemains(*made, &scale);
}

void FoodWeaponScript::DetonationExplosion() {
    const Vector3 here = transform().position();
    for (const auto& collider : engine::Physics::OverlapSphere(here, explosionRadius)) {
        // The loop goes over colliders, not parts: a part with two colliders in range gets two
        // splats. Colliders already on their way out are passed over.
        if (!collider || collider->IsMarkedForDestroy()) continue;
        GameObject& object = collider->gameObject();
        const BodyPart* part = object.GetComponent<BodyPart>();
        if (part == nullptr) continue;
        // Here the head is known by its part type, unlike in HitBoss, which compares names.
        if (part->bodyPartType == BodyPartType::Head) {
            ShowFruitRemains(faceRemainsPrefabs, object.transform().position(), &object, kFaceScale, kFaceSpread);
        } else {
            ShowFruitRemains(partRemainsPrefabs, object.transform().position(), &object, detonationPartScale, kPartSpread);
        }
    }
    // With the default 0.3, about three detonations in ten also hit the screen. The list is
    // checked before an index is drawn from it.
    if (engine::Random::value() <= screenSplatChance && !objectRemainsPrefabs.empty()) {
        const int count = static_cast<int>(objectRemainsPrefabs.size());
        const GameObject* splat = objectRemainsPrefabs[static_cast<std::size_t>(engine::Random::Range(0, count))].Get();
        const PlayScene* scene = PlayScene::instance.Get();
        CameraScript* camera = scene != nullptr ? scene->cameraScript.Get() : nullptr;
        if (splat != nullptr && camera != nullptr) {
            // The copy on the screen is dressed, never the prefab that every splat shares.
            if (GameObject* copy = camera->AddRemainsToCamera(splat, here, kScreenSplatSpread, engine::Quaternion::identity,
                                                              360.0f, {2.0f, 2.0f, 2.0f}, kScreenSplatScaleSpread)) {
                // The null scale tells an override that this splat is on the screen and not on a
                // part.
                DressRemains(*copy, nullptr);
            }
        }
    }
    Destroy(&gameObject());
}

}  // namespace game
