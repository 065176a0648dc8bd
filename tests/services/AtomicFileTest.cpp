#include "engine/services/AtomicFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "engine/base/Log.h"
#include "engine/services/DiskFileSystem.h"
#include "tests/services/TempFolder.h"

namespace {

using brakkel_test::Bytes;
using brakkel_test::ReadText;
using brakkel_test::TempFolder;
using engine::AtomicFile;

// The child writes a large new slot and stops just before the rename; the parent kills it
// there, the way a crash or power cut would.
TEST(AtomicFile, SlotSurvivesKillBetweenWriteAndRename) {
    TempFolder folder;
    const auto slot = folder / "BRAKKEL_2_SAVE_1.sav";
    const std::string oldContent = "old save, complete";
    ASSERT_TRUE(AtomicFile::Write(slot, Bytes(oldContent)));
    const std::string newContent(4 * 1024 * 1024, 'n');

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        AtomicFile::Write(slot, Bytes(newContent), [&](const std::filesystem::path&) {
            const char signal = 'x';
            [[maybe_unused]] const auto sent = ::write(ready[1], &signal, 1);
            for (;;) ::pause();
        });
        ::_exit(0);  // not reached when the kill lands
    }
    ::close(ready[1]);
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(ReadText(slot), oldContent);
    // The crash really came after the new bytes were written in full.
    EXPECT_EQ(std::filesystem::file_size(AtomicFile::TemporaryFor(slot)), newContent.size());

    // The next save goes through and leaves no temporary behind.
    ASSERT_TRUE(AtomicFile::Write(slot, Bytes("newer")));
    EXPECT_EQ(ReadText(slot), "newer");
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryFor(slot)));
}

TEST(AtomicFile, FailedWriteLeavesOldContent) {
    TempFolder folder;
    const auto slot = folder / "slot.sav";
    ASSERT_TRUE(AtomicFile::Write(slot, Bytes("kept")));
    // A folder where the temporary file must go makes the write fail before the rename.
    std::filesystem::create_directory(AtomicFile::TemporaryFor(slot));
    const engine::LogCapture log;
    EXPECT_FALSE(AtomicFile::Write(slot, Bytes("lost")));
    EXPECT_EQ(ReadText(slot), "kept");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(AtomicFile, CreatesMissingFolders) {
    TempFolder folder;
    const auto nested = folder / "a/b/c.sav";
    ASSERT_TRUE(AtomicFile::Write(nested, Bytes("x")));
    EXPECT_EQ(ReadText(nested), "x");
}

TEST(DiskFileSystem, ReadExistsDeleteMove) {
    TempFolder folder;
    engine::DiskFileSystem files;
    const auto first = folder / "first.bin";
    const auto second = folder / "second.bin";
    const engine::LogCapture log;

    EXPECT_FALSE(files.Exists(first));
    EXPECT_FALSE(files.Read(first, 100).has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "a missing file is not an error";

    const std::vector<std::uint8_t> bytes = {0, 1, 2, 255};
    ASSERT_TRUE(files.Write(first, bytes));
    EXPECT_TRUE(files.Exists(first));
    EXPECT_EQ(files.Read(first, 100), bytes);
    EXPECT_FALSE(files.Read(first, 3).has_value()) << "larger than the bound";

    ASSERT_TRUE(files.Move(first, second));
    EXPECT_FALSE(files.Exists(first));
    EXPECT_EQ(files.Read(second, 100), bytes);
    EXPECT_FALSE(files.Move(first, second)) << "moving a missing file fails";
    EXPECT_EQ(files.Read(second, 100), bytes);

    EXPECT_TRUE(files.Delete(second));
    EXPECT_FALSE(files.Exists(second));
    EXPECT_TRUE(files.Delete(second)) << "already gone counts as deleted";
    EXPECT_FALSE(files.Exists(folder.path())) << "a folder is not a file";
}

}  // namespace

namespace {

// A disk that takes bytes a few at a time is written to the end; one that takes none fails
// after a bounded retry instead of spinning, with the old file untouched.
TEST(AtomicFile, ShortWritesContinueAndZeroProgressFails) {
    brakkel_test::TempFolder folder;
    const auto file = folder / "slot.sav";
    const auto posix = engine::AtomicFile::PosixCalls();
    struct Case {
        const char* name;
        std::function<long(int, const std::uint8_t*, std::size_t)> write;
        bool ok;
    };
    int calls = 0;
    const Case cases[] = {
        {"three bytes a call", [&](int fd, const std::uint8_t* d, std::size_t n) { return posix.write(fd, d, std::min<std::size_t>(n, 3)); }, true},
        {"no byte ever", [&](int, const std::uint8_t*, std::size_t) { ++calls; return 0L; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine::AtomicFile::Write(file, brakkel_test::Bytes("old")));
        engine::AtomicFile::SystemCalls faulty = posix;
        faulty.write = c.write;
        engine::AtomicFile::SetSystemCalls(faulty);
        engine::LogCapture log;
        const bool ok = engine::AtomicFile::Write(file, brakkel_test::Bytes("a new save"));
        engine::AtomicFile::SetSystemCalls(posix);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(brakkel_test::ReadText(file), c.ok ? "a new save" : "old");
        if (!c.ok) {
            EXPECT_EQ(calls, engine::AtomicFile::kMaxZeroWrites);
            EXPECT_EQ(log.Count(engine::LogLevel::Error, "takes no more bytes"), 1);
        }
    }
}

}  // namespace
