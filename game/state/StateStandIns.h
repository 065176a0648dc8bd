#pragma once
// What the game state asks of the play scene, the HUD and the online services, as plain hooks.
// The subsystems that own those services fill them in when they land; until then every hook
// may stay empty and the game state carries on without it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
};

}  // namespace game
