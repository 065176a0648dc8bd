#pragma once
// One mole of the table: it waits its start delay below, then rises, stays, sinks and stays
// below again, each cycle a little faster; a tap on a risen mole drops one hammer on it.
#include "engine/base/Vector3.h"
#include "engine/core/Coroutine.h"
#include "game/play/StageObjectScript.h"

namespace game {

class ArcadeMoleStageObjectScript : public StageObjectScript {
    BRAKKEL_COMPONENT(ArcadeMoleStageObjectScript, StageObjectScript)
public:
    static constexpr float kMoveTime = 0.5f;
    static constexpr int kMoveEasing = 41;

    engine::Ref<engine::GameObject> moleBody;
    engine::Vector3 restLocalPosition;
    engine::Ref<engine::GameObject> hammerPrefab;
    float startDelay = 0.0f;
    float hiddenTime = 5.0f;
    float shownTime = 2.0f;
    float moveTimer = 0.0f;
    float topY = 0.17f;
    float bottomY = -0.2f;
    float speedStep = 0.2f;
    float maxSpeedFactor = 3.0f;
    float moveDirection = 1.0f;
    bool isMoving = false;
    bool isEnding = false;
    int cyclesDone = 0;
    /// Hammers dropped (for the run report).
    int hammersDropped = 0;

    static void Reflect(engine::TypeBuilder<ArcadeMoleStageObjectScript>& type);

    void Start() override;
    void Update() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;

    // --- virtual operations, in slot order ----------------------------------------------------
    virtual void endGame();
    virtual void prepareToDestroy();
    virtual void setHit();

    engine::Coroutine moveMole();
    engine::Coroutine destroyMole();

    /// How much faster than at first a mole moves after CYCLES cycles.
    float SpeedFactor() const;

private:
    void SetTappable(bool tappable);
};

}  // namespace game
