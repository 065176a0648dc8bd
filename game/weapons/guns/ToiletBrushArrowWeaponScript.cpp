/*
 * Carries a brush from its first contact to its burst. Start notes the launch point, and
 * OnCollisionEnter uses it to shove the struck boss part along the flight, then picks an effect
 * and starts the countdown coroutine. That coroutine ends in Boom, which sweeps the blast sphere
 * and destroys the weapon. The hasCollided flag admits one contact, and the dirty flag, set from
 * outside through SetDirty, selects the splat and the effect.
 */
#include "game/weapons/guns/ToiletBrushArrowWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/GunRunStats.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float kHeadSplatRange = 0.15f;
constexpr float kBodySplatRange = 0.1f;
}  // namespace

void ToiletBrushArrowWeaponScript::Reflect(engine::TypeBuilder<ToiletBrushArrowWeaponScript>& type) {
    type.Field("explosionPrefabs", &ToiletBrushArrowWeaponScript::explosionPrefabs)
        .Field("severChances", &ToiletBrushArrowWeaponScript::severChances)
        .Field("brushSprite", &ToiletBrushArrowWeaponScript::brushSprite)
        .Field("dirtSplatPrefabs", &ToiletBrushArrowWeaponScript::dirtSplatPrefabs)
        .Field("dirtyHitEffectPrefab", &ToiletBrushArrowWeaponScript::dirtyHitEffectPrefab)
        .Field("countdownTime", &ToiletBrushArrowWeaponScript::countdownTime);
}

// The position is taken once here because OnCollisionEnter later subtracts it from the hit
// position to get the direction of flight.
void ToiletBrushArrowWeaponScript::Start() {
    ArrowWeaponScript::Start();
    startPosition = transform().position();
}

// Passing true swaps the sprite as well as setting the flag that OnCollisionEnter reads; false
// touches the flag alone.
void ToiletBrushArrowWeaponScript::SetDirty(bool value) {
    dirty = value;
    if (dirty && brushSprite) OrloTool::ChangeSprite(brushSprite.Get(), kDirtySprite);
}

void ToiletBrushArrowWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    if (hasCollided) return;
    hasCollided = true;
    hitPosition = transform().position();
    engine::Collider* own = GetComponent<engine::Collider>();
    // The centre is read while the collider still exists, since the effect below is placed there
    // after the collider has been given up. Without a collider the object's own position stands
    // in.
    const Vector3 centre = own != nullptr ? own->bounds().center : transform().position();
    if (own != nullptr) {
        own->enabled = false;
        Destroy(own);
    }
    GameObject* other = contact.gameObject.Get();
    if (other != nullptr && other->CompareTag(OrloConst::bossTag)) {
        SendBossDamage(contact);
        if (!bossHitSound.empty() && bossHitSound[0]) OrloTool::PlaySound(bossHitSound[0].shared());
        if (auto* hit = other->GetComponent<engine::Rigidbody>()) {
            // Normalising makes the shove independent of the distance flown: a start at (0, 0) and
            // a hit at (3, 4) give the direction (0.6, 0.8), multiplied by explosionForce. Depth
            // is dropped first so the push stays in the plane of play.
            Vector3 push = hitPosition - startPosition;
            push.z = 0.0f;
            hit->AddForce(push.normalized() * explosionForce);
        }
        if (BossScript* current = PlayScene::CurrentBoss(); current != nullptr && current->body) {
            // A coin toss picks the sense of the twist, which goes to the boss's body even when
            // another part was struck.
            const float spin = engine::Random::value() > 0.5f ? -explosionTorque : explosionTorque;
            if (auto* body = current->body->GetComponent<engine::Rigidbody>()) body->AddTorque({0.0f, 0.0f, spin});
        }
        if (dirty && !dirtSplatPrefabs.empty()) Splat(*other);
    } else if (other != nullptr && other->CompareTag(OrloConst::wallTag)) {
        if (!wallHitSound.empty() && wallHitSound[0]) OrloTool::PlaySound(wallHitSound[0].shared());
    }
    GameObject* effect = dirty ? dirtyHitEffectPrefab.Get() : GetExplosionPrefabOnBoss();
    if (effect != nullptr) PlayScene::InstantiateManaged(effect, centre, engine::Quaternion::identity);
    if (countdownTime > 0.0f) StartCoroutine(StartCountDown());
}

// Chooses head or body by name: a struck object whose name contains the head object's name counts
// as the head, and anything else gets its splat on the body. Each missing piece ends the method
// before an instance is made, so no stray splat is left at the off-screen position.
void ToiletBrushArrowWeaponScript::Splat(const GameObject& hit) {
    BossScript* current = PlayScene::CurrentBoss();
    if (current == nullptr) return;
    const int pick = engine::Random::Range(0, static_cast<int>(dirtSplatPrefabs.size()));
    GameObject* prefab = dirtSplatPrefabs[static_cast<std::size_t>(pick)].Get();
    if (prefab == nullptr) return;
    const bool onHead = current->head && hit.name().find(current->head->gameObject().name()) != std::string::npos;
    BodyPart* part = onHead ? current->head.Get() : current->body.Get();
    if (part == nullptr) return;
    GameObject* splat = engine::Object::Instantiate(prefab, OrloConst::offScreenPosition, engine::Quaternion::identity);
    if (splat == nullptr) return;
    GunRunStats::Count(GunRunStats::dirtyBrushes, "dirtyBrushes");
    const float r = onHead ? kHeadSplatRange : kBodySplatRange;
    // Parenting without keeping the world position lets the local offset below place the splat
    // relative to the part. On the head it lands within 0.15 of the part's origin on each axis, on
    // the body within 0.1.
    splat->transform().SetParent(&part->transform(), false);
    splat->transform().SetLocalPosition({engine::Random::Range(-r, r), engine::Random::Range(-r, r), -0.01f});
    splat->transform().Rotate(0.0f, 0.0f, engine::Random::Range(0.0f, 360.0f));
}

engine::Coroutine ToiletBrushArrowWeaponScript::StartCountDown() {
    co_await engine::WaitForSeconds(countdownTime);
    Boom();
}

// Needs a weapon level of 0 or 1, because it indexes two arrays of two entries. Without a blast
// prefab for that level there is no sound, damage or push, but the weapon is still destroyed.
void ToiletBrushArrowWeaponScript::Boom() {
    if (isDestroyed) return;
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    Vector3 p = transform().position();
    if (inFrontOfBoss) p.z = kFrontDepth;
    if (GameObject* blast = explosionPrefabs[level].Get()) {
        engine::Object::Instantiate(blast, p, engine::Quaternion::identity);
        PlayClipSet(explosionSound, transform().position());
        // The whole sweep, head damage and severing included, depends on a force above 1, so a
        // lower setting leaves just the picture and the sound.
        if (explosionForce > 1.0f) {
            BossScript* current = PlayScene::CurrentBoss();
            for (const auto& collider : engine::Physics::OverlapSphere(p, explosionRadius)) {
                if (!collider) continue;
                GameObject& hit = collider->gameObject();
                if (BodyPart* part = hit.GetComponent<BodyPart>(); part != nullptr && hit.CompareTag(OrloConst::bossTag)) {
                    if (part->bodyPartType == BodyPartType::Head) {
                        // The head takes damage and is not severed here; another part is severed
                        // when the draw falls below the level's chance, so 0.25 means about one
                        // time in four.
                        SendBossDamage(part);
                    } else if (GameModel::IsRatedR() && current != nullptr &&
                               engine::Random::value() < severChances[level]) {
                        current->SeverBossLimb(&hit);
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
