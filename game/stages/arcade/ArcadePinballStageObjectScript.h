#pragma once
// The pinball table's flipper: a flip kicks every loose body near it upward; a flip that touches
// the boss hurts him and scores, and now and then (at the latest the tenth such flip) launches
// him in a spinning arc head first into the basketball hoop.
#include <array>

#include "engine/core/Coroutine.h"
#include "game/play/StageObjectScript.h"
#include "game/stages/arcade/ArcadeKit.h"

namespace game {

class BossScript;

class ArcadePinballStageObjectScript : public StageObjectScript {
    BRAKKEL_COMPONENT(ArcadePinballStageObjectScript, StageObjectScript)
public:
    static constexpr float kReach = 0.5f;
    static constexpr float kKickUp = 400.0f;
    static constexpr float kFlipHalf = 0.2f;
    static constexpr int kDunkAtLatest = 10;

    engine::Ref<engine::GameObject> flipperUpSprite, flipperDownSprite;
    engine::Ref<engine::Transform> flipPoint;
    engine::Ref<engine::GameObject> hitEffectPrefab;
    engine::Ref<engine::GameObject> hoopObject;
    arcade::Clip flipSound, dunkSound, launchSound;
    float dunkChance = 0.05f;
    float flightTime = 1.0f;
    float spinCount = 5.0f;
    bool isFlipping = false;
    int bossHitCount = 0;
    /// Flips made (for the run report).
    int flips = 0;

    static void Reflect(engine::TypeBuilder<ArcadePinballStageObjectScript>& type);

    void Start() override;
    void OnDestroy() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    void buttonClick(const engine::Vector3& start, const engine::Vector3& end);

    engine::Coroutine flip();
    engine::Coroutine makeBossGoInBasket();

    bool isDunking() const { return static_cast<bool>(dunkedBoss_); }

private:
    /// The boss as one piece for the flight (limbs under the head, everything passing through
    /// everything) or back as he was.
    void GatherBoss(BossScript& boss);
    void ReleaseBoss();

    engine::Ref<BossScript> dunkedBoss_;
    std::array<bool, 6> wasKinematic_{};
};

}  // namespace game
