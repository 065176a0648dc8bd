/*
 * Drives the desktop plugin against real files in a temporary folder. A photo request opens the
 * picker, a dropped file or Cancel closes it, and the answer arrives through a handler that
 * appends message and argument to an AnswerLog. Save files go from one plugin to another through
 * the pasteboard, which two plugins reach by having the same shared folder but separate documents.
 * The advertising identifier is kept in a file under the config folder, so a second plugin on the
 * same folders reads the same one.
 */
#include "game/native/DesktopNativePlugin.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/image/Image.h"
#include "engine/services/DiskFileSystem.h"
#include "tests/services/TempFolder.h"

namespace {

using brakkel_test::Bytes;
using brakkel_test::ReadText;
using brakkel_test::TempFolder;
using brakkel_test::WriteText;
using game::DesktopNativePlugin;

// Keeps the answers in order of arrival. Handler captures this, so the log must stay at its
// address and outlive the plugin that holds the handler; the tests therefore declare the log
// before its plugin.
struct AnswerLog {
    std::vector<std::pair<std::string, std::string>> answers;
    game::PhotoPicker::Answer Handler() {
        return [this](const std::string& message, const std::string& argument) {
            answers.emplace_back(message, argument);
        };
    }
};

// A disk whose writes all fail, as on a full or read-only drive.
class FailingWrites final : public engine::FileSystem {
public:
    // Reading, like the other calls below, goes to the real disk, so a photo can still be loaded
    // and decoded and the write is the only step that fails.
    std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path, std::size_t max) const override {
        return disk_.Read(path, max);
    }
    bool Write(const std::filesystem::path&, std::span<const std::uint8_t>) override { return false; }
    bool Exists(const std::filesystem::path& path) const override { return disk_.Exists(path); }
    bool Delete(const std::filesystem::path& path) override { return disk_.Delete(path); }
    bool Move(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return disk_.Move(from, to);
    }

private:
    engine::DiskFileSystem disk_;
};

// Returns the path it was given, so the call can stand directly inside OnFileDropped. Row 0 is the
// bottom of an image, so the band starts at height * 3 / 4 and runs up: for a height of 2000 it
// fills rows 1500 to 1999.
std::filesystem::path WritePhoto(const std::filesystem::path& path, int width, int height) {
    engine::Image photo(width, height, engine::Rgba8{200, 40, 40, 255});
    // A blue band across the top, to check the photo is not flipped.
    for (int y = height * 3 / 4; y < height; ++y) {
        for (int x = 0; x < width; ++x) photo.SetPixel(x, y, engine::Rgba8{40, 40, 200, 255});
    }
    const auto bytes = photo.EncodeToPng();
    engine::DiskFileSystem().Write(path, bytes);
    return path;
}

class NativePluginTest : public ::testing::Test {
protected:
    // The order of these members matters: the folders are built from root, and the plugin takes
    // the folders, the disk and the handler of the log, so it comes last and is destroyed first.
    TempFolder root;
    engine::FolderLayout folders{root / "docs", root / "config", root / "shared"};
    engine::DiskFileSystem disk;
    AnswerLog log;
    DesktopNativePlugin plugin{folders, disk, log.Handler()};
};

TEST_F(NativePluginTest, DroppedPhotoIsStoredScaledAndAnswered) {
    struct Case {
        int width, height, storedWidth, storedHeight;
    };
    // The longer side is brought down to 1024 and the other follows in proportion: 2000 * 1024 /
    // 3000 is 682.67, stored as 683, and 500 x 2048 halves to 250 x 1024. The other two sizes
    // already fit and are kept, so a small photo is not enlarged.
    for (const Case& c : {Case{3000, 2000, 1024, 683}, Case{1024, 768, 1024, 768}, Case{500, 2048, 250, 1024},
                          Case{40, 30, 40, 30}}) {
        // The plugin and its log serve all four cases, so old answers must go before the size
        // check below can mean one answer per drop. The stored file has the same name each time,
        // so a later case also shows that it is replaced.
        log.answers.clear();
        const auto photo = WritePhoto(root / "drop.png", c.width, c.height);
        plugin.GetImageFromAlbum();
        EXPECT_TRUE(plugin.Picker().IsShown());
        EXPECT_TRUE(log.answers.empty()) << "nothing is answered until a photo arrives";
        plugin.OnFileDropped(photo);
        const auto stored = folders.Documents() / "CustomBoss.jpg";
        ASSERT_EQ(log.answers.size(), 1u);
        EXPECT_EQ(log.answers[0], (std::pair<std::string, std::string>{"gotImageFromAlbum", stored.string()}));
        EXPECT_FALSE(plugin.Picker().IsShown());
        const auto bytes = disk.Read(stored, 1 << 26);
        ASSERT_TRUE(bytes.has_value());
        const auto header = engine::ImageHeader::Probe(*bytes);
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->format, engine::ImageFormat::Jpeg);
        const auto decoded = engine::Image::Decode(*bytes);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->width(), c.storedWidth);
        EXPECT_EQ(decoded->height(), c.storedHeight);
        // JPEG changes colours slightly, so the test does not ask for exact values. Blue is 200 in
        // the band and 40 below it, red the other way round, and 150 lies clearly between them; a
        // flipped photo would fail both checks.
        EXPECT_GT(decoded->GetPixel(0, c.storedHeight - 1).b, 150) << "top stays on top";
        EXPECT_GT(decoded->GetPixel(0, 0).r, 150);
    }
}

TEST_F(NativePluginTest, NoCameraSoCameraRequestAnswersAsAlbum) {
    EXPECT_FALSE(plugin.CheckIfDeviceHasCamera());
    plugin.GetImageFromCamera();
    // The drop is accepted although the camera was asked for, because that request opens the same
    // picker and gives the album's message.
    plugin.OnFileDropped(WritePhoto(root / "p.png", 8, 8));
    ASSERT_EQ(log.answers.size(), 1u);
    EXPECT_EQ(log.answers[0].first, "gotImageFromAlbum");
}

TEST_F(NativePluginTest, EveryFailureAnswersTheFailedMessage) {
    WriteText(root / "notes.png", "this is not an image");
    const auto good = WritePhoto(root / "good.png", 16, 16);
    const auto stored = folders.Documents() / "CustomBoss.jpg";
    struct Case {
        const char* what;
        std::filesystem::path file;
        bool failingDisk;
    };
    // The cases stop at three different stages: reading, decoding and writing. Only the last uses
    // the good photo, so nothing but the write can go wrong there.
    for (const Case& c : {Case{"missing file", root / "absent.png", false}, Case{"not an image", root / "notes.png", false},
                          Case{"write fails", good, true}}) {
        AnswerLog answers;
        FailingWrites failing;
        // The two file systems are different classes, so the conditional needs the cast to the
        // shared base to have one type. It yields a reference, and the chosen object is not
        // copied.
        DesktopNativePlugin subject(folders, c.failingDisk ? static_cast<engine::FileSystem&>(failing) : disk,
                                    answers.Handler());
        const engine::LogCapture capture;
        subject.GetImageFromAlbum();
        subject.OnFileDropped(c.file);
        ASSERT_EQ(answers.answers.size(), 1u) << c.what;
        EXPECT_EQ(answers.answers[0], (std::pair<std::string, std::string>{"gotImageFromAlbumFailed", ""})) << c.what;
        // No case here succeeds, so the stored photo must never appear, not even after the failed
        // write. The check goes through the real disk.
        EXPECT_FALSE(disk.Exists(stored)) << c.what;
        EXPECT_GE(capture.Count(engine::LogLevel::Error), 1) << c.what;
    }
}

TEST_F(NativePluginTest, DropWithoutRequestIsIgnoredAndCancelFails) {
    plugin.OnFileDropped(WritePhoto(root / "p.png", 8, 8));
    EXPECT_TRUE(log.answers.empty());
    plugin.Picker().Cancel();
    EXPECT_TRUE(log.answers.empty()) << "nothing to cancel";
    plugin.GetImageFromAlbum();
    plugin.Picker().Cancel();
    // Still one answer in total: neither the early drop nor the first cancel was remembered and
    // delivered once a request came.
    ASSERT_EQ(log.answers.size(), 1u);
    EXPECT_EQ(log.answers[0], (std::pair<std::string, std::string>{"gotImageFromAlbumFailed", ""}));
}

TEST_F(NativePluginTest, PresetPhotoAnswersEveryRequestAtOnce) {
    // With a preset photo the answer is given inside the request call itself, with no drop, and
    // the picker is closed afterwards. The camera request again reports the album's message.
    plugin.SetPresetPhoto(WritePhoto(root / "preset.png", 20, 10));
    plugin.GetImageFromAlbum();
    plugin.GetImageFromCamera();
    ASSERT_EQ(log.answers.size(), 2u);
    EXPECT_EQ(log.answers[0].first, "gotImageFromAlbum");
    EXPECT_EQ(log.answers[1].first, "gotImageFromAlbum");
    EXPECT_FALSE(plugin.Picker().IsShown());
}

TEST_F(NativePluginTest, PasteboardCopyCheckAndLoad) {
    // The other edition: own documents, same shared folder.
    const engine::FolderLayout otherFolders{root / "other-docs", root / "other-config", root / "shared"};
    AnswerLog otherLog;
    DesktopNativePlugin other(otherFolders, disk, otherLog.Handler());

    EXPECT_FALSE(other.CheckForRegularSaves()) << "no pasteboard yet";
    // Loading with nothing on the pasteboard must leave the documents alone rather than create an
    // empty slot file.
    other.LoadSaveFiles();
    EXPECT_FALSE(disk.Exists(otherFolders.Documents() / "BRAKKEL_2_SAVE_0.sav"));

    // Two slots only: the check fails, and loading copies just those two.
    WriteText(folders.Documents() / "BRAKKEL_2_SAVE_0.sav", "slot zero");
    // The length of 8 keeps the zero byte and the text after it; built from the literal alone, the
    // string would end after "slot". This shows that saves are copied as bytes, not as C strings.
    WriteText(folders.Documents() / "BRAKKEL_2_SAVE_1.sav", std::string("slot\0one", 8));
    // These 31 bytes are longer than the 8 that replace them, so a write that did not shorten the
    // file would leave a tail behind.
    WriteText(otherFolders.Documents() / "BRAKKEL_2_SAVE_1.sav", "a much longer existing slot one");
    WriteText(otherFolders.Documents() / "BRAKKEL_2_SAVE_2.sav", "untouched");
    plugin.CopySaveFiles();
    // The check wants all three slots, while loading takes whichever are there. Slot 2 is not on
    // the pasteboard, so the existing file in the other documents is neither overwritten nor
    // deleted.
    EXPECT_FALSE(other.CheckForRegularSaves());
    other.LoadSaveFiles();
    EXPECT_EQ(ReadText(otherFolders.Documents() / "BRAKKEL_2_SAVE_0.sav"), "slot zero");
    EXPECT_EQ(ReadText(otherFolders.Documents() / "BRAKKEL_2_SAVE_1.sav"), std::string("slot\0one", 8))
        << "shorter bytes leave exactly those bytes";
    EXPECT_EQ(ReadText(otherFolders.Documents() / "BRAKKEL_2_SAVE_2.sav"), "untouched");

    // All three: the check passes and every slot arrives.
    WriteText(folders.Documents() / "BRAKKEL_2_SAVE_2.sav", "slot two");
    plugin.CopySaveFiles();
    EXPECT_TRUE(other.CheckForRegularSaves());
    other.LoadSaveFiles();
    EXPECT_EQ(ReadText(otherFolders.Documents() / "BRAKKEL_2_SAVE_2.sav"), "slot two");

    // A later copy replaces the whole item: a slot deleted since is no longer offered.
    std::filesystem::remove(folders.Documents() / "BRAKKEL_2_SAVE_0.sav");
    plugin.CopySaveFiles();
    EXPECT_FALSE(other.CheckForRegularSaves());
    EXPECT_FALSE(other.Pasteboard().HasEntry("save0"));
    EXPECT_TRUE(other.Pasteboard().HasEntry("save1"));
    // Only the published item remains on disk.
    int items = 0;
    // Three copies have been made by now, so a count of 1 shows that publishing an item also
    // removes the older ones. Children with other names are not counted.
    for (const auto& child : std::filesystem::directory_iterator(plugin.Pasteboard().Folder())) {
        items += child.path().filename().string().starts_with("item-") ? 1 : 0;
    }
    EXPECT_EQ(items, 1);
}

TEST_F(NativePluginTest, AdvertisingIdentifierIsStablePerInstall) {
    const std::string first = plugin.GetIDFA();
    EXPECT_TRUE(game::AdvertisingIdentifier::IsUuid(first)) << first;
    // Groups of 8, 4, 4, 4 and 12 digits with hyphens between them put the version digit at 8 + 1
    // + 4 + 1 = 14 and the variant digit at 14 + 4 + 1 = 19.
    EXPECT_EQ(first[14], '4') << "version 4";
    EXPECT_NE(std::string("89AB").find(first[19]), std::string::npos) << "RFC 4122 variant";
    EXPECT_EQ(plugin.GetIDFA(), first);
    AnswerLog otherLog;
    EXPECT_EQ(DesktopNativePlugin(folders, disk, otherLog.Handler()).GetIDFA(), first) << "read back from its file";

    // The same plugin has already returned a valid identifier, so a new one here proves that
    // GetIDFA reads the file again instead of keeping the value in memory. The replacement is
    // written back, as the repeated call shows.
    WriteText(folders.Config() / "install-id", "not-a-uuid");
    const engine::LogCapture capture;
    const std::string replaced = plugin.GetIDFA();
    EXPECT_TRUE(game::AdvertisingIdentifier::IsUuid(replaced));
    EXPECT_NE(replaced, first);
    EXPECT_EQ(plugin.GetIDFA(), replaced);
}

TEST(AdvertisingIdentifier, FormatsRandomWordsAsVersionFourUuid) {
    // All zeros and all ones reveal the forced bits. The version digit is 4 both times; in the
    // variant digit only the top two bits are fixed, to 10, so 0 becomes 8 and F becomes B.
    EXPECT_EQ(game::AdvertisingIdentifier::MakeUuid(0, 0), "00000000-0000-4000-8000-000000000000");
    EXPECT_EQ(game::AdvertisingIdentifier::MakeUuid(~0ull, ~0ull), "FFFFFFFF-FFFF-4FFF-BFFF-FFFFFFFFFFFF");
    // One digit short in the last group, then a wrong character where the first hyphen belongs.
    EXPECT_FALSE(game::AdvertisingIdentifier::IsUuid("00000000-0000-4000-8000-00000000000"));
    EXPECT_FALSE(game::AdvertisingIdentifier::IsUuid("00000000x0000-4000-8000-000000000000"));
}

}  // namespace
