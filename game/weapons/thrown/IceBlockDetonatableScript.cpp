/*
 * Turns blasts into chips, cracks and finally the release of the boss. DetonateNow lowers a
 * countdown shared by all blocks, while crackCount belongs to the single block and sets how many
 * pieces fly and which crack shows. The last counted blast and the boss's death both end in
 * Explode, which refills the countdown and removes the block.
 */
#include "game/weapons/thrown/IceBlockDetonatableScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

void IceBlockDetonatableScript::Reflect(engine::TypeBuilder<IceBlockDetonatableScript>& type) {
    type.Field("shatterPrefab", &IceBlockDetonatableScript::shatterPrefab)
        .Field("crackSound", &IceBlockDetonatableScript::crackSound)
        .Field("chunkPrefab", &IceBlockDetonatableScript::chunkPrefab)
        .Field("firstCrack", &IceBlockDetonatableScript::firstCrack)
        .Field("secondCrack", &IceBlockDetonatableScript::secondCrack)
        .Field("hitsToBreak", &IceBlockDetonatableScript::hitsToBreak);
}

void IceBlockDetonatableScript::Start() {
    BossScript::onBossDeath.Subscribe(this, &IceBlockDetonatableScript::BossDeathHandler);
}

// The event outlives the block, so the handler must be taken off before the block goes.
void IceBlockDetonatableScript::OnDestroy() { BossScript::onBossDeath.Unsubscribe(this, &IceBlockDetonatableScript::BossDeathHandler); }

void IceBlockDetonatableScript::BossDeathHandler(bool /*dramatic*/, BossID /*boss*/, WeaponID /*weapon*/,
                                                 engine::Ref<BodyPart> /*part*/) {
    Explode();
}

void IceBlockDetonatableScript::DetonateNow() {
    // The chip is drawn before the interval test, so even a blast that does not count can throw a
    // piece.
    if (engine::Random::value() < kChipChance && chunkPrefab) ThrowChunks(1);
    const float now = engine::Time::time();
    // After a counted blast at 10.0, one at 10.9 is ignored and does not restart the interval; one
    // at 11.1 counts.
    if (lastHitTime >= now - kCountInterval) return;
    hitsLeft -= 1;
    lastHitTime = now;
    // From 5 the countdown runs 4, 3, 2, 1, 0, so the first, third and fifth counted blasts crack
    // the block. If one block takes them all, they throw 3, 6 and 9 pieces.
    if (hitsLeft % 2 != 0) return;
    crackCount += 1;
    if (crackSound) OrloTool::PlaySound(crackSound.shared());
    if (chunkPrefab) ThrowChunks(crackCount * 3);
    if (hitsLeft < 1) {
        Explode();
    } else if (BossScript::iceLevel == kCrackedIceLevel) {
        if (crackCount == 1) ShowCrack(firstCrack.Get());
        if (crackCount == 2) ShowCrack(secondCrack.Get());
    }
}

void IceBlockDetonatableScript::ThrowChunks(int count) {
    for (int i = 0; i < count; ++i) {
        engine::GameObject* chunk =
            PlayScene::InstantiateManaged(chunkPrefab.Get(), transform().position(), engine::Quaternion::identity);
        // A piece that could not be made is skipped, and one without a body stays where it
        // appeared; the rest are still thrown.
        if (chunk == nullptr) continue;
        auto* body = chunk->GetComponent<engine::Rigidbody>();
        if (body == nullptr) continue;
        const float x = engine::Random::Range(-3.0f, 3.0f);
        // The upward speed is at least 3, so pieces always start by rising, whichever way they
        // drift.
        const float y = engine::Random::Range(3.0f, 7.0f);
        const float spin = engine::Random::Range(-5.0f, 5.0f);
        body->AddForce({x, y, 0.0f}, engine::ForceMode::VelocityChange);
        body->AddTorque({0.0f, 0.0f, spin}, engine::ForceMode::VelocityChange);
    }
}

// The crack object already exists; setting its sprite colour to white is what reveals it.
void IceBlockDetonatableScript::ShowCrack(engine::GameObject* crack) {
    if (crack == nullptr) return;
    if (auto* sprite = crack->GetComponent<engine::SpriteRenderer>()) sprite->SetColor(engine::Color::white);
}

void IceBlockDetonatableScript::Explode() {
    // The countdown is static, so without this refill the next block would start with what this
    // one left. It happens even when there is no boss.
    hitsLeft = hitsToBreak;
    if (BossScript* boss = PlayScene::CurrentBoss()) {
        boss->changeEntireBossColour(engine::Color::white, kThawTime, true);
        // The parts the ice locked can turn again.
        for (const auto& part : {boss->leftFoot, boss->rightFoot, boss->leftHand, boss->rightHand, boss->head}) {
            // A missing part or joint is passed over so that the others are still released.
            if (!part) continue;
            if (auto* joint = part->GetComponent<engine::ConfigurableJoint>()) {
                joint->angularZMotion = engine::ConfigurableJointMotion::Limited;
            }
        }
    }
    if (shatterPrefab) Instantiate(shatterPrefab.Get(), transform().position(), engine::Quaternion::identity);
    Destroy(&gameObject());
}

}  // namespace game
