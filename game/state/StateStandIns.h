#pragma once
// Hooks into the subsystems that are not built yet: the narrator and the HUD (game/ui), the
// advertising and online services. Each entry goes when the subsystem named beside it lands and
// is called directly instead; until then every hook may stay empty and the game carries on
// without it. Everything else the game state needs it calls directly.

#include <functional>
#include <optional>

#include "engine/base/DateTime.h"

namespace game {

struct StateStandIns {
    // Narrator (replaced by the speaking narrator in game/ui): plays a line by
    // NarratorMessageID; plays the line of a collected weapon; the introduction of a new game;
    // offers the revive tutorial after a knock-out.
    std::function<void(int message)> playNarratorMessage;
    std::function<void(int weapon)> playWeaponCollectedMessage;
    std::function<void()> introTutorial;
    std::function<void()> offerReviveTutorial;
    // HUD (replaced by the HUD in game/ui): the workshop screen is open (its own "done" display
    // replaces the narrator's line); loads the custom-boss banner unless it is loaded already;
    // the bonus kill counter (nothing without a HUD).
    std::function<bool()> workshopIsOpen;
    std::function<void()> loadBanner;
    std::function<std::optional<int>()> hudKillCounter;
    // Advertising (replaced by the online services): the boss-death decision, run
    // ServerVars::bossDeathAdDelay seconds after a plain knock-out, with the knock-outs of this
    // run; shows and pays the promotion package (empty: paid at once, income Gameplay); a
    // start-up placement (0 or 1); a free-coin task left running, paid at start; a knock-out
    // reported to the offer wall.
    std::function<void(int runKills)> decideBossDeathAd;
    std::function<void(int coins, int diamonds, int hearts, engine::DateTime endsAt)> rewardPromotionPackage;
    std::function<void(int placement)> showAnnouncement;
    std::function<void(int taskType)> rewardFreeCoinTask;
    std::function<void()> reportKnockOutAction;
    // Online services: network reachable (empty: reachable).
    std::function<bool()> hasInternet;
};

}  // namespace game
