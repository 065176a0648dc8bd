/*
 * Checks how LaunchHook turns the desktop's locale variables into a language code, and that code
 * into the game's language number. FakeEnvironment replaces the process environment, so the
 * results do not depend on the machine running the tests. CodeFromEnvironment and LanguageForCode
 * run as a pair over one table, and RecordLanguage is checked through a preferences file that is
 * written and then read back.
 */
#include "game/native/LaunchHook.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/services/FilePreferences.h"
#include "tests/services/TempFolder.h"

namespace {

using game::LaunchHook;

engine::EnvironmentReader FakeEnvironment(std::map<std::string, std::string> values) {
    // The lambda owns the map, so the reader stays usable after this function returns. An unset
    // name gives nullopt, which differs from a variable set to empty text.
    return [values = std::move(values)](std::string_view name) -> std::optional<std::string> {
        const auto found = values.find(std::string(name));
        if (found == values.end()) return std::nullopt;
        return found->second;
    };
}

TEST(LaunchHook, MapsDesktopLanguageSettingsToGameCodes) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string code;
        int language;
    };
    // Encoding and modifier are ignored: "de_AT.UTF-8@euro" becomes "de", then 5. For Chinese the
    // region picks the script, and "nn" and "no" fold into "nb". Portuguese keeps its own code
    // "pt" but shares number 0 with English.
    const std::vector<Case> cases = {
        {{{"LANG", "zh_CN.UTF-8"}}, "zh-Hans", 1},
        {{{"LANG", "zh_SG"}}, "zh-Hans", 1},
        {{{"LANG", "zh"}}, "zh-Hans", 1},
        {{{"LANG", "zh_TW.UTF-8"}}, "zh-Hant", 2},
        {{{"LANG", "zh_HK.Big5"}}, "zh-Hant", 2},
        {{{"LANG", "ja_JP.UTF-8"}}, "ja", 3},
        {{{"LANG", "ko_KR.UTF-8"}}, "ko", 4},
        {{{"LANG", "de_AT.UTF-8@euro"}}, "de", 5},
        {{{"LANG", "fr_CA"}}, "fr", 6},
        {{{"LANG", "sv_SE"}}, "sv", 7},
        {{{"LANG", "es_MX"}}, "es", 8},
        {{{"LANG", "ru_RU"}}, "ru", 9},
        {{{"LANG", "it_IT"}}, "it", 10},
        {{{"LANG", "da_DK"}}, "da", 11},
        {{{"LANG", "nl_BE"}}, "nl", 12},
        {{{"LANG", "tr_TR"}}, "tr", 13},
        {{{"LANG", "nb_NO.UTF-8"}}, "nb", 14},
        {{{"LANG", "nn_NO"}}, "nb", 14},
        {{{"LANG", "no_NO"}}, "nb", 14},
        {{{"LANG", "pt_BR.UTF-8"}}, "pt", 0},
        {{{"LANG", "en_GB.UTF-8"}}, "en", 0},
        {{{"LANG", "C.UTF-8"}}, "en", 0},
        {{{"LANG", "POSIX"}}, "en", 0},
        {{}, "en", 0},
        // Precedence: LANGUAGE's first non-empty entry, then LC_ALL, LC_MESSAGES, LANG.
        {{{"LANGUAGE", ":sv_SE:de"}, {"LC_ALL", "fr_FR"}, {"LANG", "it_IT"}}, "sv", 7},
        {{{"LANGUAGE", ""}, {"LC_ALL", "fr_FR"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "it_IT"}}, "fr", 6},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "it_IT"}}, "de", 5},
        {{{"LC_MESSAGES", ""}, {"LANG", "it_IT"}}, "it", 10},
    };
    for (const auto& c : cases) {
        const std::string code = LaunchHook::CodeFromEnvironment(FakeEnvironment(c.env));
        // The map is sorted by name, so this label shows the alphabetically first variable, which
        // need not be the one that decided the result.
        EXPECT_EQ(code, c.code) << (c.env.empty() ? "(empty)" : c.env.begin()->second);
        EXPECT_EQ(LaunchHook::LanguageForCode(code), c.language) << code;
    }
}

TEST(LaunchHook, RecordsTheCodeInPreferences) {
    brakkel_test::TempFolder folder;
    const auto path = folder / "preferences.json";
    {
        engine::FilePreferences prefs(path);
        LaunchHook::RecordLanguage(prefs, FakeEnvironment({{"LANG", "zh_TW.UTF-8"}}));
    }
    // A second object reads the file after the first is destroyed, so the code must have reached
    // the disk by then.
    EXPECT_EQ(engine::FilePreferences(path).GetString(LaunchHook::kLanguageKey), "zh-Hant");
}

}  // namespace
