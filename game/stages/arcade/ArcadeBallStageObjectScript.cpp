/*
 * Runs one basketball from its appearance to its removal. A swipe pushes the body and restarts the
 * idle timer, and trigger contacts then drive a small state machine: the rim arms the ball, the
 * net scores only while it is armed, and the floor disarms it and may end the streak. The streak
 * belongs to this ball, so a new ball starts again at 1.
 */
#include "game/stages/arcade/ArcadeBallStageObjectScript.h"

#include "engine/base/Vector2.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayScene.h"
#include "game/play/StageProps.h"
#include "game/play/StageScript.h"
#include "game/stages/arcade/ArcadeNames.h"
#include "game/state/GameModel.h"
#include "game/state/IncomeType.h"

namespace game {

namespace {
constexpr std::string_view kLifeRoutine = "destroyTimed";
}

void ArcadeBallStageObjectScript::Reflect(engine::TypeBuilder<ArcadeBallStageObjectScript>& type) {
    type.Field("ballBody", &ArcadeBallStageObjectScript::ballBody)
        .Field("scoreSound", &ArcadeBallStageObjectScript::scoreSound)
        .Field("spawnEffectPrefab", &ArcadeBallStageObjectScript::spawnEffectPrefab)
        .Field("vanishEffectPrefab", &ArcadeBallStageObjectScript::vanishEffectPrefab)
        .Field("maxStreak", &ArcadeBallStageObjectScript::maxStreak)
        .Field("idleLifetime", &ArcadeBallStageObjectScript::idleLifetime)
        .Coroutine(kLifeRoutine, &ArcadeBallStageObjectScript::destroyTimed);
}

void ArcadeBallStageObjectScript::Start() {
    if (spawnEffectPrefab) PlayScene::InstantiateManaged(spawnEffectPrefab.Get(), transform().position(), engine::Quaternion::identity);
    StartCoroutine(kLifeRoutine);
}

// Examples: 0.04 becomes 0.4, 0.3 becomes 3 and is cut to 1, while 0.7 is 0.5 or more and stays
// 0.7.
float ArcadeBallStageObjectScript::ThrowStrength(float strength) {
    float s = strength;
    if (s < 0.5f) s *= 10.0f;
    return s > 1.0f ? 1.0f : s;
}

void ArcadeBallStageObjectScript::SwipeAction(const engine::Vector2& direction, float strength) {
    StageObjectScript::SwipeAction(direction, strength);
    // Cleared on each throw, so that the floor contact which follows can tell a miss from a
    // basket.
    scoredSinceThrow = false;
    const float s = ThrowStrength(strength);
    if (auto* body = ballBody ? ballBody->GetComponent<engine::Rigidbody>() : nullptr) {
        // A velocity change ignores the ball's mass and adds to the speed it already has.
        body->AddForce({direction.x * s * kThrowSpeed, direction.y * s * kThrowSpeed, 0.0f}, engine::ForceMode::VelocityChange);
    }
    // The old countdown must stop first, or it would still remove the ball at its original time.
    StopCoroutine(kLifeRoutine);
    StartCoroutine(kLifeRoutine);
}

engine::Coroutine ArcadeBallStageObjectScript::destroyTimed() {
    // A lifetime of zero or less means the ball never vanishes by itself.
    if (idleLifetime <= 0.0f) co_return;
    co_await engine::WaitForSeconds(idleLifetime);
    const engine::Vector3 at = ballBody ? ballBody->transform().position() : transform().position();
    if (vanishEffectPrefab) PlayScene::InstantiateManaged(vanishEffectPrefab.Get(), at, engine::Quaternion::identity);
    // The ball's own prefab instance (the parent of its body) goes, never the stage it hangs under.
    engine::GameObject* doomed = ballBody ? ballBody.Get() : &gameObject();
    engine::Transform* parent = doomed->transform().parent();
    // A parent carrying a StageScript is the stage itself; in that case, or with no parent, only
    // the body is destroyed.
    if (parent != nullptr && parent->gameObject().GetComponent<StageScript>() == nullptr) doomed = &parent->gameObject();
    Destroy(doomed);
}

void ArcadeBallStageObjectScript::OnTriggerEnter(engine::Collider& other) {
    const std::string& name = other.gameObject().name();
    // Needing the rim first rejects a ball that enters the net from below, and disarming at once
    // makes a second net contact in the same drop count for nothing.
    if (name.find(kNetName) != std::string::npos && isArmed) {
        isArmed = false;
        // The score uses the streak before it is raised, the coins below use it after. The first
        // basket scores 1, raises the streak to 2 and pays 2 / 2 = 1 coin; at the default cap of
        // 10 a basket scores 10 and pays 5.
        arcade::AddScore(streak);
        arcade::PlayAt(scoreSound, transform().position());
        if (streak < maxStreak) ++streak;
        scoredSinceThrow = true;
        ++arcade::tally.baskets;
        StageProps::CountHit(gameObject());
        if (GameModel* model = GameModel::instance.Get()) model->AddCoins(static_cast<float>(CoinsFor(streak)), static_cast<IncomeType>(0));
        // The streak is already raised here, so 4 is reached with the third basket in a row.
        if (streak >= 4) StageProps::CompleteIfShowing(arcade::kBasketStreakObjective);
    } else if (name.find(kRimName) != std::string::npos) {
        isArmed = true;
    } else if (name.find(kFloorName) != std::string::npos) {
        isArmed = false;
        // After a basket the flag stays set until the next swipe, so later bounces on the floor
        // keep the streak.
        if (!scoredSinceThrow) streak = 1;
    }
}

}  // namespace game
