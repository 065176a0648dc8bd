#pragma once
// The launch hook: records the player's preferred language under the preference "Language"
// before the game starts, as a code the game's first-start language choice compares.
//
// The desktop reads it from the first entry of LANGUAGE's colon list, else LC_ALL, LC_MESSAGES,
// LANG (the first that is set and not empty). Codes: "zh-Hans" (Chinese, first script: zh_CN,
// zh_SG and plain zh), "zh-Hant" (second script: zh_TW, zh_HK, zh_MO), "nb" (Norwegian: nb, nn,
// no), otherwise the two- or three-letter language ("ja", "fr", ...); "en" for C, POSIX or
// nothing set.

#include <string>
#include <string_view>

#include "engine/services/Environment.h"
#include "engine/services/Preferences.h"

namespace game {

class LaunchHook {
public:
    static constexpr const char* kLanguageKey = "Language";

    /// The language code for one locale name such as "de_DE.UTF-8@euro" or "zh_TW".
    static std::string CodeFromLocale(std::string_view locale);
    /// The language code of the desktop's settings in ENV.
    static std::string CodeFromEnvironment(const engine::EnvironmentReader& env);
    /// Stores CodeFromEnvironment under "Language" and saves the preferences.
    static void RecordLanguage(engine::Preferences& preferences, const engine::EnvironmentReader& env);

    /// The game's language value for a stored code, compared in the game's fixed order:
    /// Chinese first script 1, second script 2, Japanese 3, Swedish 7, French 6, German 5,
    /// Spanish 8, Korean 4, Russian 9, Italian 10, Danish 11, Dutch 12, Turkish 13,
    /// Norwegian 14; anything else 0 (English).
    static int LanguageForCode(std::string_view code);
};

}  // namespace game
