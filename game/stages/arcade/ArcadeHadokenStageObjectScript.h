#pragma once
// The fireball cabinet's fire button: while its coin slot has shots left, a tap sends one
// fireball and the button rests a second.
#include "engine/core/Coroutine.h"
#include "game/play/StageObjectScript.h"

namespace game {

class ArcadeHadokenStageObjectScript : public StageObjectScript {
    BRAKKEL_COMPONENT(ArcadeHadokenStageObjectScript, StageObjectScript)
public:
    static constexpr float kCooldown = 1.0f;

    engine::Ref<engine::GameObject> hadokenPrefab;
    bool isReady = true;
    /// Fireballs sent (for the run report).
    int shots = 0;

    static void Reflect(engine::TypeBuilder<ArcadeHadokenStageObjectScript>& type);

    void Start() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    engine::Coroutine cooldown(float seconds);
};

}  // namespace game
