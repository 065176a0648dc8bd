#pragma once
// One power-up of the power-up table. Power-ups are a placeholder feature: nothing switches one
// off, nothing reads its duration, and their state is not saved.

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "game/state/PowerUpID.h"

namespace game {

class PowerUpInfo {
public:
    /// Title and description, one per language (languages without a table column repeat English).
    std::vector<std::string> title;
    std::vector<std::string> description;
    PowerUpID powerUpID{};
    engine::TimeSpan duration{};
    /// Game-clock time of the last start.
    engine::DateTime startTime{0};
    float cost = 0.0f;
    bool isOn = false;

    /// Switches the power-up on at NOW (game clock); one already on keeps its first start time.
    void StartPowerUp(engine::DateTime now);
};

}  // namespace game
