/*
 * Carries one thrown item from the boss's hand to the screen as a small state machine. Start looks
 * up the stage, camera and boss and launches attack, which waits out the wind-up, works out a
 * velocity and sets Flying. Update then moves the item and, when the flight time is up, passes
 * through Reached to Done, starting PlayerHit once on the way. ClickAction can end the flight
 * early, so throwState decides which of the two endings an item gets.
 */
#include "game/stages/fishmarket/FishMarketThrowingScript.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageProps.h"
#include "game/stages/StageKit.h"
#include "game/stages/fishmarket/FishMarketNames.h"
#include "game/stages/fishmarket/FishMarketStageScript.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/toolkit/CameraScript.h"
#include "game/ui/HUD.h"

namespace game {

using engine::Vector3;

// The coroutine names must match the strings that Start and Update hand to StartCoroutine.
void FishMarketThrowingScript::Reflect(engine::TypeBuilder<FishMarketThrowingScript>& type) {
    type.Field("hitEffectPrefab", &FishMarketThrowingScript::hitEffectPrefab)
        .Field("crackPrefab", &FishMarketThrowingScript::crackPrefab)
        .Field("hitSound", &FishMarketThrowingScript::hitSound)
        .Field("windUpTime", &FishMarketThrowingScript::windUpTime)
        .Field("flightTime", &FishMarketThrowingScript::flightTime)
        .Coroutine("attack", &FishMarketThrowingScript::attack)
        .Coroutine("PlayerHit", &FishMarketThrowingScript::PlayerHit);
}

void FishMarketThrowingScript::Start() {
    PlayScene* play = PlayScene::instance.Get();
    StageScript* current = play != nullptr ? play->GetCurrentStage() : nullptr;
    stage = current != nullptr ? current->GetComponent<FishMarketStageScript>() : nullptr;
    if (play != nullptr && play->mainCamera) {
        // Near plane and aspect are copied once here, while the camera's position is read afresh
        // through cameraTransform when the throw and the crack need it.
        nearClip = play->mainCamera->nearClipPlane;
        cameraTransform = &play->mainCamera->transform();
        aspect = play->mainCamera->aspect();
    }
    boss = PlayScene::CurrentBoss();
    BossScript::onBossDeath.Subscribe(this, &FishMarketThrowingScript::bossDeathHandler);
    BossScript::onBossWokeUp.Subscribe(this, &FishMarketThrowingScript::bossWokeUpHandler);
    // What the scale lacks to reach 1, spread by Update over the flight: an item starting at 0.4
    // gains 0.6 in x and y.
    growth = 1.0f - transform().localScale().x;
    StartCoroutine("attack");
}

void FishMarketThrowingScript::OnDestroy() {
    BossScript::onBossDeath.Unsubscribe(this, &FishMarketThrowingScript::bossDeathHandler);
    BossScript::onBossWokeUp.Unsubscribe(this, &FishMarketThrowingScript::bossWokeUpHandler);
}

void FishMarketThrowingScript::bossDeathHandler(bool, BossID, WeaponID, engine::Ref<BodyPart>) { bossKnockedOut = true; }
void FishMarketThrowingScript::bossWokeUpHandler(BossID) { bossKnockedOut = false; }

// False without a boss, so attack then throws right after the wind-up. While it is true attack
// asks again each kBusyRetry, so the throw can come up to 1 s after he is free.
bool FishMarketThrowingScript::BossBusy() const {
    // The standing boss's own state: a boss switched away while knocked out leaves no flag behind.
    return boss && (boss->isPlayingAction || boss->IsBossDead());
}

engine::Coroutine FishMarketThrowingScript::attack() {
    if (boss) boss->SetBossExpression(static_cast<BossExpression>(2), false, windUpTime + flightTime);
    co_await engine::WaitForSeconds(windUpTime);
    while (BossBusy()) co_await engine::WaitForSeconds(kBusyRetry);
    if (throwState != Held) co_return;
    const float r1 = engine::Random::Range(-kTargetSpread, kTargetSpread);
    const float r2 = engine::Random::Range(-kTargetSpread, kTargetSpread);
    // Aimed at a point of the screen's central 80 %, seen from the camera wherever it stands.
    const Vector3 at = transform().position();
    const Vector3 camera = cameraTransform ? cameraTransform->position() : Vector3::zero;
    const float time = std::max(flightTime, 1e-3f);
    // Update subtracts this velocity, so the item ends at camera.x - aspect * r1. With aspect 1.5,
    // r1 0.4, the item at x 2, the camera at 0 and a flight of 1 s, the velocity is 2.6 and the
    // item lands at -0.6.
    velocityX = (aspect * r1 + at.x - camera.x) / time;
    velocityY = (r2 + at.y - camera.y) / time;
    throwState = Flying;
    if (boss) {
        // The hand must be read here, before Update's first flying frame detaches the item. An
        // item with no parent counts as not in the left hand.
        const engine::Transform* parent = transform().parent();
        const engine::Transform* left = boss->leftHandTransform();
        boss->PlayWaveHandAction(parent != nullptr && parent == left);
    }
}

void FishMarketThrowingScript::Update() {
    StageObjectScript::Update();
    const float dt = engine::Time::deltaTime();
    switch (throwState) {
        case Held: transform().Rotate(0.0f, 0.0f, kSpin * dt); break;
        case Flying: {
            transform().Rotate(0.0f, 0.0f, kSpin * dt);
            flightElapsed += dt;
            // Let go on the first flying frame, or the moving hand would go on carrying the item
            // along.
            if (transform().parent() != nullptr) transform().SetParent(nullptr);
            transform().SetPosition(transform().position() - Vector3{velocityX * dt, velocityY * dt, 0.0f});
            const float grow = growth / std::max(flightTime, 1e-3f) * dt;
            transform().SetLocalScale(transform().localScale() + Vector3{grow, grow, 0.0f});
            if (flightElapsed >= flightTime) {
                // Taps are refused from here on, since ClickAction accepts Flying alone. The hit
                // itself follows on the next Update.
                throwState = Reached;
                flightElapsed = 0.0f;
            }
            break;
        }
        case Reached:
            StartCoroutine("PlayerHit");
            // Leaving Reached at once keeps later frames from starting PlayerHit again.
            throwState = Done;
            break;
        default: break;
    }
}

void FishMarketThrowingScript::ClickAction(const Vector3&, const Vector3&) {
    if (throwState != Flying) return;
    // Set before anything else, so that a further tap on this item counts nothing and Update no
    // longer moves it.
    throwState = Tapped;
    ++fishmarket::tally.itemsTapped;
    if (hitEffectPrefab) Instantiate(hitEffectPrefab.Get(), transform().position(), engine::Quaternion::identity);
    Destroy(&gameObject());
    // Asked before SetHitTrue below, so a tap is measured against an earlier one and not against
    // itself.
    if (stage && stage->hitBackToBack()) {
        // A second tap inside the window: the window itself is not renewed.
        StageProps::CompleteIfShowing(fishmarket::kBackToBackObjective);
        return;
    }
    // The back-to-back objective is unlocked by a tap made while the tap objective is showing, so
    // the same tap cannot complete both.
    if (StageProps::IsShowing(fishmarket::kTapObjective)) {
        StageProps::UnlockIfLocked(fishmarket::kBackToBackObjective);
        StageProps::CompleteIfShowing(fishmarket::kTapObjective);
    }
    if (stage) stage->SetHitTrue();
}

// With a draw of 9, a balance of 3 loses 3, one of 7 loses 7 and one of 20 loses 9.
float FishMarketThrowingScript::CoinLoss(float balance, int drawn) {
    if (balance <= 0.0f) return 0.0f;
    if (balance < kFullLoss) return balance;
    return std::min(static_cast<float>(drawn), balance);
}

engine::Coroutine FishMarketThrowingScript::PlayerHit() {
    PlayScene* play = PlayScene::instance.Get();
    if (StageScript* current = play != nullptr ? play->GetCurrentStage() : nullptr) {
        transform().SetParent(&current->transform());
    }
    ++fishmarket::tally.screenHits;
    if (boss) boss->PlayLaughLongAction();
    const Vector3 at = transform().position();
    if (crackPrefab) {
        // With the camera at z -2 and a near plane of 0.3 the crack lies at -1.65; any nearer than
        // the near plane it would be clipped away.
        const float z = (cameraTransform ? cameraTransform->position().z : 0.0f) + nearClip + kCrackInset;
        if (engine::GameObject* crack = Instantiate(crackPrefab.Get(), {at.x, at.y, z}, engine::Quaternion::identity)) {
            // Tied to the camera, the crack stays put on the screen while the view shakes.
            if (cameraTransform) crack->transform().SetParent(cameraTransform.Get());
            crack->transform().Rotate(0.0f, 0.0f, engine::Random::Range(0.0f, 360.0f));
        }
    }
    if (play != nullptr && play->cameraScript) play->cameraScript->shakeCamera(kShakeAmount, kShakeDecrease);
    if (GameModel* model = GameModel::instance.Get()) {
        const float lost = CoinLoss(model->playerInfo().coins, engine::Random::Range(kLossMin, kLossMaxExclusive));
        // An empty balance drops no coins and leaves the tally alone.
        if (lost > 0.0f) {
            const engine::Vector2 icon = HUD::GetMenuCoinPositionInPlayScene();
            if (play != nullptr) play->DropCoinsOnGround(lost, {icon.x, icon.y, 0.0f});
            model->SpendCoins(lost);
            fishmarket::tally.coinsLost += lost;
        }
    }
    stages::PlayAt(hitSound, at);
    if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = false;
    co_await engine::WaitForSeconds(kStuckTime);
    // The item hangs for kStuckTime, then gravity takes it down, and it is destroyed after
    // kSlideTime more, 4 s after the hit.
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->isKinematic = false;
        body->useGravity = true;
    } else {
        gameObject().AddComponent<engine::Rigidbody>();
    }
    co_await engine::WaitForSeconds(kSlideTime);
    Destroy(&gameObject());
}

}  // namespace game
