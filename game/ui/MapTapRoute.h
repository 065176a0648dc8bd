#pragma once
// Where a tap on a stage icon of the world map leads.

namespace game {

enum class MapTapRoute {
    Nothing,            // no stage record (the pirate ship's icon, a stage the table lacks)
    UnavailablePanel,   // buy with diamonds only
    LockedPanel,        // build with coins, or buy with diamonds
    ConstructionPanel,  // countdown and diamond speed-up
    EnterStage,         // the map closes and the stage loads
    ComingSoon,         // unlocked, but its scene is not in the game yet: refused with the coming-soon look
};

}  // namespace game
