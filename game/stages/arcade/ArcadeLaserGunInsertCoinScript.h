#pragma once
// The laser cabinet's coin slot: a paid game lights the screen and lets the gun be tapped for
// thirty seconds; the screen stays lit until a shot in progress has ended.
#include "game/stages/arcade/ArcadeMachineInsertCoinScript.h"

namespace game {

class ArcadeLaserGunInsertCoinScript : public ArcadeMachineInsertCoinScript {
    BRAKKEL_COMPONENT(ArcadeLaserGunInsertCoinScript, ArcadeMachineInsertCoinScript)
public:
    engine::Ref<engine::GameObject> buttonObject;
    engine::Ref<engine::GameObject> screenObject;
    float gameDuration = 30.0f;

    static void Reflect(engine::TypeBuilder<ArcadeLaserGunInsertCoinScript>& type);

    engine::Coroutine endGame();

protected:
    int SavedSlot() const override;
    engine::Coroutine runGame() override;
};

}  // namespace game
