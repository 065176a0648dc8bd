#pragma once
// The arcade's root script: the room lowered on the 4:3 screen, the one arcade score every
// machine adds to (saved, shown on a six-digit counter), the record of the machines played, the
// lock that keeps the two machines that move the boss apart, and a basketball every minute.
#include "engine/base/Vector3.h"
#include "engine/core/Coroutine.h"
#include "game/play/StageScript.h"

namespace game {

class ArcadeStageScript : public StageScript {
    BRAKKEL_COMPONENT(ArcadeStageScript, StageScript)
public:
    engine::Ref<engine::GameObject> scoreDisplay;
    engine::Ref<engine::GameObject> ballPrefab;
    engine::Ref<engine::GameObject> currentBall;
    int maxScore = 999999;
    int scoreObjectiveTarget = 200;
    float ballRespawnInterval = 60.0f;
    bool machinesEnabled = true;
    engine::Vector3 layout43LocalPosition{0.0f, -0.333f, 0.0f};
    /// Balls spawned (for the run report).
    int ballsSpawned = 0;

    static void Reflect(engine::TypeBuilder<ArcadeStageScript>& type);

    void Awake() override {}
    void Start() override;
    void Update() override {}

    // --- virtual operations, in slot order ----------------------------------------------------
    virtual void enableMachine() { machinesEnabled = true; }
    virtual void disableMachine() { machinesEnabled = false; }
    virtual bool canTurnOnMachine() const { return machinesEnabled; }

    void arcadeUpdateScore(int points);
    void checkAllMech();
    engine::Coroutine runBasketball();

    /// The saved score.
    static int Score();
    /// SCORE as the counter shows it: six digits, zero-padded; a longer number in full.
    static std::string CounterText(int score);
};

}  // namespace game
