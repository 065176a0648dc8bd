/*
 * Turns the speed of the bouquet into two effects: a fast drag releases blossoms and starts a
 * cool-down, and a slow collision with the boss may trigger a reaction. The weapon level selects
 * the blossom limit, is passed on to each blossom, and decides whether the particle emission is
 * thinned at the start.
 */
#include "game/weapons/handheld/FlowersWeaponScript.h"

#include <string>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"

namespace game {

namespace {
constexpr float kDazzleChance = 0.1f;
constexpr float kLaughChance = 0.2f;  // cumulative: the next 10 %
}  // namespace

void FlowersWeaponScript::Reflect(engine::TypeBuilder<FlowersWeaponScript>& type) {
    type.Field("releasedObjectPrefab", &FlowersWeaponScript::releasedObjectPrefab)
        .Field("particleSystems", &FlowersWeaponScript::particleSystems)
        .Field("maxReleased", &FlowersWeaponScript::maxReleased)
        .Field("releaseCooldown", &FlowersWeaponScript::releaseCooldown)
        .Field("normalEmissionFactor", &FlowersWeaponScript::normalEmissionFactor)
        .Coroutine("runCooldown", &FlowersWeaponScript::runCooldown);
}

// Only level 0 thins the emission: with the factor 0.2 a rate of 10 becomes 2. The rate is scaled
// in place, so running this twice would thin it twice.
void FlowersWeaponScript::Start() {
    SwordActionMeleeWeaponScript::Start();
    if (weaponLevelInInt() != 0) return;
    for (const auto& system : particleSystems) {
        if (system) system->emissionRate *= normalEmissionFactor;
    }
}

void FlowersWeaponScript::OnDragMoved() {
    SwordActionMeleeWeaponScript::OnDragMoved();
    if (OwnSqrSpeed() <= kWaveSqrSpeed || !canRelease || !releasedObjectPrefab) return;
    // At level 1 the limit is 3 and each check draws 0 to 3: the first blossom passes with chance
    // 3/4, the second with 1/2 and the third with 1/4, so all three fly in 3 of 32 waves.
    const int most = maxReleased[static_cast<std::size_t>(weaponLevelInInt())];
    // The bound is drawn anew before every blossom, so a wave often stops early.
    for (int i = 0; i < engine::Random::Range(0, most + 1); ++i) Release();
    // The cool-down starts even when the draw released nothing.
    canRelease = false;
    StartCoroutine("runCooldown");
}

void FlowersWeaponScript::Release() {
    engine::GameObject* blossom =
        PlayScene::InstantiateManaged(releasedObjectPrefab.Get(), transform().position(), engine::Quaternion::identity);
    if (blossom == nullptr) return;
    if (auto* sprite = blossom->GetComponent<engine::SpriteRenderer>()) {
        sprite->SetSprite(std::string(kBlossomSprite) + std::to_string(engine::Random::Range(1, kBlossomKinds + 1)));
    }
    if (auto* weapon = blossom->GetComponent<WeaponScript>()) weapon->InitWeaponScript(transform().position(), weaponLevelInInt());
}

engine::Coroutine FlowersWeaponScript::runCooldown() {
    // Varies the pause by up to a fifth either way: 1 second becomes 0.8 to 1.2.
    co_await engine::WaitForSeconds(releaseCooldown * engine::Random::Range(0.8f, 1.2f));
    canRelease = true;
}

// The limits are squared speeds and they overlap: between 1 and 5 the bouquet can both release
// blossoms and count as gentle.
void FlowersWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    SwordActionMeleeWeaponScript::OnCollisionEnter(contact);
    const engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr || !other->CompareTag(OrloConst::bossTag) || OwnSqrSpeed() >= kGentleSqrSpeed) return;
    BossScript* boss = PlayScene::CurrentBoss();
    if (boss == nullptr) return;
    // One roll serves both reactions: 0.05 dazzles, 0.15 brings the laugh, and 0.2 or more does
    // nothing.
    const float roll = engine::Random::value();
    if (roll < kDazzleChance) {
        boss->PlayDazzledAction();
    } else if (roll < kLaughChance) {
        boss->PlayLaughShort0Action();
    }
}

}  // namespace game
