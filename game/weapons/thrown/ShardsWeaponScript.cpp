/*
 * A chance at start or a bounce off a wall arms the shard, and an armed contact with a boss-tagged
 * object goes to StabBoss. That disarms it, fixes it to the part and starts one delayed check,
 * which destroys the shard if the part is no longer beneath it. The tally is one static number
 * shared by the shards: AddToShardCount raises it and OnDestroy lowers it, with isCounted_ keeping
 * the two in balance.
 */
#include "game/weapons/thrown/ShardsWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/thrown/StuckObject.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void ShardsWeaponScript::Reflect(engine::TypeBuilder<ShardsWeaponScript>& type) {
    type.Field("bloodPrefab", &ShardsWeaponScript::bloodPrefab)
        .Field("shardNumber", &ShardsWeaponScript::shardNumber)
        .Field("isArmed", &ShardsWeaponScript::isArmed)
        .Field("stuckLifetime", &ShardsWeaponScript::stuckLifetime)
        .Coroutine("DestroyIfTooFarFromBoss", &ShardsWeaponScript::DestroyIfTooFarFromBoss);
}

std::string ShardsWeaponScript::StabbedSpriteName(WeaponID id, int number) {
    std::string_view prefix = kStabbedSpritePrefix;
    // An id matches at most one of these tests, so their order does not matter, and any other
    // weapon keeps the default prefix. Teapot with number 2 gives "TeapotShardStabbed2".
    if (id == WeaponID::LightBulbs) prefix = kBulbStabbedSpritePrefix;
    if (id == WeaponID::PopBottles) prefix = kPopStabbedSpritePrefix;
    if (id == WeaponID::Teapot) prefix = kTeapotStabbedSpritePrefix;
    if (id == WeaponID::Molotov || id == WeaponID::LiquorBottles) prefix = kBottleStabbedSpritePrefix;
    return std::string(prefix) + std::to_string(number);
}

void ShardsWeaponScript::Start() {
    WeaponScript::Start();
    // This overwrites whatever the reflected isArmed field held; about one shard in five starts
    // armed.
    isArmed = engine::Random::value() < kArmedChance;
}

void ShardsWeaponScript::setColor(const engine::Color& colour) {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetColor(colour);
}

void ShardsWeaponScript::AddToShardCount() {
    if (isCounted_) return;
    isCounted_ = true;
    ++liveShardCount_;
    // The test is "at least", so each release from the fortieth on asks again while the tally
    // stays that high, not just the one that reaches it.
    if (liveShardCount_ >= kLiveShardsForObjective) {
        if (GameModel* model = GameModel::instance.Get()) {
            model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kObjectiveLiveShards));
        }
    }
}

void ShardsWeaponScript::OnDestroy() {
    // A shard that was never released was never counted, so it must leave the tally alone.
    // Clearing the flag first keeps a repeated call from subtracting twice.
    if (isCounted_) {
        isCounted_ = false;
        --liveShardCount_;
    }
    WeaponScript::OnDestroy();
}

void ShardsWeaponScript::DestroyWeapon() { WeaponScript::DestroyWeapon(); }

void ShardsWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    WeaponScript::OnCollisionEnter(contact);
    GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    if (isArmed && other->CompareTag(OrloConst::bossTag)) {
        StabBoss(contact);
        return;
    }
    // Arming comes after the stab test, so it only affects later contacts.
    if (other->CompareTag(OrloConst::wallTag)) isArmed = true;  // a bounce off a wall arms it
}

void ShardsWeaponScript::StabBoss(const engine::Collision& contact) {
    GameObject* part = contact.gameObject.Get();
    if (part == nullptr || contact.contacts.empty()) return;
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetSprite(StabbedSpriteName(weaponID, shardNumber));
    // This has to precede the StartCoroutine calls below, or it would stop the blood and distance
    // checks of this very stab.
    StopAllCoroutines();
    ResetDestroyTimer(stuckLifetime);
    if (GameModel::IsRatedR() && bloodPrefab && engine::Random::value() > 0.5f) {
        GameObject* blood = Instantiate(bloodPrefab.Get(), transform().position(), engine::Quaternion::identity);
        blood->transform().SetParent(&transform(), true);
        StartCoroutine(DestroyBlood(blood));
    }
    SendBossDamage(contact);
    // The wall it bounced off took its one hit sound: the stab is heard on its own.
    PlayClipSetNoDraw(bossHitSound, transform().position(), soundVolume);
    // Once disarmed, the shard cannot stab again until another wall contact arms it.
    isArmed = false;
    StuckObject::Stick(*this, *part, contact.contacts.front(), kFrontDepth);
    stuckTo = part;
    StartCoroutine(DestroyIfTooFarFromBoss());
}

engine::Coroutine ShardsWeaponScript::DestroyIfTooFarFromBoss() {
    co_await engine::WaitForSeconds(kStuckCheckDelay);
    for (const auto& collider : engine::Physics::OverlapSphere(transform().position(), kStuckCheckRadius)) {
        // The match is on the very object that was stabbed, so another boss part in range does not
        // save the shard. If the stabbed part is gone, nothing can match and the shard is
        // destroyed.
        if (collider && stuckTo && &collider->gameObject() == stuckTo.Get()) co_return;
    }
    DestroyWeapon();
}

engine::Coroutine ShardsWeaponScript::DestroyBlood(engine::Ref<GameObject> blood) {
    co_await engine::WaitForSeconds(engine::Random::value() * 3.0f);
    // The blood may have been destroyed during the wait of up to 3 s, so the reference is tested
    // again before use.
    if (!blood) co_return;
    if (auto* particles = blood->GetComponent<engine::ParticleSystem>()) particles->loop = false;
}

}  // namespace game
