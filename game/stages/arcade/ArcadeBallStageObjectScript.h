#pragma once
// The basketball: a swipe throws it; a basket (through the rim from above, then the net) scores
// its streak, pays coins and lengthens the streak; a throw that ends on the floor without one
// starts the streak again. Ten seconds without a swipe and it vanishes.
#include "engine/core/Coroutine.h"
#include "game/play/StageObjectScript.h"
#include "game/stages/arcade/ArcadeKit.h"

namespace game {

class ArcadeBallStageObjectScript : public StageObjectScript {
    BRAKKEL_COMPONENT(ArcadeBallStageObjectScript, StageObjectScript)
public:
    static constexpr std::string_view kRimName = "HoopRim";
    static constexpr std::string_view kNetName = "HoopNet";
    static constexpr std::string_view kFloorName = "Floor";
    static constexpr float kThrowSpeed = 7.0f;

    engine::Ref<engine::GameObject> ballBody;
    arcade::Clip scoreSound;
    engine::Ref<engine::GameObject> spawnEffectPrefab, vanishEffectPrefab;
    int maxStreak = 10;
    float idleLifetime = 10.0f;
    int streak = 1;
    bool isArmed = false;
    bool scoredSinceThrow = false;

    static void Reflect(engine::TypeBuilder<ArcadeBallStageObjectScript>& type);

    void Start() override;
    void SwipeAction(const engine::Vector2& direction, float strength) override;
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Coroutine destroyTimed();

    /// The strength a swipe of STRENGTH throws at: a weak swipe counts ten times, at most 1.
    static float ThrowStrength(float strength);
    /// Coins a basket pays with the streak already raised to STREAK.
    static int CoinsFor(int streak) { return streak / 2; }
};

}  // namespace game
