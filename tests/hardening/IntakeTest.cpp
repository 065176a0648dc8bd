// Bounded intake of what a user or a tester hands the game: scripts of any size or length,
// photos of any size or cut short, a full disk under the analytics file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/image/Image.h"
#include "engine/input/InputScript.h"
#include "engine/services/DiskFileSystem.h"
#include "engine/services/LoggedAnalytics.h"
#include "game/native/PhotoPicker.h"
#include "tests/services/TempFolder.h"

namespace {

using engine::InputScript;
using engine::LogLevel;

// Each case fixes the exact number of error lines, so a loader that logs once for each bad entry
// fails as surely as one that logs nothing.
TEST(ScriptIntake, SizeAndEntriesAreBoundedWithOneLineEach) {
    brakkel_test::TempFolder folder;
    // Builds a JSON array of COUNT copies of ENTRY: 3 and "7" give "[7,7,7]".
    auto entries = [](std::size_t count, const std::string& entry) {
        std::string text = "[";
        text.reserve(count * (entry.size() + 1) + 2);
        for (std::size_t i = 0; i < count; ++i) text += (i == 0 ? "" : ",") + entry;
        return text + "]";
    };
    // A script whose entries are all bad still counts as played, with kept 0; only a file over the
    // size limit yields no script at all.
    struct Case {
        const char* name;
        std::string path;  // read from this file (written from text when empty)
        std::string text;
        bool played;
        std::size_t kept;
        int errors;
        const char* line;
    };
    const std::string touch = R"({"frame":1,"finger":0,"phase":"began","x":1,"y":1})";
    // The error counts add up from ten lines for single bad entries plus one summary: 50000 bad
    // entries give 10 + 1 lines, and the summary speaks of the other 49990. Passing the entry
    // limit adds one line more. Two bad entries stay under ten, so they get no summary.
    const Case cases[] = {
        {"an endless device", "/dev/zero", "", false, 0, 1, "larger than"},
        {"a file over the limit", "", std::string(InputScript::kMaxBytes + 1, ' '), false, 0, 1, "larger than"},
        {"more entries than the limit", "", entries(InputScript::kMaxEntries + 5000, "{\"frame\":1}"), true, 0, 1 + 10 + 1,
         "the rest are ignored"},
        {"many bad entries", "", entries(50000, "7"), true, 0, 10 + 1, "49990 more bad entries"},
        {"good entries after bad ones", "", "[7, 8, " + touch + "]", true, 1, 2, "entry 1 skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = c.path;
        if (path.empty()) {
            path = (folder / "script.json").string();
            // The temporary stream closes at the end of this statement, so the text is on disk
            // before LoadFile reads it.
            std::ofstream(path, std::ios::binary) << c.text;
        }
        engine::LogCapture log;
        const auto script = InputScript::LoadFile(path);
        EXPECT_EQ(script.has_value(), c.played);
        if (script) {
            EXPECT_EQ(script->size(), c.kept);
        }
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
        EXPECT_EQ(log.Count(LogLevel::Error, c.line), 1);
    }
}

/// PNG bytes whose header claims WIDTH x HEIGHT (the size is all a decoder looks at first).
std::vector<std::uint8_t> ClaimedPng(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> bytes = engine::Image(16, 16).EncodeToPng();
    // A PNG holds its width at byte 16 and its height at byte 20, each as four bytes, highest
    // first. 7071 becomes 00 00 1B 9F.
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
        bytes[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
    }
    return bytes;
}

/// A PNG or JPEG of WIDTH x HEIGHT, flat grey (compresses to little).
std::vector<std::uint8_t> Picture(int width, int height, bool jpeg) {
    engine::Image image(width, height);
    return jpeg ? image.EncodeToJpeg(80) : image.EncodeToPng();
}

/// JPEG bytes whose frame header claims WIDTH x HEIGHT.
std::vector<std::uint8_t> ClaimedJpeg(int width, int height) {
    std::vector<std::uint8_t> bytes = Picture(16, 16, true);
    // Starts after the two-byte start marker and looks for a frame header, FF C0 to FF C2. Height
    // comes before width here, unlike in a PNG, in two bytes each: 3000 is 0B B8 and 16000 is 3E
    // 80. The bound keeps i + 8 inside the data.
    for (std::size_t i = 2; i + 9 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] >= 0xC0 && bytes[i + 1] <= 0xC2) {
            bytes[i + 5] = static_cast<std::uint8_t>(height >> 8);
            bytes[i + 6] = static_cast<std::uint8_t>(height & 0xFF);
            bytes[i + 7] = static_cast<std::uint8_t>(width >> 8);
            bytes[i + 8] = static_cast<std::uint8_t>(width & 0xFF);
            break;
        }
    }
    return bytes;
}

TEST(PhotoIntake, ThePixelBudgetAndCutFilesAreRefused) {
    brakkel_test::TempFolder folder;
    engine::DiskFileSystem files;
    const std::vector<std::uint8_t> jpeg = Picture(640, 480, true);
    const std::vector<std::uint8_t> png = Picture(640, 480, false);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool stored;
    };
    // The accepted phone photo has about 12.2 million pixels, the refused claims about 50 and 48
    // million, so the budget must lie between. The cuts take off the JPEG's two-byte end marker or
    // the PNG's 12-byte IEND chunk; the same pictures pass whole, which pins the refusal on the
    // cut.
    const Case cases[] = {
        {"a phone photo", Picture(4032, 3024, true), true},
        {"a PNG claiming 7071 x 7071", ClaimedPng(7071, 7071), false},
        {"a JPEG claiming 16000 x 3000", ClaimedJpeg(16000, 3000), false},
        {"a JPEG cut in half", {jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2)}, false},
        {"a JPEG without its end marker", {jpeg.begin(), jpeg.end() - 2}, false},
        {"a PNG cut in half", {png.begin(), png.begin() + static_cast<long>(png.size() / 2)}, false},
        {"a PNG without IEND", {png.begin(), png.end() - 12}, false},
        {"a whole JPEG", jpeg, true},
        {"a whole PNG", png, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An encoder that returned nothing would otherwise let the refusal cases pass for the
        // wrong reason.
        ASSERT_FALSE(c.bytes.empty());
        const auto file = folder / "photo.bin";
        // Removes the photo an earlier case stored; left there, it would fail the existence check
        // of the next refused case.
        std::filesystem::remove(folder / game::PhotoPicker::kPhotoFileName);
        ASSERT_TRUE(files.Write(file, c.bytes));
        std::string answer;
        // The callback writes to answer by reference, and the checks read it right after Show, so
        // the picker has to answer before Show returns.
        game::PhotoPicker picker(folder.path(), files, [&](const std::string& message, const std::string&) { answer = message; });
        picker.SetPresetPhoto(file);
        engine::LogCapture log;
        picker.Show(game::PhotoPicker::Source::Album);
        EXPECT_EQ(answer, c.stored ? "gotImageFromAlbum" : "gotImageFromAlbumFailed");
        EXPECT_EQ(std::filesystem::exists(folder / game::PhotoPicker::kPhotoFileName), c.stored);
        if (!c.stored) {
            EXPECT_GE(log.Count(LogLevel::Error), 1) << "refused with a line";
        }
    }
}

TEST(AnalyticsIntake, AFullDiskIsToldOnce) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    // /dev/full opens normally but fails each write as a full disk would. Five events must
    // therefore leave one error line, not five.
    engine::LoggedAnalytics analytics(std::filesystem::path("/dev/full"));
    engine::LogCapture log;
    for (int i = 0; i < 5; ++i) analytics.LogEvent("kill", {{"weapon", "bat"}}, false);
    EXPECT_EQ(log.Count(LogLevel::Error, "analytics: cannot append"), 1);
}

}  // namespace
