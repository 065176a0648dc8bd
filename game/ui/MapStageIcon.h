#pragma once
// The look of a stage icon on the world map, from the stage's state, the player's level and
// the game clock.

#include "engine/base/Color.h"
#include "engine/base/DateTime.h"
#include "game/ui/MapIconLook.h"

namespace game {

class Catalogues;
class StageInfo;

class MapStageIcon {
public:
    /// Dim tint of locked icons and of the unlit stage objects.
    static constexpr engine::Color lockedColor{0.3f, 0.3f, 0.3f, 0.7f};

    /// Run once per stage when the map opens: an unavailable stage that needs no stage, or whose
    /// required stage is unlocked, becomes available. True when it moved. A stage whose
    /// requirement is met while the map is open waits for the next opening.
    static bool PromoteAtOpen(StageInfo& stage, const Catalogues& catalogues);
    /// Elapsed construction time over its duration at NOW, not clamped; 1 for a zero duration.
    static float ConstructionProgress(const StageInfo& stage, engine::DateTime now);
    /// Dim to white along the construction.
    static engine::Color ConstructionTint(float progress);
    static MapIconLook LookFor(const StageInfo& stage, int playerLevel, engine::DateTime now);
};

}  // namespace game
