/*
 * Replaces the save slots on disk with imported ones and checks when the replacement takes effect.
 * An accepted import backs up the old slots, stops the running model from saving and is loaded by
 * the next start, which then removes the backups. Save counts and coin amounts differ between the
 * local and imported records, so the coins tell which one was loaded.
 */
#include "tests/state/StateFixture.h"

namespace {

using game::GameModel;
using game::SaveLoad;
using state_test::StateFixture;

using Slots = std::array<std::optional<std::vector<std::uint8_t>>, 3>;

class Import : public StateFixture {
protected:
    Import() {
        WriteSlot(0, RecordWithCount(4, 40.0f));
        WriteSlot(1, RecordWithCount(5, 50.0f));
    }
    static Slots Imported() {
        game::SaveFile record;
        record.saveCount = 12;
        record.coins = 999.0f;
        record.weaponLevel[72] = 1;
        record.lastSelectedBoss = 3;
        // Count 12 beats 11, so the first record is the one to load; the empty third slot shows
        // that an import need not fill all three.
        return {record.Serialise(), RecordWithCount(11, 1.0f), std::nullopt};
    }
};

TEST_F(Import, AnImportThatIsNotASaveChangesNothing) {
    GameModel& model = StartModel();
    RunSeconds(0.05);
    Slots slots = Imported();
    // One unreadable slot rejects the whole import, even though the first is valid: no backup is
    // made and the local record with 50 coins stays the latest.
    slots[1] = std::vector<std::uint8_t>{'b', 'a', 'd'};
    engine::LogCapture log;
    EXPECT_FALSE(model.CopyRegularVerSaves(slots));
    EXPECT_GE(log.Count(engine::LogLevel::Error, "not a save record"), 1);
    EXPECT_FALSE(model.savingDisabled);
    EXPECT_FALSE(engine::Services::Files().Exists(dir_ / (SaveLoad::SlotFileName(0) + SaveLoad::backupSuffix)));
    const std::optional<SaveLoad::Latest> latest = SaveLoad::GetLatestSaveFile();
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->record.coins, 50.0f);
}

TEST_F(Import, ImportedSavesLoadAtTheNextStartAndTheOldOnesAreKeptUntilThen) {
    {
        GameModel& model = StartModel();
        RunSeconds(0.05);
        ASSERT_TRUE(model.CopyRegularVerSaves(Imported()));
        // A save from the running model would write its old game over the imported slots.
        EXPECT_TRUE(model.savingDisabled);
        EXPECT_FALSE(model.offerSaveImport);
        EXPECT_TRUE(engine::Services::Files().Exists(dir_ / (SaveLoad::SlotFileName(1) + SaveLoad::backupSuffix)));
        CloseScene();  // the quitting save is suppressed
    }
    GameModel& next = StartModel();
    EXPECT_EQ(next.playerInfo().saveCount, 12);
    EXPECT_FLOAT_EQ(next.playerInfo().coins, 999.0f);
    EXPECT_EQ(next.saveFile.weaponLevel[72], -3);  // adapted to this edition
    EXPECT_EQ(next.playerInfo().lastSelectedBoss, 0);
    EXPECT_FALSE(next.offerSaveImport);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(engine::Services::Files().Exists(dir_ / (SaveLoad::SlotFileName(slot) + SaveLoad::backupSuffix)));
    }
}

TEST_F(Import, BackupsComeBackWhenNoSlotLoads) {
    const std::vector<std::uint8_t> backup = RecordWithCount(5, 50.0f);
    ASSERT_TRUE(engine::Services::Files().Write(dir_ / (SaveLoad::SlotFileName(1) + SaveLoad::backupSuffix), backup));
    // With unreadable data in all three slots, the backup is the one source of 50 coins.
    for (int slot = 0; slot < 3; ++slot) WriteSlot(slot, {'x'});
    GameModel& model = StartModel();
    EXPECT_FALSE(model.isNewGame());
    EXPECT_FLOAT_EQ(model.playerInfo().coins, 50.0f);
}

}  // namespace
