#pragma once
// Where the game's server is and the keys of the outside services. Nothing is built in: the
// base address comes from the preferences file, then the BRAKKEL_SERVER environment variable,
// then --server (the last one set wins); keys are preferences with empty defaults.

#include <string>
#include <string_view>

#include "engine/services/Environment.h"

namespace engine {
class Preferences;
}

namespace game {

struct ServerSettings {
    /// Base of every request ("" when none is set or the address was refused: offline).
    std::string baseUrl;
    /// The connection check's one form field (its name and value are the same text).
    std::string checkField;
    /// Extra certificate bundle to trust (a test's or a private server's CA); empty: the system's.
    std::string caBundle;
    std::string analyticsKey;
    /// When set, analytics events are also appended to this file as JSON lines.
    std::string analyticsFile;
    std::string adsKey;
    std::string offerWallId;
    std::string offerWallSecret;
    /// Pages the rate prompt and the free-coin link tasks open ("" opens nothing).
    std::string ratePage;
    std::string linkPage1;
    std::string linkPage2;

    // Preference keys and environment variables.
    static constexpr std::string_view kUrlKey = "server.url";
    static constexpr std::string_view kUrlVariable = "BRAKKEL_SERVER";
    static constexpr std::string_view kCaBundleKey = "server.caBundle";
    static constexpr std::string_view kCaBundleVariable = "BRAKKEL_SERVER_CA";

    /// The settings from PREFS, ENV and COMMAND_LINE_URL (the --server value). A refused base
    /// address is logged once and left empty.
    static ServerSettings Resolve(const engine::Preferences& prefs, const engine::EnvironmentReader& env,
                                  std::string_view commandLineUrl);
    /// The settings in force; filled by Install, empty (offline) until then.
    static ServerSettings& Current();
    /// Resolves the settings from the installed preferences and the process environment and puts
    /// the matching web client (the configured CA) and analytics in place.
    static void Install(std::string_view commandLineUrl);
};

}  // namespace game
