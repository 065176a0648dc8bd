#pragma once
// One entry of the power-up panel: the power-up's name, tag and start time of day.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/SpriteText.h"
#include "game/state/PowerUpID.h"

namespace game {

class PowerUpItemScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(PowerUpItemScript, engine::Behaviour)
public:
    static constexpr const char* tagPrefix = "#";

    engine::Ref<engine::SpriteText> nameLabel, tagLabel, startTimeLabel;
    PowerUpID powerUpID{};

    static void Reflect(engine::TypeBuilder<PowerUpItemScript>& type);

    void InitScript(PowerUpID id);
    void OnClick();
    /// hh:mm:ss of the time of day, then a seven-digit fraction when there is one.
    static std::string TimeOfDayText(std::int64_t ticksOfDay);
};

}  // namespace game
