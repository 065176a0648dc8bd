#pragma once
// One server reply, read the way the game reads every reply: decoded, applied as server
// variables, and its amounts and texts read. Shared by the fuzz target and the suite's run of it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"
#include "game/services/ServerReply.h"
#include "game/state/ServerVars.h"

inline void ReadOneServerReply(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetPrintEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto reply = game::ServerReply::ReadText(text, "fuzz", "fuzz://");
    if (!reply) return;
    if (!reply->IsObject()) std::abort();
    game::ServerVars vars;
    vars.LoadServerVarsFromServer(*reply, [](int bloodLevel) { return bloodLevel > 3; });
    // Whatever arrives, the timers keep running and no price pays the player.
    if (!(vars.serverCheckMinutes >= 1.0f) || !(vars.autoSaveSeconds > 0.0f)) std::abort();
    if (vars.chestPlayCost < 0 || vars.chestContinueCost8 < 0 || vars.dailyFreeCoinTasks < 0) std::abort();
    if (!(vars.freeCoinTaskReward >= 0.0f) || !(vars.freeDiamondReward >= 0.0f)) std::abort();
    for (const char* key : {"coins", "diamonds", "serverDate"}) {
        if (!std::isfinite(game::ServerReply::Amount(*reply, key))) std::abort();
        (void)game::ServerReply::TryGettingResponseData(&*reply, key, true);
    }
}
