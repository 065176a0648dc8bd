// The desktop's picture chooser: found on PATH at run time (absolute folders only), run without
// a shell, its answer checked, and the photo picker answered from it.
#include "game/native/SystemFileChooser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <fstream>
#include <optional>

#include "engine/image/Image.h"
#include "engine/services/DiskFileSystem.h"
#include "game/native/PhotoPicker.h"
#include "tests/services/TempFolder.h"

namespace {

using brakkel_test::TempFolder;
using game::SystemFileChooser;
namespace fs = std::filesystem;

// A stand-in chooser program: prints OUTPUT and exits with CODE.
fs::path FakeChooser(const fs::path& folder, const std::string& name, const std::string& output, int code,
                     bool executable = true) {
    // The output is placed between single quotes in the shell script, so it must not contain one
    // itself.
    fs::create_directories(folder);
    const fs::path file = folder / name;
    // The temporary stream closes at the end of this statement. That matters because Linux refuses
    // to execute a file that is still open for writing.
    std::ofstream(file) << "#!/bin/sh\nprintf '%s\\n' '" << output << "'\nexit " << code << "\n";
    ::chmod(file.c_str(), executable ? 0755 : 0644);
    return file;
}

// An empty answer covers both cases: no chooser could be started, or one ran and its result was
// not accepted.
std::optional<fs::path> Answer(const fs::path& folder) {
    auto chooser = SystemFileChooser::Start(folder.string());
    if (!chooser) return std::nullopt;
    while (!chooser->Finished()) std::this_thread::yield();
    return chooser->Result();
}

TEST(SystemFileChooser, IsFoundOnlyAsAnExecutableInAnAbsoluteFolder) {
    TempFolder root;
    EXPECT_FALSE(SystemFileChooser::FindProgram("").has_value());
    FakeChooser(root / "plain", "zenity", "/x", 0, false);
    EXPECT_FALSE(SystemFileChooser::FindProgram((root / "plain").string()).has_value()) << "not executable";
    FakeChooser(root / "kde", "kdialog", "/x", 0);
    // The relative entry is skipped, the plain folder holds only a file without execute
    // permission, and so the search goes on to the third entry.
    const auto kde = SystemFileChooser::FindProgram("relative:" + (root / "plain").string() + ":" + (root / "kde").string());
    ASSERT_TRUE(kde.has_value());
    EXPECT_EQ(kde->front(), (root / "kde" / "kdialog").string());
    FakeChooser(root / "gtk", "zenity", "/x", 0);
    // The kdialog folder comes first on this path and zenity still wins, so the order of programs
    // outranks the order of folders.
    const auto gtk = SystemFileChooser::FindProgram((root / "kde").string() + ":" + (root / "gtk").string());
    ASSERT_TRUE(gtk.has_value());
    EXPECT_EQ(gtk->front(), (root / "gtk" / "zenity").string()) << "the GTK chooser comes first";
}

TEST(SystemFileChooser, AnswersAnExistingChosenFileAndNothingElse) {
    TempFolder root;
    const fs::path picture = root / "photo.png";
    std::ofstream(picture) << "x";
    struct Case {
        std::string output;
        int code;
        bool answered;
    };
    // The cases are a good answer, the same path with a failing exit code, an absolute path to no
    // file, and a relative name. The last is refused although a photo.png exists in the root
    // folder.
    for (const Case& c : {Case{picture.string(), 0, true}, Case{picture.string(), 1, false},
                          Case{(root / "missing.png").string(), 0, false}, Case{"photo.png", 0, false}}) {
        // Exit code and output length give each case its own folder: photo.png with code 0 becomes
        // bin09.
        const fs::path folder = root / ("bin" + std::to_string(c.code) + std::to_string(c.output.size()));
        FakeChooser(folder, "zenity", c.output, c.code);
        const auto answer = Answer(folder);
        EXPECT_EQ(answer.has_value(), c.answered) << c.output << " exit " << c.code;
        if (c.answered && answer) {
            EXPECT_EQ(*answer, picture);
        }
    }
}

TEST(SystemFileChooser, AnswersTheShownPhotoPicker) {
    TempFolder root;
    engine::Image photo(64, 48, engine::Rgba8{200, 40, 40, 255});
    engine::DiskFileSystem disk;
    disk.Write(root / "chosen.png", photo.EncodeToPng());
    FakeChooser(root / "bin", "zenity", (root / "chosen.png").string(), 0);
    // The old value is copied into a string because setenv may invalidate the pointer that getenv
    // returned.
    const char* oldPath = std::getenv("PATH");
    const std::string saved = oldPath != nullptr ? oldPath : "";
    ::setenv("PATH", (root / "bin").c_str(), 1);
    std::vector<std::string> answers;
    game::PhotoPicker picker(root / "docs", disk, [&](const std::string& message, const std::string&) {
        answers.push_back(message);
    });
    fs::create_directories(root / "docs");
    picker.EnableSystemChooser(true);
    // PATH is restored right after this call, so the chooser has to be looked up and started
    // inside Show. The fake still runs with only its own folder on PATH, since its interpreter is
    // named by absolute path and printf is normally built into the shell.
    picker.Show(game::PhotoPicker::Source::Album);
    ::setenv("PATH", saved.c_str(), 1);
    // The answer is delivered from Poll. The limit of 20000 rounds of at least 1 ms gives a slow
    // machine 20 seconds or more before the test fails.
    for (int i = 0; i < 20000 && answers.empty(); ++i) {  // the chooser answers at once
        picker.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], "gotImageFromAlbum");
    EXPECT_TRUE(fs::exists(picker.PhotoPath()));
}

}  // namespace
