#pragma once
// The truck's coin slot: a paid coin shows the ice-cream cone, whether the truck has arrived or not.
#include "game/play/InsertCoinScript.h"

namespace game {

class PlaygroundTruckInsertCoinScript : public InsertCoinScript {
    BRAKKEL_COMPONENT(PlaygroundTruckInsertCoinScript, InsertCoinScript)
public:
    /// Coins paid into the truck (for the run report).
    int purchases = 0;

    void InsertCoinAction() override;
};

}  // namespace game
