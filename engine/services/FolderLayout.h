#pragma once
// Where the game keeps its files on the desktop.
//   documents: save slots and the custom-face photo ($XDG_DATA_HOME/brakkel/, by default
//              ~/.local/share/brakkel/; --save-dir replaces it).
//   config:    preferences and the install identifier ($XDG_CONFIG_HOME/brakkel/).
//   shared:    folders both editions of the game can reach ($XDG_DATA_HOME/brakkel-shared/).
// With a save-dir override every folder moves below it, so a test or scripted run never touches
// the player's home folder.

#include <filesystem>
#include <optional>

#include "engine/services/Environment.h"

namespace engine {

class FolderLayout {
public:
    FolderLayout() = default;
    FolderLayout(std::filesystem::path documents, std::filesystem::path config, std::filesystem::path shared);

    /// The layout for ENV (XDG_DATA_HOME, XDG_CONFIG_HOME, HOME); SAVE_DIR, when given, holds
    /// everything: documents = SAVE_DIR, config = SAVE_DIR/config, shared = SAVE_DIR/shared.
    static FolderLayout Resolve(const EnvironmentReader& env, const std::optional<std::filesystem::path>& saveDir);

    const std::filesystem::path& Documents() const { return documents_; }
    const std::filesystem::path& Config() const { return config_; }
    const std::filesystem::path& Shared() const { return shared_; }

    /// Creates the three folders if needed; false (with an error logged) when one cannot be made.
    bool CreateAll() const;

private:
    std::filesystem::path documents_;
    std::filesystem::path config_;
    std::filesystem::path shared_;
};

}  // namespace engine
