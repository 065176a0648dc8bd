/*
 * Keeps the arcade's score and its supply of basketballs. The score lives in a saved slot instead
 * of a field: arcadeUpdateScore reads it, adds the points, redraws the counter and writes it back.
 * runBasketball runs beside this from Start and replaces the ball when there is none.
 */
#include "game/stages/arcade/ArcadeStageScript.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "game/play/StageProps.h"
#include "game/stages/StageLayout.h"
#include "game/stages/arcade/ArcadeNames.h"
#include "game/toolkit/CameraFollowScript.h"

namespace game {

void ArcadeStageScript::Reflect(engine::TypeBuilder<ArcadeStageScript>& type) {
    type.Field("scoreDisplay", &ArcadeStageScript::scoreDisplay)
        .Field("ballPrefab", &ArcadeStageScript::ballPrefab)
        .Field("maxScore", &ArcadeStageScript::maxScore)
        .Field("scoreObjectiveTarget", &ArcadeStageScript::scoreObjectiveTarget)
        .Field("ballRespawnInterval", &ArcadeStageScript::ballRespawnInterval)
        .Field("layout43LocalPosition", &ArcadeStageScript::layout43LocalPosition);
}

void ArcadeStageScript::Start() {
    StageScript::Start();
    if (StageLayout::IsFourThree()) {
        transform().SetLocalPosition(layout43LocalPosition);
        if (auto* follow = GetComponent<CameraFollowScript>()) {
            follow->minY *= 1.333f;
            follow->maxY = 1.333f;
        }
    }
    // Adding nothing still redraws the counter, so a saved score below maxScore shows from the
    // start.
    arcadeUpdateScore(0);
    StartCoroutine(runBasketball());
}

int ArcadeStageScript::Score() { return StageProps::SavedValue(arcade::kStage, arcade::kScoreSlot); }

// Pads to six digits: 42 becomes 000042, while a number of seven digits is left as it is.
std::string ArcadeStageScript::CounterText(int score) {
    std::string digits = std::to_string(score);
    if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
    return digits;
}

void ArcadeStageScript::arcadeUpdateScore(int points) {
    const int score = Score();
    // The test looks at the score before the points are added, so the last addition may carry it
    // past maxScore.
    if (score >= maxScore) return;  // the counter is full: nothing changes
    const int next = score + points;
    if (auto* mesh = scoreDisplay ? scoreDisplay->GetComponent<engine::TextMesh>() : nullptr) {
        mesh->kerning = true;
        mesh->text = CounterText(next);
        mesh->Commit();
    }
    StageProps::SetSavedValue(arcade::kStage, arcade::kScoreSlot, next);
    if (next >= scoreObjectiveTarget) StageProps::CompleteIfShowing(arcade::kScoreObjective);
}

void ArcadeStageScript::checkAllMech() {
    for (const int slot : {arcade::kFireballSlot, arcade::kLaserSlot, arcade::kMoleSlot, arcade::kPinballSlot}) {
        // A single slot with any value other than 1 ends the check, so the objective needs all
        // four machines.
        if (StageProps::SavedValue(arcade::kStage, slot) != 1) return;
    }
    StageProps::CompleteIfShowing(arcade::kAllMachinesObjective);
}

engine::Coroutine ArcadeStageScript::runBasketball() {
    while (true) {
        co_await engine::WaitForSeconds(ballRespawnInterval);
        // Looked at once per interval, so a lost ball is replaced at the next check and not at
        // once. The first ball, too, comes only after one full interval.
        if (ballPrefab && !currentBall) {
            if (engine::GameObject* ball = Instantiate(ballPrefab.Get(), bossSpawnPosition, engine::Quaternion::identity)) {
                ball->transform().SetParent(&transform());
                currentBall = ball;
                ++ballsSpawned;
            }
        }
        // Ends the loop for good if the stage is inactive at this moment; only Start launches it
        // here.
        if (!gameObject().activeInHierarchy()) co_return;
    }
}

}  // namespace game
