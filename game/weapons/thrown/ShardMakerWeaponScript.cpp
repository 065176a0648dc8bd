/*
 * Prepares hidden shards at the start so that breaking only has to switch them on.
 * OnCollisionEnter measures the impact and calls Shatter when it is hard enough; Shatter runs
 * DoExplosion, which plays the effect and sound, pushes nearby bodies and releases the shards, and
 * then destroys the weapon. The flag isExploded ties these steps together: it stops a second break
 * and tells DestroyWeapon whether the shards are still its own to remove.
 */
#include "game/weapons/thrown/ShardMakerWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/thrown/ShardsWeaponScript.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
/// Breakables push their surroundings only when their prefab sets a real blast force.
constexpr float kMinPushForce = 1.0f;
constexpr float kShardSpread = 0.6f;
constexpr float kShardBlastForce = 100.0f;
constexpr float kShardBlastRadius = 2.5f;
}  // namespace

void ShardMakerWeaponScript::Reflect(engine::TypeBuilder<ShardMakerWeaponScript>& type) {
    type.Field("breakEffectPrefabs", &ShardMakerWeaponScript::breakEffectPrefabs)
        .Field("shardCount", &ShardMakerWeaponScript::shardCount)
        .Field("shardTint", &ShardMakerWeaponScript::shardTint)
        .Field("breakThreshold", &ShardMakerWeaponScript::breakThreshold);
}

// Ids without a prefix of their own fall back to kShardPrefix. LightBulbs with n = 2 gives
// kBulbShardPrefix followed by "2".
std::string ShardMakerWeaponScript::ShardPrefabName(WeaponID id, int n) {
    std::string_view prefix = kShardPrefix;
    if (id == WeaponID::LiquorBottles) prefix = kGlassShardPrefix;
    if (id == WeaponID::LightBulbs) prefix = kBulbShardPrefix;
    if (id == WeaponID::PopBottles) prefix = kPopShardPrefix;
    if (id == WeaponID::Teapot) prefix = kTeapotShardPrefix;
    if (id == WeaponID::Molotov) prefix = kMolotovShardPrefix;
    return std::string(prefix) + std::to_string(n);
}

void ShardMakerWeaponScript::Start() {
    WeaponScript::Start();
    MakeShards();
}

void ShardMakerWeaponScript::MakeShards() {
    // A negative count is treated as zero. Entries start empty, and one whose prefab fails to load
    // stays empty, so code that walks the list has to check for null.
    shards.assign(static_cast<std::size_t>(std::max(shardCount, 0)), {});
    const StageScript* stage = PlayScene::instance ? PlayScene::instance->GetCurrentStage() : nullptr;
    for (auto& entry : shards) {
        // Adds 1 because the upper bound is exclusive; variants run from 1 to kShardVariants.
        GameObject* prefab = engine::Resources::LoadPrefab(ShardPrefabName(weaponID, engine::Random::Range(1, kShardVariants + 1)));
        if (prefab == nullptr) continue;
        GameObject* shard = Instantiate(prefab, kHiddenPosition, engine::Quaternion::identity);
        // Hung under the stage and not under the breakable, so that released shards can outlive
        // it.
        if (stage != nullptr) shard->transform().SetParent(&stage->transform(), true);
        shard->SetActive(false);
        shard->transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, engine::Random::Range(-180.0f, 180.0f)));
        if (auto* script = shard->GetComponent<ShardsWeaponScript>()) {
            script->setColor(shardTint);
            // Shards are shared by the breakables: each hits (and is reported) as its breaker.
            script->weaponID = weaponID;
            script->SetWeaponLevelInInt(weaponLevelInInt());
        }
        entry = shard;
    }
}

void ShardMakerWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    GameObject* other = contact.gameObject.Get();
    if (!isExploded) {
        // Squared speed, so breakThreshold is a squared value too. With a threshold of 9, a boss
        // contact hurts from 3 upwards and the object breaks from 9, at a speed of 3.
        const float s = contact.relativeVelocity.sqrMagnitude();
        const bool hurts = other != nullptr && other->CompareTag(OrloConst::bossTag) && s >= breakThreshold / 3.0f;
        // Sent before Shatter, while the weapon has not yet been destroyed.
        if (hurts) SendBossDamage(contact);
        if (s >= breakThreshold) {
            Shatter();
        } else if (hurts) {
            // Too soft to break it, hard enough to hurt: the knock is heard as on a wall.
            PlayClipSetNoDraw(wallHitSound, transform().position(), soundVolume);
        }
    }
    // Outside the isExploded test, so a wall contact is heard even when that same contact broke
    // the object.
    if (other != nullptr && other->CompareTag(OrloConst::wallTag)) PlayClipSet(wallHitSound, transform().position(), soundVolume);
}

void ShardMakerWeaponScript::Shatter() {
    // Has to be set before DestroyWeapon runs, which would otherwise destroy the shards that have
    // just been released.
    isExploded = true;
    const Vector3 where = transform().position();
    PlayClipSet(bossHitSound, where, soundVolume);
    // Indexed by weapon level, so the prefab list needs an entry for each level in use.
    DoExplosion(breakEffectPrefabs[static_cast<std::size_t>(weaponLevelInInt())].Get(), explosionForce, explosionTorque,
                explosionRadius, explosionUpwardsModifier, where);
    DestroyWeapon();
}

void ShardMakerWeaponScript::DoExplosion(GameObject* effect, float force, float /*torque*/, float radius,
                                         float upwardsModifier, const Vector3& point) {
    // Only the drawn effect may be moved to the front; the push and the shards still work from the
    // original point.
    const Vector3 effectPoint{point.x, point.y, explosionInFront ? kEffectDepth : point.z};
    if (effect != nullptr) Instantiate(effect, effectPoint, engine::Quaternion::identity);
    PlayClipSet(explosionSound, point);
    if (explosionForce > kMinPushForce) PushAround(force, radius, upwardsModifier, point);
    if (ReleasesShards()) ReleaseShards(point);
}

// With IsNoBlood set, breaking keeps its effect, sound and push but lets no shards out.
bool ShardMakerWeaponScript::ReleasesShards() const { return !GameModel::IsNoBlood(); }

// Colliders without a rigidbody, such as fixed scenery, are left alone.
void ShardMakerWeaponScript::PushAround(float force, float radius, float upwardsModifier, const Vector3& point) const {
    for (const auto& collider : engine::Physics::OverlapSphere(point, radius)) {
        if (!collider) continue;
        if (auto* body = collider->gameObject().GetComponent<engine::Rigidbody>()) {
            body->AddExplosionForce(force, point, radius, upwardsModifier);
        }
    }
}

void ShardMakerWeaponScript::ReleaseShards(const Vector3& point) {
    for (const auto& entry : shards) {
        GameObject* shard = entry.Get();
        if (shard == nullptr || shard->IsMarkedForDestroy()) continue;
        auto* script = shard->GetComponent<ShardsWeaponScript>();
        // Counted on release and not on creation, so shards that never appear don't add to the
        // count.
        if (script != nullptr) script->AddToShardCount();
        shard->SetActive(true);
        const float r1 = engine::Random::value();
        const float r2 = engine::Random::value();
        // Places the shard up to 0.3 to either side and 0 to 0.6 above the point, so the blast
        // centred there drives it upwards and outwards.
        shard->transform().SetPosition(
            {point.x + (r1 - 0.5f) * kShardSpread, point.y + r2 * kShardSpread, kFrontDepth});
        const float r3 = engine::Random::value();
        if (auto* body = shard->GetComponent<engine::Rigidbody>()) {
            // The random factor lies between 0.5 and 1, giving forces from 50 to 100 so that the
            // shards don't all fly alike.
            body->AddExplosionForce(kShardBlastForce * (0.5f + 0.5f * r3), point, kShardBlastRadius);
        }
    }
}

// Serves both endings: after Shatter the shards are left to fly, while an unbroken object takes
// them along.
void ShardMakerWeaponScript::DestroyWeapon() {
    if (!isExploded) {
        // Still whole: its hidden shards were never counted and go with it.
        for (const auto& entry : shards) {
            if (GameObject* shard = entry.Get()) Destroy(shard);
        }
    }
    WeaponScript::DestroyWeapon();
}

}  // namespace game
