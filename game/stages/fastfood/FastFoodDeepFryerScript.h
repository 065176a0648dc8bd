#pragma once
// The deep fryer: a boss part dragged and held one second in the basket plunges the boss into the
// oil, locked, shrunk and reddening, for five heavy blows; he comes out coated, scaled back and
// flailing. Frying completes objective 13 while it shows.
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/boss/BossScript.h"
#include "game/play/StageObjectScript.h"
#include "game/stages/StageKit.h"

namespace game {

class FastFoodDeepFryerScript : public StageObjectScript {
    BRAKKEL_COMPONENT(FastFoodDeepFryerScript, StageObjectScript)
public:
    static constexpr float kFryScale = 0.65f;
    static constexpr float kHoldSlack = 1e-4f;
    static constexpr int kBlows = 5;
    static constexpr int kFlails = 5;
    static constexpr float kFlailInterval = 0.4f;
    static constexpr float kFlailTorque = 1000.0f;
    static constexpr float kFlailPush = 2000.0f;
    static constexpr float kFlailTurn = 155.0f;
    static inline const engine::Color kFryTint{1.0f, 0.3f, 0.3f, 1.0f};
    static inline const engine::Vector3 kOutPosition{0.0f, 0.0f, -0.5f};

    engine::Ref<engine::GameObject> fryPoint;
    engine::Ref<engine::GameObject> oilEffect;
    stages::Clip frySound;
    stages::Clip doneSound;
    engine::Ref<engine::GameObject> coatingPrefab;
    float holdTimeNeeded = 1.0f;
    float heldTime = 0.0f;
    float fryDuration = 1.0f;
    bool isFrying = false;
    float blowDamage = 15.0f;
    float blowCoins = 3.0f;

    static void Reflect(engine::TypeBuilder<FastFoodDeepFryerScript>& type);

    void Start() override;
    void OnDestroy() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // --- virtual operations, in slot order ----------------------------------------------------
    virtual void EndBossFryer();
    virtual void StartBossFryer();

    engine::Coroutine FryBoss(float duration);
    engine::Coroutine addSpinToBoss(int count);

private:
    void SetOil(bool on);
    /// The boss in the oil now (null once he is out).
    engine::Ref<BossScript> friedBoss_;
};

}  // namespace game
