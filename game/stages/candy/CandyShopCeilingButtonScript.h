#pragma once
// The ceiling button: a tap while it is ready rains a shower of candies and lights it for 10 s.
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/play/StageObjectScript.h"

namespace game {

class CandyShopStageScript;

class CandyShopCeilingButtonScript : public StageObjectScript {
    BRAKKEL_COMPONENT(CandyShopCeilingButtonScript, StageObjectScript)
public:
    static constexpr float kLitTime = 10.0f;

    engine::Ref<CandyShopStageScript> stageScript;
    bool isReady = true;

    static void Reflect(engine::TypeBuilder<CandyShopCeilingButtonScript>& type);

    void Start() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    engine::Coroutine ResetButton(float seconds);

private:
    void ShowLit(bool lit);
};

}  // namespace game
