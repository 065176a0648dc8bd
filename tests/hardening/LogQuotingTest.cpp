// Outside text through every path that quotes it in the log: names and values from a save, a
// server value, a preferences key, the server address, the command line and the photo's name.
// Whatever the text holds, the log must hold no control byte but the line feed, no C1 control
// and nothing that is not UTF-8, and an embedded NUL must not cut the line short.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/CommandLine.h"
#include "engine/services/JsonValue.h"
#include "game/native/PhotoPicker.h"
#include "game/play/PlaySceneBuilder.h"
#include "game/services/ServerSettings.h"
#include "game/state/SaveMigration.h"
#include "game/state/ServerVars.h"
#include "tests/hardening/GameProcess.h"
#include "tests/hardening/SafeText.h"
#include "tests/state/StateFixture.h"

namespace {

using brakkel_test::TerminalFault;

struct Hostile {
    const char* name;
    std::string text;
};

const std::vector<Hostile>& HostileTexts() {
    static const std::vector<Hostile> texts = {
        {"ESC", "reset\x1b" "c"},
        {"CSI", "\x1b[2J\x1b[31mred"},
        {"OSC with BEL", "\x1b]0;retitled\x07tail"},
        {"C1 CSI", "\xc2\x9b" "2J"},
        {"CR", "name\r[error] forged"},
        {"LF", "name\n[error] forged"},
        {"BS", "abc\b\b\b"},
        {"NUL", std::string("be\0fore-after", 13)},
        {"DEL", "x\x7fy"},
        {"invalid UTF-8", "\xff\xfe\xc0\xaf-z"},
        {"cut UTF-8", "euro \xe2\x82"},
        {"long, cut inside a character", std::string(47, 'n') + "\xc3\xa9\xc3\xa9" + std::string(300, 'm')},
    };
    return texts;
}

/// Every line (message and context) the capture holds must be terminal-safe, and a single line:
/// outside text never adds one.
void ExpectSafe(const engine::LogCapture& log, const Hostile& hostile) {
    ASSERT_FALSE(log.Lines().empty()) << "the path logged nothing";
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(TerminalFault(line.message, false), "") << line.message;
        EXPECT_EQ(TerminalFault(line.context, false), "") << line.context;
    }
    if (std::string(hostile.name) == "NUL") {
        bool tailKept = false;
        for (const engine::LogLine& line : log.Lines()) {
            tailKept = tailKept || (line.message + line.context).find("fore-after") != std::string::npos;
        }
        EXPECT_TRUE(tailKept) << "the NUL cut the line";
    }
}

class LogQuoting : public state_test::StateFixture {};

/// A new-game record whose class name, or first member name, is TEXT in the stream.
std::vector<std::uint8_t> RecordNamed(const std::string& text, const std::string& original) {
    std::vector<std::uint8_t> bytes = game::SaveFile().Serialise();
    std::string stream(bytes.begin(), bytes.end());
    const std::string prefixed = std::string(1, static_cast<char>(original.size())) + original;
    const std::size_t at = stream.find(prefixed);
    if (at == std::string::npos || text.size() > 127) return {};
    stream.replace(at, prefixed.size(), std::string(1, static_cast<char>(text.size())) + text);
    return {stream.begin(), stream.end()};
}

TEST_F(LogQuoting, OutsideTextReachesTheLogEscaped) {
    struct Path {
        const char* name;
        std::function<void(const std::string&)> feed;
    };
    const std::vector<Path> paths = {
        {"save class name",
         [this](const std::string& text) {
             WriteSlot(0, RecordNamed(text.substr(0, 120), game::SaveFile::className));
             game::SaveLoad::ReadSaveFile(game::SaveLoad::SlotFileName(0));
         }},
        {"save member name",
         [this](const std::string& text) {
             WriteSlot(0, RecordNamed(text.substr(0, 120), game::SaveFile().ToSaveObject().Members().front().name));
             game::SaveLoad::ReadSaveFile(game::SaveLoad::SlotFileName(0));
         }},
        {"save string value",
         [](const std::string& text) {
             game::SaveFile record;
             record.lastSavedVersion = text;
             (void)game::SaveMigration::Migrate(record, false, {});
         }},
        {"server value",
         [](const std::string& text) {
             nlohmann::ordered_json reply = {{"autoSaveSeconds", text}};
             game::ServerVars vars;
             vars.LoadServerVarsFromServer(engine::JsonValue(reply), [](int) { return false; });
         }},
        {"preferences key",
         [this](const std::string& text) {
             // Controls written as JSON escapes; other bytes as they are (a file with invalid
             // UTF-8 is no JSON and is set aside, which logs too).
             std::string key;
             for (const char c : text) {
                 char escaped[8];
                 std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                 key += static_cast<unsigned char>(c) < 0x20 ? std::string(escaped) : std::string(1, c);
             }
             const auto file = dir_ / "config" / "hostile.json";
             std::ofstream(file, std::ios::binary) << "{\"" << key << "\": 5}";
             engine::FilePreferences prefs(file);
         }},
        {"server address",
         [](const std::string& text) {
             engine::FilePreferences prefs(std::filesystem::temp_directory_path() / "brakkel-none" / "p.json");
             game::ServerSettings::Resolve(prefs, {}, "http://example.com/" + text);
         }},
        {"--weapon", [](const std::string& text) { (void)game::PlaySceneBuilder::StartWeapon(text, 0); }},
        {"--photo",
         [this](const std::string& text) {
             game::PhotoPicker picker(dir_, engine::Services::Files(), [](const std::string&, const std::string&) {});
             picker.SetPresetPhoto(dir_ / text);
             picker.Show(game::PhotoPicker::Source::Album);
         }},
    };
    for (const Path& path : paths) {
        for (const Hostile& hostile : HostileTexts()) {
            SCOPED_TRACE(std::string(path.name) + " / " + hostile.name);
            engine::LogCapture log;
            path.feed(hostile.text);
            ExpectSafe(log, hostile);
        }
    }
}

TEST(LogQuotingCommandLine, BadValuesAndUnknownOptionsAreQuotedEscaped) {
    for (const Hostile& hostile : HostileTexts()) {
        SCOPED_TRACE(hostile.name);
        for (const std::vector<std::string_view>& args :
             {std::vector<std::string_view>{"--start-time", hostile.text}, std::vector<std::string_view>{hostile.text},
              std::vector<std::string_view>{"--frames", hostile.text}}) {
            const auto parsed = engine::CommandLine::Parse(std::span<const std::string_view>(args));
            const auto* error = std::get_if<engine::CommandLineError>(&parsed);
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(TerminalFault(error->message, false), "") << error->message;
        }
    }
}

// The whole executable: what reaches its stderr from a hostile weapon, server address, photo,
// start time and unknown option.
TEST(LogQuotingRun, TheTerminalSeesNoRawControlBytes) {
    const auto dir = std::filesystem::temp_directory_path() / ("brakkel-quoting-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string hostile = std::string("\x1b]0;retitled\x07\x1b[2J\xc2\x9b\r\b\xff", 17);
    const std::vector<std::vector<std::string>> runs = {
        {"--headless", "--frames", "2", "--log-level", "info", "--save-dir", (dir / "a").string(), "--weapon", hostile,
         "--server", "http://example.com/" + hostile, "--photo", (dir / hostile).string()},
        {"--start-time", hostile},
        {"--" + hostile},
    };
    for (const std::vector<std::string>& args : runs) {
        SCOPED_TRACE(args.front());
        const brakkel_test::ProcessResult run = brakkel_test::RunGameProcess(args, dir / "err.txt");
        EXPECT_NE(run.status, -1);
        EXPECT_EQ(TerminalFault(run.err, true), "") << run.err;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
