/*
 * Tests how saves are spread over three slot files and how the newest usable one is found again.
 * The save count selects the slot to write, and loading compares the counts stored inside the
 * records. Tests place records or broken bytes on disk through the fixture, then ask SaveLoad or a
 * running model. The last tests cover interrupted and failed writes, where an existing slot must
 * remain readable.
 */
#include "tests/state/StateFixture.h"

#include <cstdio>

namespace {

using game::SaveLoad;
using state_test::StateFixture;

class SaveSlots : public StateFixture {};

// The slot is the save count modulo 3, so counts 1, 2 and 3 go to slots 1, 2 and 0.
TEST_F(SaveSlots, SlotNamesFollowTheSaveCount) {
    EXPECT_EQ(SaveLoad::SlotFileName(0), "BRAKKEL_2_SAVE_0.sav");
    EXPECT_EQ(SaveLoad::SlotForCount(1), 1);
    EXPECT_EQ(SaveLoad::SlotForCount(2), 2);
    EXPECT_EQ(SaveLoad::SlotForCount(3), 0);
}

// What a slot holds for the newest-slot choice: a record's save count, garbage, or nothing.
struct Slot {
    enum Kind { Missing, Garbage, Count } kind;
    // Read only when kind is Count.
    int count = 0;
};
struct NewestCase {
    const char* name;
    std::array<Slot, 3> slots;
    int expectedSlot;  // -1: nothing qualifies
    int expectedErrors;
};

// A slot must parse and have a count above 0 to qualify, and only a strictly higher count replaces
// an earlier find, so 5, 5, 4 gives slot 0. Each garbage slot logs one error, while a missing slot
// logs none.
TEST_F(SaveSlots, NewestReadableSlotWins) {
    const NewestCase cases[] = {
        {"highest count", {{{Slot::Count, 4}, {Slot::Count, 5}, {Slot::Count, 3}}}, 1, 0},
        {"tie keeps the lower slot", {{{Slot::Count, 5}, {Slot::Count, 5}, {Slot::Count, 4}}}, 0, 0},
        {"garbage is passed over", {{{Slot::Count, 2}, {Slot::Count, 3}, {Slot::Garbage}}}, 1, 1},
        {"garbage newest falls back", {{{Slot::Garbage}, {Slot::Count, 7}, {Slot::Missing}}}, 1, 1},
        {"count 0 is never chosen", {{{Slot::Count, 0}, {Slot::Missing}, {Slot::Missing}}}, -1, 0},
        {"no slots", {{{Slot::Missing}, {Slot::Missing}, {Slot::Missing}}}, -1, 0},
        {"only garbage", {{{Slot::Garbage}, {Slot::Garbage}, {Slot::Garbage}}}, -1, 3},
    };
    for (const NewestCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int slot = 0; slot < 3; ++slot) {
            // Files of the previous row would otherwise make a Missing slot look filled.
            engine::Services::Files().Delete(SlotPath(slot));
            const Slot& s = c.slots[slot];
            // The coins mark the slot, for example 101 for slot 1, so the test can tell that the
            // returned record belongs to the returned slot number.
            if (s.kind == Slot::Count) WriteSlot(slot, RecordWithCount(s.count, 100.0f + slot));
            if (s.kind == Slot::Garbage) WriteSlot(slot, {0x00, 0x01, 0x02, 0x03, 'x'});
        }
        engine::LogCapture log;
        const std::optional<SaveLoad::Latest> latest = SaveLoad::GetLatestSaveFile();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.expectedErrors);
        if (c.expectedSlot < 0) {
            EXPECT_FALSE(latest);
        } else {
            ASSERT_TRUE(latest);
            EXPECT_EQ(latest->slot, c.expectedSlot);
            EXPECT_EQ(latest->record.coins, 100.0f + c.expectedSlot);
        }
    }
}

// Coins of 10, 20 and 30 go out with counts 1, 2 and 3. The third save therefore lands in slot 0,
// and the next load must pick it although it has the lowest slot number.
TEST_F(SaveSlots, ThreeSavesRotateAndTheNextStartLoadsTheNewest) {
    game::GameModel& model = StartModel();
    ASSERT_TRUE(model.isNewGame());
    RunSeconds(0.05);  // Start: the saved game is applied and saving is allowed
    for (int i = 0; i < 3; ++i) {
        model.playerInfo().coins = 10.0f * (i + 1);
        model.SaveGame();
    }
    for (const auto& [slot, count] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{0, 3}}) {
        const std::optional<game::SaveFile> record = SaveLoad::ReadSaveFile(SaveLoad::SlotFileName(slot));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->saveCount, count);
    }
    const std::optional<SaveLoad::Latest> latest = SaveLoad::GetLatestSaveFile();
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->slot, 0);
    EXPECT_EQ(latest->record.coins, 30.0f);
    EXPECT_EQ(latest->record.lastSavedVersion, game::GameModel::gameVersion);
}

TEST_F(SaveSlots, AFailedWriteLeavesTheOldSlotWhole) {
    WriteSlot(1, RecordWithCount(4, 77.0f));
    // A folder where the temporary file should go makes the atomic write fail.
    std::filesystem::create_directories(dir_ / (SaveLoad::SlotFileName(1) + ".tmp"));
    // The inner folder keeps the outer one from being empty, so it cannot be removed by a plain
    // delete or replaced by renaming a file over it.
    std::filesystem::create_directories(dir_ / (SaveLoad::SlotFileName(1) + ".tmp") / "x");
    engine::LogCapture log;
    game::SaveFile record;
    record.saveCount = 7;
    EXPECT_FALSE(SaveLoad::WriteSaveFile(SaveLoad::SlotFileName(1), record));
    // At least one error is required; the exact number of messages is left open.
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
    const std::optional<game::SaveFile> kept = SaveLoad::ReadSaveFile(SaveLoad::SlotFileName(1));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->saveCount, 4);
}

}  // namespace

namespace {

using game::SaveLoad;

// First the torn temporary must not count as slot 0, so slot 2 with count 8 wins. Then a new save
// with count 9 has to succeed despite the leftover file and become the newest.
TEST_F(SaveSlots, AWriteCutOffByAKillLeavesTheSlotsReadable) {
    WriteSlot(2, RecordWithCount(8, 80.0f));
    // What a save killed before its rename leaves behind: a torn temporary beside the slot.
    const std::vector<std::uint8_t> full = RecordWithCount(9, 90.0f);
    const std::vector<std::uint8_t> torn(full.begin(), full.begin() + static_cast<long>(full.size() / 3));
    {
        // Written with plain stdio, since the torn file has to appear under the temporary name
        // without passing through the save code.
        std::FILE* file = std::fopen((dir_ / (SaveLoad::SlotFileName(0) + ".tmp")).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(torn.data(), 1, torn.size(), file);
        // Closing flushes the bytes to disk before the slots are read.
        std::fclose(file);
    }
    std::optional<SaveLoad::Latest> latest = SaveLoad::GetLatestSaveFile();
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->record.saveCount, 8);
    game::SaveFile next;
    next.saveCount = 9;
    ASSERT_TRUE(SaveLoad::WriteSaveFile(SaveLoad::SlotFileName(0), next));
    latest = SaveLoad::GetLatestSaveFile();
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->slot, 0);
}

}  // namespace
