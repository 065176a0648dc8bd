#pragma once
// The gumball machine: a tap while it rests turns its crank (two frames, two clicks) and 0.7 s
// later the shop shoots a gumball at the boss; it can be tapped again from that moment.
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/play/StageObjectScript.h"
#include "game/stages/StageKit.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class CandyShopStageScript;

class CandyShopBallMachineButton : public StageObjectScript {
    BRAKKEL_COMPONENT(CandyShopBallMachineButton, StageObjectScript)
public:
    static constexpr float kTapDelay = 0.1f;
    static constexpr float kFrameTime = 0.3f;

    engine::Ref<engine::SpriteRenderer> machineSprite;
    engine::Ref<CandyShopStageScript> stageScript;
    stages::Clip turnSound1;
    stages::Clip turnSound2;
    std::string restingFrame = "GumballMachine";
    std::string turningFrame1 = "GumballMachineTurn1";
    std::string turningFrame2 = "GumballMachineTurn2";
    bool isReady = true;

    static void Reflect(engine::TypeBuilder<CandyShopBallMachineButton>& type);

    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    engine::Coroutine AnimateButton();

private:
    void ShowFrame(const std::string& frame);
};

}  // namespace game
