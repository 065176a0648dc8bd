/*
 * Points the engine's global services and settings at a private temporary folder for as long as
 * the object lives, so that a test starts from a known state. The constructor makes the folder
 * before the preferences are opened in it, and the destructor resets the services before deleting
 * it. Since that state is global, two of these must not be alive at once.
 */
#pragma once
// A built game's surroundings for one test: a fresh save folder with real files, preferences and
// notifications, empty weapon and pickup rings, default physics and input. Everything is put
// back and the folder removed when it goes.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Resources.h"
#include "engine/services/DiskFileSystem.h"
#include "engine/services/FilePreferences.h"
#include "engine/services/LoggedNotifications.h"
#include "engine/services/Services.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/state/GameModel.h"

namespace game::testing {

class GameFolders {
public:
    // The process id keeps test programs that run side by side out of each other's folders. The
    // seed makes the random rolls repeat from run to run.
    GameFolders(const std::string& name, int seed)
        : dir_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        // The log stays silent unless PLAY_TEST_LOG is set; even an empty value turns it on.
        engine::Log::SetPrintEnabled(std::getenv("PLAY_TEST_LOG") != nullptr);
        engine::Random::InitState(seed);
        engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});
        std::filesystem::create_directories(dir_ / "config");
        engine::Services::SetFolders(engine::FolderLayout(dir_, dir_ / "config", dir_ / "shared"));
        engine::Services::SetFiles(std::make_shared<engine::DiskFileSystem>());
        engine::Services::SetNotifications(std::make_shared<engine::LoggedNotifications>());
        engine::Services::SetPrefs(std::make_shared<engine::FilePreferences>(dir_ / "config" / "preferences.json"));
        WeaponManagerHandler::ClearRings();
        PlayScene::ClearDropRing();
        engine::PhysicsWorld::Instance().ResetSettings();
        engine::Input::Reset();
        engine::Input::SetScreenSize(960, 640);
        GameModel::dataFolder = BRAKKEL_DATA_DIR;
    }
    ~GameFolders() {
        engine::Services::Reset();
        WeaponManagerHandler::ClearRings();
        PlayScene::ClearDropRing();
        // The overload with an error code reports a failed removal without throwing; an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    // A copy would delete the folder and reset the services while the first object still needs
    // them.
    GameFolders(const GameFolders&) = delete;
    GameFolders& operator=(const GameFolders&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

}  // namespace game::testing
