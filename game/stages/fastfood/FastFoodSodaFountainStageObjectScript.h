#pragma once
// The soda fountain: a tap makes it shake and hiss for half a second and drop one slippery ice
// cube, pushed a little to the right; taps while it pours are ignored.
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/play/StageObjectScript.h"
#include "game/stages/StageKit.h"

namespace game {

class AutoShakeScript;

class FastFoodSodaFountainStageObjectScript : public StageObjectScript {
    BRAKKEL_COMPONENT(FastFoodSodaFountainStageObjectScript, StageObjectScript)
public:
    static constexpr float kPourTime = 0.5f;
    static constexpr float kPourVolume = 2.5f;
    static constexpr float kMaxPush = 75.0f;

    engine::Ref<AutoShakeScript> shaker;
    engine::Ref<engine::GameObject> dispensePoint;
    engine::Ref<engine::GameObject> iceCubePrefab;
    stages::Clip pourSound;
    engine::Ref<engine::GameObject> pourEffectPrefab;
    bool isPouring = false;

    static void Reflect(engine::TypeBuilder<FastFoodSodaFountainStageObjectScript>& type);

    void Start() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    engine::Coroutine CreateIce();

private:
    void Shake(bool on);
};

}  // namespace game
