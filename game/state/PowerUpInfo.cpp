/*
 * Starts a power-up once: the first start stamps the time, and calls while it is on only warn.
 */
#include "game/state/PowerUpInfo.h"

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"

namespace game {

void PowerUpInfo::StartPowerUp(engine::DateTime now) {
    if (isOn) {
        engine::Log::Warning("power-up " + std::string(engine::EnumName(powerUpID)) + " is already on");
        return;
    }
    startTime = now;
    isOn = true;
}

}  // namespace game
