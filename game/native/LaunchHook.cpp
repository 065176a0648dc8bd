/*
 * Turns the locale settings of the environment into a short language code, stores it, and maps
 * such a code to the game's language number. RecordLanguage drives the first half through
 * CodeFromEnvironment, which picks one setting and hands it to CodeFromLocale. LanguageForCode is
 * the reading half, so the spellings CodeFromLocale returns must match the table kGameCodes
 * exactly.
 */
#include "game/native/LaunchHook.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/base/Log.h"

namespace game {
namespace {

std::string Lower(std::string_view text) {
    std::string result(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

bool IsLetters(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

// The codes in the order the game compares them, with the language value each gives.
constexpr std::array<std::pair<std::string_view, int>, 14> kGameCodes = {{
    {"zh-Hans", 1}, {"zh-Hant", 2}, {"ja", 3}, {"sv", 7}, {"fr", 6}, {"de", 5}, {"es", 8},
    {"ko", 4}, {"ru", 9}, {"it", 10}, {"da", 11}, {"nl", 12}, {"tr", 13}, {"nb", 14},
}};

}  // namespace

std::string LaunchHook::CodeFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::string_view withoutModifier = locale.substr(0, locale.find('@'));
    // With no mark found, find gives npos and substr keeps the whole text. "de_DE.UTF-8@euro"
    // becomes "de_DE.UTF-8", then "de_DE", and below language "de" and territory "de".
    const std::string_view name = withoutModifier.substr(0, withoutModifier.find('.'));
    const std::size_t separator = name.find_first_of("_-");
    const std::string language = Lower(name.substr(0, separator));
    const std::string territory =
        separator == std::string_view::npos ? std::string() : Lower(name.substr(separator + 1));
    // "C.UTF-8" arrives here as "c" and gives "en", as does an empty name or one with digits in
    // its language part.
    if (!IsLetters(language) || language.size() > 3 || language == "c" || language == "posix") return "en";
    if (language == "zh") {
        if (territory == "tw" || territory == "hk" || territory == "mo" || territory == "hant") return "zh-Hant";
        return "zh-Hans";
    }
    if (language == "nb" || language == "nn" || language == "no") return "nb";
    // Codes outside the game's table pass through too: "pl_PL" is recorded as "pl", for which
    // LanguageForCode gives 0.
    return language;
}

std::string LaunchHook::CodeFromEnvironment(const engine::EnvironmentReader& env) {
    if (const auto list = env("LANGUAGE")) {
        std::string_view rest(*list);
        while (!rest.empty()) {
            const std::string_view entry = rest.substr(0, rest.find(':'));
            if (!entry.empty()) return CodeFromLocale(entry);
            // Reached only when the entry is empty, so this drops a single colon: ":de:fr" becomes
            // "de:fr" and the next round returns "de".
            rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const auto value = env(name);
        // An empty variable counts as unset: an empty LC_ALL with LANG "sv_SE.UTF-8" gives "sv".
        if (value && !value->empty()) return CodeFromLocale(*value);
    }
    return "en";
}

void LaunchHook::RecordLanguage(engine::Preferences& preferences, const engine::EnvironmentReader& env) {
    const std::string code = CodeFromEnvironment(env);
    preferences.SetString(kLanguageKey, code);
    preferences.Save();
    engine::Log::Info("preferred language: " + engine::EscapeForLog(code, 32));
}

int LaunchHook::LanguageForCode(std::string_view code) {
    for (const auto& [gameCode, language] : kGameCodes) {
        // The comparison is case-sensitive. "en" is not in the table and reaches the 0 below.
        if (code == gameCode) return language;
    }
    return 0;
}

}  // namespace game
