#pragma once
// What the game state asks of the play scene, the HUD and the online services, as plain hooks.
// The subsystems that own those services fill them in when they land; until then every hook
// may stay empty and the game state carries on without it.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"

namespace engine {
class GameObject;
}

namespace game {

struct StateStandIns {
    // A data table's text by resource name ("tables/weapons"); nullopt when missing. Empty:
    // read data/<name>.csv through the file service, from GameModel::dataFolder.
    std::function<std::optional<std::string>(std::string_view name)> loadTable;
    // Main camera's aspect (width over height); 16:9 when empty.
    std::function<float()> screenAspect;
    // Play scene.
    std::function<void(int weapon)> selectWeapon;
    std::function<void(int stage)> selectStage;
    std::function<int()> currentWeapon;
    std::function<int()> currentBoss;
    std::function<void(int count)> dropCoinsOnGround;
    std::function<void(int count)> dropDiamondsOnGround;
    // Online services: the server's offset of the clock.
    std::function<void()> checkServer;
    // Text of a come-back notification and of its button.
    std::function<std::string()> comeBackText;
    std::function<std::string()> comeBackActionLabel;

    // Play scene: drops COUNT weapon-part pickups whose parts are drawn when collected
    // (GameModel::PickBossDroppedWeaponPart).
    std::function<void(int count)> dropRandomBossItem;
    // Play scene: the interface root the what's-new panel is placed under; null or empty: the
    // panel stays at the scene's top level.
    std::function<engine::GameObject*()> interfaceRoot;
    // Narrator: plays a line by NarratorMessageID; plays the line of a collected weapon.
    std::function<void(int message)> playNarratorMessage;
    std::function<void(int weapon)> playWeaponCollectedMessage;
    // HUD: the workshop screen is open (its own "done" display replaces the narrator's line).
    std::function<bool()> workshopIsOpen;
    // Advertising: the boss-death decision, run ServerVars::bossDeathAdDelay seconds after a
    // plain knock-out, with the knock-outs of this run.
    std::function<void(int runKills)> decideBossDeathAd;
    // Advertising: shows and pays the promotion package. Empty: paid at once (income Gameplay).
    std::function<void(int coins, int diamonds, int hearts, engine::DateTime endsAt)> rewardPromotionPackage;
    // Statistics: the total play time in whole minutes, once a second.
    std::function<void(int minutes)> logPlayTime;
    // Network reachable (empty: reachable).
    std::function<bool()> hasInternet;
    // The other edition's saves: whether all three exist (empty: asks the native plug-in) and
    // their bytes (empty: read from the plug-in's pasteboard).
    std::function<bool()> regularSavesExist;
    std::function<std::array<std::optional<std::vector<std::uint8_t>>, 3>()> readRegularSaves;
    // Statistics: the weapon in hand when the game goes to the background and comes back.
    std::function<void(int weapon)> weaponDeselected;
    std::function<void(int weapon)> weaponSelected;
    // Narrator: the introduction of a new game.
    std::function<void()> introTutorial;
    // Advertising: a start-up placement (0 or 1); a free-coin task left running, paid at start.
    std::function<void(int placement)> showAnnouncement;
    std::function<void(int taskType)> rewardFreeCoinTask;
    // HUD: loads the custom-boss banner unless it is loaded already.
    std::function<void()> loadBanner;
    // Ends the application (empty: asks the running engine application to quit).
    std::function<void()> quitApplication;
};

}  // namespace game
