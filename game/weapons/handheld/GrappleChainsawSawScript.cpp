/*
 * Trigger handlers cut the boss while the chainsaw keeps isActive set, and pass the basic hit on
 * to PassThroughWeaponScript. Entering a part also counts towards blood on the chainsaw's blade,
 * while staying in it adds explosions, gore chunks and a chance to sever. Both handlers apply the
 * same gate first: blades running, no hit cool-down, and a boss part on the other side. The
 * chainsaw found in Start owns the blade's hit count and blood.
 */
#include "game/weapons/handheld/GrappleChainsawSawScript.h"

#include <string>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/handheld/BladeBlood.h"
#include "game/weapons/handheld/GrappleChainsawWeaponScript.h"

namespace game {

namespace {
// Searched for inside the part's name, so a longer name that contains it counts as the head too.
constexpr std::string_view kSawHeadName = "Head";
}  // namespace

void GrappleChainsawSawScript::Reflect(engine::TypeBuilder<GrappleChainsawSawScript>& type) {
    type.Field("chainsawObject", &GrappleChainsawSawScript::chainsawObject)
        .Field("stayEffectPrefab", &GrappleChainsawSawScript::stayEffectPrefab)
        .Field("goreChunkPrefabs", &GrappleChainsawSawScript::goreChunkPrefabs)
        .Field("knockedOutGorePrefab", &GrappleChainsawSawScript::knockedOutGorePrefab)
        .Field("goreChancePercent", &GrappleChainsawSawScript::goreChancePercent);
}

void GrappleChainsawSawScript::Start() {
    WeaponScript::Start();
    damageOnStay = true;
    chainsaw = chainsawObject ? chainsawObject->GetComponent<GrappleChainsawWeaponScript>() : nullptr;
    canSever = GameModel::IsRatedR();
}

bool GrappleChainsawSawScript::RollGore() const {
    // The cast drops the fraction, so a chance of 5 accepts rolls 0 to 4: a value of 0.043 becomes
    // 4 and passes, 0.062 becomes 6 and fails.
    return static_cast<int>(engine::Random::value() * 100.0f) < goreChancePercent;
}

void GrappleChainsawSawScript::Spawn(engine::GameObject* prefab, const engine::Vector3& at) const {
    if (prefab != nullptr) PlayScene::InstantiateManaged(prefab, at, engine::Quaternion::identity);
}

void GrappleChainsawSawScript::KnockedOutGore(const engine::Vector3& at) const {
    const BossScript* boss = PlayScene::CurrentBoss();
    if (boss != nullptr && boss->IsBossDead() && RollGore()) Spawn(knockedOutGorePrefab.Get(), at);
}

void GrappleChainsawSawScript::OnTriggerEnter(engine::Collider& other) {
    if (!isActive || isHitCoolingDown || !other.gameObject().CompareTag(OrloConst::bossTag)) return;
    const engine::Vector3 at = other.transform().position();
    PassThroughWeaponScript::OnTriggerEnter(other);
    // The count lives on the chainsaw, not on the saw, because the blade that shows the blood is
    // the chainsaw's.
    if (chainsaw && BladeBlood::CountHit(chainsaw->hitCount, 3)) chainsaw->AddBlood();
    KnockedOutGore(at);
}

void GrappleChainsawSawScript::OnTriggerStay(engine::Collider& other) {
    if (!isActive || isHitCoolingDown || !other.gameObject().CompareTag(OrloConst::bossTag)) return;
    // The part is kept as a Ref and tested again before severing, since the damage dealt by the
    // base handler may remove it. Its position is copied beforehand for the same reason.
    const engine::Ref<engine::GameObject> part = &other.gameObject();
    const engine::Vector3 at = other.transform().position();
    PassThroughWeaponScript::OnTriggerStay(other);
    DoExplosion(stayEffectPrefab.Get(), explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, at);
    if (RollGore() && !goreChunkPrefabs.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(goreChunkPrefabs.size()));
        Spawn(goreChunkPrefabs[static_cast<std::size_t>(pick)].Get(), at);
    }
    BossScript* boss = PlayScene::CurrentBoss();
    // The random draw comes last, so it is made only when severing is possible at all. The chance
    // applies to each stay call that passes the gate, not to the whole time in the part, so a long
    // cut gets many tries.
    if (canSever && part && boss != nullptr && engine::Random::value() < kSeverChance) {
        // A standing boss never loses its head to the saw.
        if (boss->IsBossDead() || part->name().find(kSawHeadName) == std::string::npos) boss->SeverBossLimb(part.Get(), true);
    }
    KnockedOutGore(at);
}

}  // namespace game
