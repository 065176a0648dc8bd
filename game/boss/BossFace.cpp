// The boss's face changes: forced and timed faces, the revert that releases the reactions'
// lock, and the random ouch with its cool-down.

#include "engine/audio/AudioClip.h"
#include "game/boss/BodyPartHead.h"
#include "game/boss/BossScript.h"

namespace game {

namespace {
// A voice without a clip still shows its face, as long as a short ouch.
constexpr float kStandInVoiceLength = 0.5f;
}  // namespace

// An unforced request is dropped while the boss is dead or isPlayingAction is set. Asking for the
// face already showing raises its level by one, and a different face starts again at level 0.
void BossScript::SetBossExpression(BossExpression expression, bool force, float time) {
    if (!force && (IsBossDead() || isPlayingAction)) return;
    if (expression == currentExpression) {
        expressionLevel += 1;
    } else {
        currentExpression = expression;
        expressionLevel = 0;
    }
    auto* face = dynamic_cast<BodyPartHead*>(head.Get());
    // A refused face takes the step back. At level 2 a repeat asks for level 3, and a refusal
    // returns the counter to 2. A refused new face leaves -1, so the next request for it tries
    // level 0 again.
    if (face == nullptr || !face->SetExpression(expression, expressionLevel)) expressionLevel -= 1;
    // A timed face restarts the countdown. With a time of zero or less, a countdown already under
    // way is left running.
    if (time > 0.0f) {
        StopCoroutine("SetExpressionBackEnum");
        StartCoroutine("SetExpressionBackEnum", engine::MessageArg(time));
    }
}

void BossScript::SetBossExpression(BossExpression expression) { SetBossExpression(expression, false, -1.0f); }

void BossScript::SetBossExpression(BossExpression expression, bool force) { SetBossExpression(expression, force, -1.0f); }

void BossScript::SetExpressionBack() {
    if (IsBossDead()) {
        SetBossExpression(BossExpression::KnockedOut, true);
    } else {
        SetBossExpression(BossExpression::Normal);
    }
}

engine::Coroutine BossScript::SetExpressionBackEnum(float time) {
    co_await engine::WaitForSeconds(time);
    // This has to be cleared before the unforced Normal request below, which SetBossExpression
    // would otherwise drop.
    isPlayingAction = false;
    if (IsBossDead()) {
        SetBossExpression(BossExpression::KnockedOut, true);
    } else {
        SetBossExpression(BossExpression::Normal);
    }
}

float BossScript::VoiceLength(BossSound sound) {
    const std::shared_ptr<engine::AudioClip> clip = GetOneSound(sound);
    return clip ? clip->length() : kStandInVoiceLength;
}

void BossScript::SetBossExpressionWithSound(BossExpression expression, BossSound sound) {
    SetBossExpression(expression, true, VoiceLength(sound));
    PlaySound(sound);
}

void BossScript::SetBossExpressionWithSound(BossExpression expression, BossSound sound, float time) {
    SetBossExpression(expression, true, time);
    PlaySound(sound);
}

void BossScript::SetBossExpressionWithSound(BossExpression expression, BossSound sound, float time, bool force) {
    SetBossExpression(expression, force, time);
    PlaySound(sound);
}

void BossScript::PlayRandomOuch() { PlayRandomOuch(true); }

void BossScript::PlayRandomOuch(bool withExpression) {
    // During the cool-down the whole ouch is skipped, sound and face alike. The flag goes up
    // before the coroutine starts, and SetOuchCoolDown takes it down after ouchCoolDownTime
    // seconds.
    if (isOuchCoolingDown) return;
    isOuchCoolingDown = true;
    StartCoroutine("SetOuchCoolDown", engine::MessageArg(ouchCoolDownTime));
    const BossSound sound = RandomOuchSound();
    if (withExpression) {
        SetBossExpressionWithSound(BossExpression::Pain, sound);
    } else {
        PlaySound(sound);
    }
}

engine::Coroutine BossScript::SetOuchCoolDown(float time) {
    co_await engine::WaitForSeconds(time);
    isOuchCoolingDown = false;
}

}  // namespace game
