// The idle chooser and the short reactions: a face, a voice, an effect object or one push.
// Reactions share one lock, isPlayingAction; a timed face's revert releases it (BossFace.cpp).
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/state/GameModel.h"
#include "game/toolkit/FollowTransformScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr int kHypnotisedObjective = 45;
constexpr int kCryObjective = 44;

// Does nothing when there is no GameModel, so reactions can call it without a test of their own.
void CompleteIfShowing(int objective) {
    if (GameModel* model = GameModel::instance.Get()) {
        model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(objective));
    }
}

// A full-screen panel (world map, chest game) covers the scene.
bool PlaySceneCovered() {
    // Without a PlayScene the answer is false, and idling goes on.
    const PlayScene* scene = PlayScene::instance.Get();
    return scene != nullptr && scene->isPlaySceneCovered;
}

BossSound OuchByDraw(float r) {
    // The limits are cumulative: 0.45 gives Ouch1, and Ouch3 is the rare one, left with 0.9 and
    // above.
    return r < 0.3f ? BossSound::Ouch0 : r < 0.6f ? BossSound::Ouch1 : r < 0.9f ? BossSound::Ouch2 : BossSound::Ouch3;
}
}  // namespace

// For reactions that take the lock. isBusy is not looked at here.
bool BossScript::ActionGuardRefuses() const { return isPlayingAction || IsBossDead(); }
// For poses that ignore the lock: they may replace the face of a running reaction, but not on a
// dead or busy boss.
bool BossScript::PoseGuardRefuses() const { return IsBossDead() || isBusy; }
// The strictest guard, used by the idle chooser, which must not cut into anything.
bool BossScript::FullGuardRefuses() const { return isPlayingAction || IsBossDead() || isBusy; }

BossSound BossScript::RandomOuchSound() { return OuchByDraw(Draw()); }

// --- idle ------------------------------------------------------------------------------------

void BossScript::PlayNextRandomAction() {
    // Leaves before the counter and the timer change, so a refused call has no effect.
    if (FullGuardRefuses() || PlaySceneCovered()) return;
    ++idleActionCount;
    // One draw is compared with rising limits, so a row's share is the gap to the limit before it:
    // 0.63 to 0.66 is 3 in 100. Changing one limit also changes the share of the next row, and the
    // order must stay ascending.
    const float r = Draw();
    if (r < 0.30f) {
        PlayJumpAction(true);
    } else if (r < 0.60f) {
        PlayJumpAction(false);
    } else if (r < 0.63f) {
        PlayDance1Action();
    } else if (r < 0.66f) {
        PlayDance2Action();
    } else if (r < 0.69f) {
        PlayDance3Action();
    } else if (r < 0.70f) {
        PlayWaveHandAction(false);
    } else if (r < 0.715f) {
        PlayWaveHandAction(true);
    } else if (r < 0.73f) {
        PlayFlyAction();
    } else if (r < 0.75f) {
        // The upper bound of a whole-number range is excluded, so this passes 4 or 5.
        PlayHandFlappingAction(engine::Random::Range(4, 6));
    } else if (r < 0.76f) {
        PlaySurpriseAction();
    } else if (r < 0.77f) {
        SetBossExpression(BossExpression::Idle, false, 1.5f);
        PlaySound(BossSound::LaughShort0);
    } else if (r < 0.78f) {
        PlayWhackedAction();
    } else if (r < 0.79f) {
        PlayFartingAction();
        // A second, separate draw. PlayFartingAction has just taken the lock, so this sets the
        // face directly; a reaction behind the action guard would be refused.
        if (Draw() < 0.6f) SetBossExpressionWithText(BossExpression::Surprised, BossTextID::AfterFart, 5.0f);
    } else if (r < 0.84f) {
        SayRandomBossTextMadComment();
    } else {
        // Undoes the increment above, so that idleActionCount counts only draws that chose
        // something to do.
        --idleActionCount;  // the "nothing" row: the boss only waits
    }
    // Added, not assigned, so a value set by the chosen action is extended rather than lost. The
    // waiting row gets it too.
    idleTimer += 2.0f;
}

// --- short reactions ----------------------------------------------------------------------------

void BossScript::KnockOutOfBoss(GameObject* prefab) {
    const engine::Transform* h = headTransform();
    if (prefab == nullptr || h == nullptr) return;
    // Starts 0.18 above the head, at a fixed world depth that does not follow the head's own z.
    const Vector3 at{h->position().x, h->position().y + 0.18f, -0.54f};
    GameObject* made = engine::Object::Instantiate(prefab, at, Quaternion::identity);
    if (made == nullptr) return;
    if (auto* rb = made->GetComponent<engine::Rigidbody>()) {
        const Vector3 kick{engine::Random::Range(-0.001f, 0.001f), engine::Random::Range(0.0f, 0.001f), 0.0f};
        // Multiplying by the mass cancels it out, so light and heavy objects get the same push.
        rb->AddForce(kick * rb->mass);
    }
}

void BossScript::PlayHypnotisedAction(float time) {
    if (!PoseGuardRefuses()) {
        // The lock is not taken, so other reactions can still start. The limbs stay loose until
        // the coroutine ends, after the same time as the face.
        MakeLimbsLoose(true);
        SetBossExpression(BossExpression::Dizzy, true, time);
        StartCoroutine(HypnotisedAction(time));
    }
    // Outside the guard on purpose of order: the objective completes even when the pose was
    // refused.
    CompleteIfShowing(kHypnotisedObjective);
}

engine::Coroutine BossScript::HypnotisedAction(float time) {
    co_await engine::WaitForSeconds(time);
    MakeLimbsLoose(false);
}

void BossScript::PlayChewingAction(int bites) {
    if (ActionGuardRefuses()) return;
    // Taken before the coroutine starts; PlayChewingActionEnum has to release it, because its
    // faces carry no time.
    isPlayingAction = true;
    StopCoroutine("PlayChewingActionEnum");
    StartCoroutine("PlayChewingActionEnum", engine::MessageArg(bites));
}

engine::Coroutine BossScript::PlayChewingActionEnum(int bites) {
    for (int i = 0; i < bites; ++i) {
        if (IsBossDead()) continue;
        SetBossExpression(BossExpression::Pain, true);
        // Each bite lasts 0.4 s, but only the first two make a sound.
        if (i < 2) PlaySound(BossSound::Chew);
        co_await engine::WaitForSeconds(0.1f);
        SetBossExpression(BossExpression::Normal, true);
        co_await engine::WaitForSeconds(0.3f);
        // The last bite may be interrupted by the next reaction.
        if (i == bites - 2) isPlayingAction = false;
    }
    // With fewer than two bites the loop never reaches its release: release here in any case,
    // or the boss would stop idling and refuse most reactions for good.
    if (bites < 2) isPlayingAction = false;
    SetExpressionBack();
}

void BossScript::PlaySandInEyesAction() {
    if (ActionGuardRefuses()) return;
    if (Draw() < 0.5f) {
        PlayRandomOuch();
        isPlayingAction = true;
        StopCoroutine("PlaySandInEyesActionEnum");
        StartCoroutine("PlaySandInEyesActionEnum");
    } else {
        PlayRandomOuch();
        // The lock must not be set in this branch: PlayBossCryAction checks it and would refuse.
        PlayBossCryAction();
    }
}

engine::Coroutine BossScript::PlaySandInEyesActionEnum() {
    SetBossExpression(BossExpression::KnockedOut, true);
    co_await engine::WaitForSeconds(1.0f);
    SetBossExpression(BossExpression::Normal, true);
    // The faces here have no time, so no revert frees the lock; the coroutine does it after one
    // second.
    isPlayingAction = false;
}

void BossScript::PlayPukingAction() {
    if (ActionGuardRefuses()) return;
    isPlayingAction = true;
    idleTimer = idleTime;
    if (GameObject* prefab = psPukePrefab.Get(); prefab != nullptr && headTransform() != nullptr) {
        if (GameObject* made = engine::Object::Instantiate(prefab, headTransform())) {
            // The effect is created as a child of the head, so this offset is relative to the head
            // and moves with it.
            made->transform().SetLocalPosition({0.0f, -0.21f, -0.1f});
        }
    }
    // The timed face matters beyond its looks: its revert is what frees the lock taken above.
    SetBossExpression(BossExpression::Sick, true, 2.0f);
    PlaySound(BossSound::Puke);
}

void BossScript::PlayDizzyAction() {
    if (ActionGuardRefuses()) return;
    isPlayingAction = true;
    engine::Transform* h = headTransform();
    if (GameObject* prefab = psDizzyPrefab.Get(); prefab != nullptr && h != nullptr) {
        const Vector3 at{h->position().x, h->position().y + 0.5f, h->position().z - 0.5f};
        if (GameObject* made = engine::Object::Instantiate(prefab, at, Quaternion::identity)) {
            // The effect is not made a child of the head; it is placed in world coordinates and
            // given the head to follow.
            if (auto* follow = made->GetComponent<FollowTransformScript>()) follow->SetFollowTransform(h);
        }
    }
    SetBossExpressionWithSound(BossExpression::Dizzy, BossSound::Dizzy, 2.8f);
}

void BossScript::PlayFartingAction() {
    if (ActionGuardRefuses()) return;
    isPlayingAction = true;
    if (engine::Random::Range(0, 2) == 1) {
        SetBossExpressionWithSound(BossExpression::Cheeky, BossSound::Fart0, 1.5f);
    } else {
        SetBossExpressionWithSound(BossExpression::Surprised, BossSound::Fart1, 1.5f);
    }
}

void BossScript::PlayNeedCashAction() {
    // No guard and no lock in this method, so it can be called during another reaction.
    SetBossExpressionWithTextAndSound(BossExpression::Laughing, BossTextID::NeedCash, BossSound::LaughShort1, 0.3f);
}

void BossScript::PlayOuchAction() {
    if (ActionGuardRefuses()) return;
    isPlayingAction = true;
    SetBossExpressionWithSound(BossExpression::Pain, RandomOuchSound(), 0.5f);
}

// Shared body of the three laughs, which differ only in sound and length, so the guard and the
// lock are kept in one place.
void BossScript::PlayLaugh(BossSound sound, float time) {
    if (ActionGuardRefuses()) return;
    isPlayingAction = true;
    SetBossExpressionWithSound(BossExpression::Laughing, sound, time);
}

void BossScript::PlayLaughShort0Action() { PlayLaugh(BossSound::LaughShort0, 0.5f); }
void BossScript::PlayLaughShort1Action() { PlayLaugh(BossSound::LaughShort1, 0.5f); }
void BossScript::PlayLaughLongAction() { PlayLaugh(BossSound::LaughLong, 1.0f); }

void BossScript::PlayReviveAction() {
    // Played before the guard, so the revive sound is heard even when the visible effect is
    // refused.
    OrloTool::PlaySound(Sound::Revive, GameModel::bossVoiceVolume);
    if (ActionGuardRefuses()) return;
    idleTimer = idleTime;
    engine::Transform* b = bodyTransform();
    if (GameObject* prefab = psSpawnPrefab.Get(); prefab != nullptr && b != nullptr) {
        const Vector3 at{b->position().x, b->position().y + 0.3f, b->position().z - 0.5f};
        if (GameObject* made = engine::Object::Instantiate(prefab, at, Quaternion::identity)) {
            if (auto* follow = made->GetComponent<FollowTransformScript>()) follow->SetFollowTransform(b);
        }
    }
}

void BossScript::PlaySurpriseAction() {
    if (ActionGuardRefuses()) return;
    isPlayingAction = true;
    SetBossExpressionWithSound(BossExpression::Surprised, BossSound::Surprise, 0.9f);
}

void BossScript::PlayBossCryAction() {
    if (ActionGuardRefuses()) return;
    isPlayingAction = true;
    idleTimer = 2.0f;
    SetBossExpression(BossExpression::Sick, true, 2.0f);
    ShowTears();
    // Reached only when the guard let the reaction through, unlike the hypnotised objective.
    CompleteIfShowing(kCryObjective);
}

void BossScript::ShowTears() {
    engine::Transform* h = headTransform();
    GameObject* prefab = psTearsPrefab.Get();
    if (prefab == nullptr || h == nullptr) return;
    const Vector3 at = h->position() + Vector3::back * 0.01f;
    // Created with the head's rotation and then attached to it, so the tears turn and move with
    // the head.
    if (GameObject* made = engine::Object::Instantiate(prefab, at, h->rotation())) made->transform().SetParent(h);
}

void BossScript::PlayDazzledAction() {
    // This and the next poses use the guard that ignores isPlayingAction, and they do not set it.
    if (PoseGuardRefuses()) return;
    SetBossExpression(BossExpression::Dazzled, true, 2.0f);
    PlaySound(BossSound::LaughShort0);
}

void BossScript::PlayHmmAction() {
    if (PoseGuardRefuses()) return;
    SetBossExpression(BossExpression::Hmm, true, 1.0f);
}

void BossScript::PlayPossessedAction() {
    if (PoseGuardRefuses()) return;
    StartTwitching();
    SetBossExpression(BossExpression::Possessed, true, 2.0f);
    PlaySound(Draw() < 0.5f ? BossSound::Possessed : BossSound::Whacked);
}

void BossScript::PlayDumbAction() {
    if (PoseGuardRefuses()) return;
    SetBossExpression(BossExpression::Dumb, true, 1.2f);
    PlaySound(BossSound::Dumb);
}

void BossScript::PlayWhackedAction() {
    if (PoseGuardRefuses()) return;
    SetBossExpression(BossExpression::Whacked, true, 1.2f);
    PlaySound(BossSound::Whacked);
}

void BossScript::PlayColorChangeAction(const engine::Color& target) {
    const BodyPart* h = head.Get();
    auto* sprite = h != nullptr ? h->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (sprite == nullptr) return;
    engine::Color c = sprite->GetColor();
    // One call makes one step of 0.1 and only downwards: 0.75 with a target of 0.5 becomes 0.65,
    // while a channel at or below its target is left alone. Repeated calls bring the full change.
    if (c.r > target.r) c.r -= 0.1f;
    if (c.g > target.g) c.g -= 0.1f;
    if (c.b > target.b) c.b -= 0.1f;
    if (c.a > target.a) c.a -= 0.1f;
    OrloTool::SetNewColor(sprite, c);
}

void BossScript::PlayHopAction(const Vector3& force) {
    if (ActionGuardRefuses()) return;
    // No face is set here, so no revert frees the lock; HoppingLanded has to be called for that.
    isPlayingAction = true;
    idleTimer = idleTime;
    isHopping = true;
    PushRelative(head.Get(), force);
    // Head and body get the same force, so that they leave the ground together.
    PushRelative(body.Get(), force);
}

void BossScript::HoppingLanded(BodyPart* part) {
    isHopping = false;
    // Both flags are cleared before the listeners run, so a listener can start the next reaction
    // or hop at once.
    isPlayingAction = false;
    if (onHoppingLanded.HasListeners()) onHoppingLanded.Invoke(part);
}

}  // namespace game
