/*
 * Runs a breakable bulb whose object name picks its behaviour. Start prepares that behaviour in
 * advance: it rolls whether a glowing bulb is lit, or creates the two-piece look's halves inactive
 * and out of view. OnCollisionEnter compares the squared contact speed with the break threshold,
 * then shocks the boss through Zap or brings the halves to the break, and ends the weapon. The
 * halves list holds just the pieces not yet shown, which is how OnDestroy knows which ones to
 * remove.
 */
#include "game/weapons/thrown/LightBulbsWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void LightBulbsWeaponScript::Reflect(engine::TypeBuilder<LightBulbsWeaponScript>& type) {
    type.Field("halfPrefab", &LightBulbsWeaponScript::halfPrefab)
        .Field("glowPrefab", &LightBulbsWeaponScript::glowPrefab)
        .Field("zapSound", &LightBulbsWeaponScript::zapSound)
        .Field("halfCount", &LightBulbsWeaponScript::halfCount);
}

// Matches the start of the name, so text added after the prefix does not change the look. The
// answer depends on objectName, which Start fills in.
bool LightBulbsWeaponScript::IsGlowingLook() const { return objectName.starts_with(kGlowingName); }
bool LightBulbsWeaponScript::IsSplitLook() const { return objectName.starts_with(kSplitName); }

void LightBulbsWeaponScript::Start() {
    ShardMakerWeaponScript::Start();
    objectName = gameObject().name();
    // A negative halfCount gives an empty list. Slots whose half cannot be made stay null, and
    // ShowHalves skips them.
    halves.assign(static_cast<std::size_t>(std::max(halfCount, 0)), {});
    const Vector3 here = transform().position();
    if (IsGlowingLook()) {
        // With kLitChance at 0.35 the roll must exceed 0.65; a roll of 0.8 lights the bulb, 0.5
        // leaves it dark.
        if (engine::Random::value() > 1.0f - kLitChance && glowPrefab) {
            // A glow refused by the effect limit leaves the bulb dark.
            if (GameObject* glow = PlayScene::InstantiateManaged(glowPrefab.Get(), here, engine::Quaternion::identity)) {
                isLit = true;
                glow->transform().SetPosition(here - Vector3{0.0f, 0.05f, 0.0f});
                glow->transform().SetParent(&transform(), true);
            }
        }
    } else if (IsSplitLook()) {
        const StageScript* stage = PlayScene::instance ? PlayScene::instance->GetCurrentStage() : nullptr;
        for (std::size_t i = 0; i < halves.size(); ++i) {
            if (!halfPrefab) continue;
            GameObject* half = PlayScene::InstantiateManaged(halfPrefab.Get(), kHiddenPosition, engine::Quaternion::identity);
            if (half == nullptr) continue;
            half->SetActive(false);
            // Halves go with their stage, as shards do.
            if (stage != nullptr) half->transform().SetParent(&stage->transform(), true);
            // Mirrors the pieces: half 0 is turned by 90 degrees and half 1 by -90.
            half->transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, (1.0f - 2.0f * static_cast<float>(i)) * 90.0f));
            halves[i] = half;
        }
    }
}

void LightBulbsWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    // Read before the base handler runs, so that a break the base records during this same contact
    // still gets its shock or halves.
    const bool wasBroken = isExploded;
    ShardMakerWeaponScript::OnCollisionEnter(contact);
    // A second contact in the frame of the break neither shocks nor splits again.
    if (wasBroken || contact.relativeVelocity.sqrMagnitude() < breakThreshold) return;
    if (IsGlowingLook() && isLit) {
        Zap();
        DestroyWeapon();
        return;
    }
    // The halves must leave the list before the weapon goes, or OnDestroy would take them along. A
    // glowing bulb that is not lit also ends here, without a shock.
    if (IsSplitLook()) ShowHalves();
    DestroyWeapon();
}

void LightBulbsWeaponScript::Zap() {
    const Vector3 here = transform().position();
    const auto& effects = explosionPrefabsOnBoss;
    if (effects[0]) PlayScene::InstantiateManaged(effects[0].Get(), here, engine::Quaternion::identity);
    if (zapSound) OrloTool::PlaySound(zapSound.shared(), here);
    // The shock reaches him wherever the bulb broke.
    if (BossScript* boss = PlayScene::CurrentBoss()) boss->PlayElectrifiedAction(false);
}

void LightBulbsWeaponScript::ShowHalves() {
    const Vector3 here = transform().position();
    for (std::size_t i = 0; i < halves.size(); ++i) {
        GameObject* half = halves[i].Get();
        if (half == nullptr || half->IsMarkedForDestroy()) continue;
        half->SetActive(true);
        // Even indices go right and odd ones left: a break at x = 2.0 puts the halves at 2.1 and
        // 1.9.
        const float side = i % 2 == 0 ? kHalfOffset : -kHalfOffset;
        half->transform().SetPosition({here.x + side, here.y, here.z});
        halves[i] = {};  // shown halves stay in the scene on their own lifetime
    }
}

void LightBulbsWeaponScript::OnDestroy() {
    // Entries still set here are halves that never appeared, for example when the bulb goes
    // without breaking.
    for (const auto& entry : halves) {
        if (GameObject* half = entry.Get()) Destroy(half);
    }
    halves.clear();
    ShardMakerWeaponScript::OnDestroy();
}

}  // namespace game
