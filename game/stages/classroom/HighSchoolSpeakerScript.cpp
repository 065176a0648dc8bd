#include "game/stages/classroom/HighSchoolSpeakerScript.h"

#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/PlayScene.h"
#include "game/play/StageProps.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void HighSchoolSpeakerScript::Reflect(engine::TypeBuilder<HighSchoolSpeakerScript>& type) {
    type.Field("hitSound", &HighSchoolSpeakerScript::hitSound)
        .Field("soundWavePrefab", &HighSchoolSpeakerScript::soundWavePrefab)
        .Field("waveAnchor", &HighSchoolSpeakerScript::waveAnchor)
        .Field("brokenSprite", &HighSchoolSpeakerScript::brokenSprite)
        .Field("brokenEffectPrefab", &HighSchoolSpeakerScript::brokenEffectPrefab)
        .Field("hitsToBreak", &HighSchoolSpeakerScript::hitsToBreak)
        .Field("hitCooldown", &HighSchoolSpeakerScript::hitCooldown)
        .Field("minHitSpeedSqr", &HighSchoolSpeakerScript::minHitSpeedSqr);
}

void HighSchoolSpeakerScript::Start() {
    hitsLeft = hitsToBreak;
    canBeHit = true;
    isBroken = false;
}

void HighSchoolSpeakerScript::OnCollisionEnter(const engine::Collision& collision) {
    if (hitsLeft < 1) {
        OnBrokenCollisionEnter(collision);
        return;
    }
    const engine::Rigidbody* body = collision.rigidbody.Get();
    if (!canBeHit || body == nullptr || body->velocity().sqrMagnitude() <= minHitSpeedSqr) return;
    hitsLeft -= 1;
    canBeHit = false;
    StageProps::CountHit(gameObject());
    if (hitSound) OrloTool::PlaySound(hitSound.shared(), transform().position());
    StartCoroutine(DelayAllowHit(hitCooldown));
    if (hitsLeft == 0) DestroyWorkingSpeaker();
}

void HighSchoolSpeakerScript::OnBrokenCollisionEnter(const engine::Collision&) {}

engine::Coroutine HighSchoolSpeakerScript::DelayAllowHit(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    canBeHit = true;
}

void HighSchoolSpeakerScript::DestroyWorkingSpeaker() {
    SwitchToBrokenImage();
    isBroken = true;
    if (brokenEffectPrefab) {
        PlayScene::InstantiateManaged(brokenEffectPrefab.Get(), transform().position(), engine::Quaternion::identity);
    }
}

void HighSchoolSpeakerScript::SwitchToBrokenImage() {
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    const std::string name{engine::Trim(brokenSprite)};
    if (sprite == nullptr || name.empty()) return;
    if (sprite->GetSpriteIdByName(name) > 0) sprite->SetSprite(name);
}

void HighSchoolSpeakerScript::playSoundWavePS() {
    if (!soundWavePrefab || !waveAnchor) return;
    if (engine::GameObject* wave = PlayScene::InstantiateManaged(soundWavePrefab.Get(), waveAnchor->position(),
                                                                  engine::Quaternion::identity)) {
        wave->transform().SetParent(waveAnchor.Get());
    }
}

}  // namespace game
