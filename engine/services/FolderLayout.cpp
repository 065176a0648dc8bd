/*
 * Works out the game's three folders, either below one override folder or from environment
 * variables. Resolve only computes paths; no folder is made until CreateAll runs.
 */
#include "engine/services/FolderLayout.h"

#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kGameFolder = "brakkel";
constexpr const char* kSharedFolder = "brakkel-shared";

// XDG base folders must be absolute; a relative value is ignored as the XDG rules require.
std::optional<std::filesystem::path> AbsoluteVariable(const EnvironmentReader& env, std::string_view name) {
    const std::optional<std::string> value = env(name);
    // An empty variable counts as unset.
    if (!value || value->empty()) return std::nullopt;
    std::filesystem::path path(*value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

// Tries the variable, then HOME, then the working folder. With XDG_DATA_HOME="data" and
// HOME=/home/u, the relative value is skipped and the result is /home/u/.local/share.
std::filesystem::path BaseFolder(const EnvironmentReader& env, std::string_view variable,
                                 const std::filesystem::path& underHome) {
    if (auto explicitFolder = AbsoluteVariable(env, variable)) return *explicitFolder;
    if (auto home = AbsoluteVariable(env, "HOME")) return *home / underHome;
    Log::Warning("neither " + std::string(variable) + " nor HOME is set; using the working folder");
    return std::filesystem::current_path() / underHome;
}

}  // namespace

FolderLayout::FolderLayout(std::filesystem::path documents, std::filesystem::path config, std::filesystem::path shared)
    : documents_(std::move(documents)), config_(std::move(config)), shared_(std::move(shared)) {}

FolderLayout FolderLayout::Resolve(const EnvironmentReader& env, const std::optional<std::filesystem::path>& saveDir) {
    if (saveDir && !saveDir->empty()) {
        // Made absolute at once, so a later change of working folder does not move the files.
        // "run" resolved in /tmp gives /tmp/run, /tmp/run/config and /tmp/run/shared; the
        // environment is not consulted.
        const std::filesystem::path root = std::filesystem::absolute(*saveDir);
        return FolderLayout(root, root / "config", root / "shared");
    }
    const std::filesystem::path data = BaseFolder(env, "XDG_DATA_HOME", std::filesystem::path(".local") / "share");
    const std::filesystem::path config = BaseFolder(env, "XDG_CONFIG_HOME", ".config");
    return FolderLayout(data / kGameFolder, config / kGameFolder, data / kSharedFolder);
}

bool FolderLayout::CreateAll() const {
    bool ok = true;
    // Carries on after a failure so that each folder that cannot be made is logged. A folder that
    // already exists is not an error.
    for (const auto* folder : {&documents_, &config_, &shared_}) {
        std::error_code error;
        std::filesystem::create_directories(*folder, error);
        if (error) {
            Log::Error("cannot create folder " + folder->string() + ": " + error.message());
            ok = false;
        }
    }
    return ok;
}

}  // namespace engine
