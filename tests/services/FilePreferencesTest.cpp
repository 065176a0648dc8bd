/*
 * Exercises a store of typed values kept in one JSON file. Setters change memory and only Save
 * writes, so the tests open a second store on the same path to see what reached the disk. Damage
 * is handled at two levels: an unusable file is set aside whole, while a bad entry in a good file
 * is dropped alone.
 */
#include "engine/services/FilePreferences.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/services/TempFolder.h"

namespace {

using brakkel_test::ReadText;
using brakkel_test::TempFolder;
using brakkel_test::WriteText;
using engine::FilePreferences;

TEST(FilePreferences, RoundTripKeepsValuesAndTypes) {
    TempFolder folder;
    // The config folder is not created here, so Save has to make it.
    const auto path = folder / "config/preferences.json";
    {
        FilePreferences prefs(path);
        prefs.SetString("Language", "zh-Hant");
        prefs.SetString("name", "Bj\xC3\xB6rk \"quoted\"\n");
        // The smallest int is written as a subtraction because 2147483648 does not fit in an int,
        // so negating that literal would not give an int.
        prefs.SetInt("count", -2147483647 - 1);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetFloat("whole", 2.0f);
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
    }
    const FilePreferences loaded(path);
    EXPECT_EQ(loaded.GetString("Language"), "zh-Hant");
    EXPECT_EQ(loaded.GetString("name"), "Bj\xC3\xB6rk \"quoted\"\n");
    EXPECT_EQ(loaded.GetInt("count"), -2147483647 - 1);
    // Compared exactly on purpose: the text in the file must carry enough digits to give back the
    // same float.
    EXPECT_EQ(loaded.GetFloat("volume"), 0.1f);
    // A float with a whole value stays a float, and each getter only reads its own type.
    EXPECT_EQ(loaded.GetFloat("whole"), 2.0f);
    EXPECT_EQ(loaded.GetInt("whole", 7), 7);
    EXPECT_EQ(loaded.GetString("count", "fallback"), "fallback");
    EXPECT_FALSE(loaded.HasKey("gone"));
    EXPECT_EQ(loaded.GetString("missing", "dflt"), "dflt");
}

TEST(FilePreferences, UnsavedChangesAreNotWritten) {
    TempFolder folder;
    const auto path = folder / "preferences.json";
    {
        FilePreferences prefs(path);
        prefs.SetString("Language", "fr");
        ASSERT_TRUE(prefs.Save());
        // This change comes after the last Save, and the block then ends, so the test also shows
        // that the destructor does not save.
        prefs.SetString("Language", "de");
        EXPECT_EQ(prefs.GetString("Language"), "de");
    }
    EXPECT_EQ(FilePreferences(path).GetString("Language"), "fr");
}

TEST(FilePreferences, CorruptFileIsSetAsideAndStoreStartsEmpty) {
    // The array is valid JSON but still counts as corrupt, since the top level must be an object.
    // The last case is a file that exists with no content.
    const std::vector<std::string> corrupt = {
        "{\"Language\": {\"type\": \"string\", \"va",  // cut off mid-write
        "[1, 2, 3]",
        "\x89PNG garbage",
        "",
    };
    for (const auto& content : corrupt) {
        TempFolder folder;
        const auto path = folder / "preferences.json";
        WriteText(path, content);
        const engine::LogCapture log;
        FilePreferences prefs(path);
        EXPECT_FALSE(prefs.HasKey("Language"));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << content;
        auto aside = path;
        // Appends to the file name itself, giving preferences.json.corrupt; the / operator would
        // name a child of the file.
        aside += ".corrupt";
        EXPECT_EQ(ReadText(aside), content) << "the bad file is kept for inspection";
        prefs.SetString("Language", "ja");
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(FilePreferences(path).GetString("Language"), "ja");
    }
}

TEST(FilePreferences, MalformedEntriesAreDroppedOthersKept) {
    TempFolder folder;
    const auto path = folder / "preferences.json";
    // One good entry among three bad ones: a value that does not match its type, a number above
    // the int limit of 2147483647, and a bare value with no type. Each bad one costs one warning,
    // hence 3 below.
    WriteText(path, R"({"ok": {"type": "string", "value": "yes"},
                        "wrongType": {"type": "int", "value": "seven"},
                        "huge": {"type": "int", "value": 99999999999},
                        "bare": 5})");
    const engine::LogCapture log;
    const FilePreferences prefs(path);
    EXPECT_EQ(prefs.GetString("ok"), "yes");
    EXPECT_FALSE(prefs.HasKey("wrongType"));
    EXPECT_FALSE(prefs.HasKey("huge"));
    EXPECT_FALSE(prefs.HasKey("bare"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
}

}  // namespace
