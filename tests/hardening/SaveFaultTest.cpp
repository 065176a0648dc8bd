// Saves written on the worker through a file layer that fails like a full or broken disk: no
// fault may lose the save already on disk, none may hang, and the executable ends with exit 1
// when its quit save failed. A slot that cannot be read is set aside before it is overwritten.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>
#include <string>

#include "engine/services/AtomicFile.h"
#include "engine/services/BackgroundJobs.h"
#include "tests/hardening/GameProcess.h"
#include "tests/state/StateFixture.h"

namespace {

using engine::AtomicFile;
using game::SaveLoad;

/// Installs CALLS for the test's length.
class FaultLayer {
public:
    explicit FaultLayer(AtomicFile::SystemCalls calls) { AtomicFile::SetSystemCalls(std::move(calls)); }
    ~FaultLayer() { AtomicFile::SetSystemCalls(AtomicFile::PosixCalls()); }
    FaultLayer(const FaultLayer&) = delete;
    FaultLayer& operator=(const FaultLayer&) = delete;
};

AtomicFile::SystemCalls Faulty(const std::function<void(AtomicFile::SystemCalls&)>& change) {
    AtomicFile::SystemCalls calls = AtomicFile::PosixCalls();
    change(calls);
    return calls;
}

class SaveFaults : public state_test::StateFixture {
protected:
    SaveFaults() { SaveLoad::SetBackgroundWrites(true); }
    ~SaveFaults() override { SaveLoad::SetBackgroundWrites(false); }

    /// The save count of the newest readable slot (0: none).
    static int NewestOnDisk() {
        const auto latest = SaveLoad::GetLatestSaveFile();
        return latest ? latest->record.saveCount : 0;
    }
};

TEST_F(SaveFaults, NoFaultLosesTheSaveOnDiskAndNoneHangs) {
    const auto posix = AtomicFile::PosixCalls();
    struct Case {
        const char* name;
        AtomicFile::SystemCalls calls;
        bool writes;  // the faulty save still lands
    };
    const Case cases[] = {
        {"ENOSPC", Faulty([](auto& c) { c.write = [](int, const std::uint8_t*, std::size_t) { errno = ENOSPC; return -1L; }; }), false},
        {"EIO at fsync", Faulty([](auto& c) { c.fsync = [](int) { errno = EIO; return -1; }; }), false},
        {"short writes",
         Faulty([posix](auto& c) {
             c.write = [posix](int fd, const std::uint8_t* data, std::size_t size) { return posix.write(fd, data, std::min<std::size_t>(size, 7)); };
         }),
         true},
        {"zero-progress writes", Faulty([](auto& c) { c.write = [](int, const std::uint8_t*, std::size_t) { return 0L; }; }), false},
        {"a failed rename", Faulty([](auto& c) { c.rename = [](const char*, const char*) { errno = EIO; return -1; }; }), false},
    };
    game::GameModel& model = StartModel();
    RunSeconds(0.05);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.SaveGame();
        ASSERT_TRUE(SaveLoad::FinishWrites());
        const int good = NewestOnDisk();
        ASSERT_GT(good, 0);
        engine::LogCapture log;
        {
            const FaultLayer layer(c.calls);
            model.SaveGame();
            // The frame did not wait for the disk: the outcome comes back when settled.
            EXPECT_EQ(SaveLoad::FinishWrites(), c.writes);
        }
        EXPECT_EQ(SaveLoad::LastWriteFailed(), !c.writes);
        if (!c.writes) {
            EXPECT_GE(log.Count(engine::LogLevel::Error, "save: writing"), 1);
        }
        EXPECT_EQ(NewestOnDisk(), c.writes ? good + 1 : good) << "the slot on disk stays whole";
        // The disk recovers: the next save lands.
        model.SaveGame();
        EXPECT_TRUE(SaveLoad::FinishWrites());
        EXPECT_GT(NewestOnDisk(), good);
    }
}

TEST_F(SaveFaults, AKillBetweenWriteAndRenameLosesNothing) {
    game::GameModel& model = StartModel();
    RunSeconds(0.05);
    model.SaveGame();
    ASSERT_TRUE(SaveLoad::FinishWrites());
    const int good = NewestOnDisk();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The save's bytes are on disk in the temporary; the process dies before the rename.
        AtomicFile::SetSystemCalls(Faulty([](auto& c) { c.rename = [](const char*, const char*) -> int { ::_exit(9); }; }));
        SaveLoad::SetBackgroundWrites(false);
        model.SaveGame();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 9);
    EXPECT_EQ(NewestOnDisk(), good);
    model.SaveGame();
    EXPECT_TRUE(SaveLoad::FinishWrites());
    EXPECT_EQ(NewestOnDisk(), good + 1);
}

TEST_F(SaveFaults, AnUnreadableSlotIsSetAsideBeforeItsFirstOverwrite) {
    const std::vector<std::uint8_t> damaged = {0x00, 0x01, 0x02, 'd', 'a', 'm', 'a', 'g', 'e', 'd'};
    for (int slot = 0; slot < SaveLoad::slotCount; ++slot) WriteSlot(slot, damaged);
    game::GameModel& model = StartModel();
    RunSeconds(0.05);
    ASSERT_TRUE(model.isNewGame());
    for (int i = 0; i < SaveLoad::slotCount + 1; ++i) model.SaveGame();
    ASSERT_TRUE(SaveLoad::FinishWrites());
    for (int slot = 0; slot < SaveLoad::slotCount; ++slot) {
        SCOPED_TRACE(slot);
        const auto aside = dir_ / (SaveLoad::SlotFileName(slot) + SaveLoad::corruptSuffix);
        ASSERT_TRUE(std::filesystem::exists(aside));
        EXPECT_EQ(*engine::Services::Files().Read(aside, 1024), damaged) << "kept byte for byte";
        EXPECT_TRUE(SaveLoad::ReadSaveFile(SaveLoad::SlotFileName(slot))) << "the slot itself holds a save now";
    }
    EXPECT_FALSE(std::filesystem::exists(dir_ / (SaveLoad::SlotFileName(1) + ".corrupt-2")))
        << "a slot set aside once is not set aside again";
}

// An import writes the slots on the main thread: a save queued before it must land first, not
// over the imported slot. The worker's disk is slow here, the main thread's is not.
TEST_F(SaveFaults, AnImportWaitsForTheSavesQueuedBeforeIt) {
    game::GameModel& model = StartModel();
    RunSeconds(0.05);
    const std::thread::id mainThread = std::this_thread::get_id();
    AtomicFile::SystemCalls slow = AtomicFile::PosixCalls();
    slow.fsync = [mainThread, fsync = slow.fsync](int fd) {
        if (std::this_thread::get_id() != mainThread) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return fsync(fd);
    };
    const FaultLayer layer(slow);
    model.SaveGame();  // save 1, to slot 1
    game::SaveFile imported;
    imported.saveCount = 40;
    imported.coins = 4321.0f;
    std::array<std::optional<std::vector<std::uint8_t>>, SaveLoad::slotCount> slots;
    slots[1] = imported.Serialise();
    ASSERT_TRUE(SaveLoad::ImportSaves(slots));
    const auto latest = SaveLoad::GetLatestSaveFile();
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->slot, 1);
    EXPECT_EQ(latest->record.saveCount, 40);
    EXPECT_EQ(latest->record.coins, 4321.0f);
}

// The executable: a quit save that fails ends the run with 1; folders that cannot work end it
// at once with 2 and one line.
TEST(SaveFaultRuns, FailuresAreNotToldAsSuccess) {
    const auto dir = std::filesystem::temp_directory_path() / ("brakkel-exit-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "saves");
    // A folder where each slot's temporary file must go: every save fails, the quit save too.
    for (int slot = 0; slot < SaveLoad::slotCount; ++slot) {
        std::filesystem::create_directories(dir / "saves" / (SaveLoad::SlotFileName(slot) + ".tmp") / "x");
    }
    std::ofstream(dir / "a-file") << "not a folder";
    const std::vector<std::string> base = {"--headless", "--frames", "30", "--log-level", "error"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = base;
        args.insert(args.end(), extra.begin(), extra.end());
        return brakkel_test::RunGameProcess(args, dir / "err.txt");
    };
    const auto failedSave = with({"--data", BRAKKEL_DATA_DIR, "--save-dir", (dir / "saves").string()});
    EXPECT_EQ(failedSave.status, 1) << failedSave.err;
    EXPECT_NE(failedSave.err.find("save: writing"), std::string::npos) << failedSave.err;

    const auto fine = with({"--data", BRAKKEL_DATA_DIR, "--save-dir", (dir / "fine").string()});
    EXPECT_EQ(fine.status, 0) << fine.err;

    for (const auto& [args, what] :
         {std::pair{std::vector<std::string>{"--data", (dir / "missing").string()}, "--data"},
          std::pair{std::vector<std::string>{"--data", BRAKKEL_DATA_DIR, "--save-dir", (dir / "a-file").string()}, "--save-dir"}}) {
        SCOPED_TRACE(what);
        const auto run = with(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(what), std::string::npos) << run.err;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
