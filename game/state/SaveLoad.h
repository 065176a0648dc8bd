#pragma once
// The save slot files: three rotating slots in the documents folder, written atomically through
// the platform's file service and read back with the strict record reader.

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "game/state/SaveFile.h"

namespace engine {
class FileSystem;
}

namespace game {

class SaveLoad {
public:
    SaveLoad() = delete;

    static constexpr int slotCount = 3;
    /// A slot file is never larger than this.
    static constexpr std::size_t maxSlotBytes = 16u * 1024u * 1024u;
    /// Names of the copies kept while imported slots have not yet loaded.
    static constexpr const char* backupSuffix = ".backup";

    /// "BRAKKEL_2_SAVE_<slot>.sav".
    static std::string SlotFileName(int slot);
    /// The slot a save with this count goes to.
    static int SlotForCount(int saveCount) { return ((saveCount % slotCount) + slotCount) % slotCount; }
    /// The documents folder of the platform's folder service.
    static std::filesystem::path GetDocumentPath();

    /// Names a slot found unreadable is set aside under before it is first overwritten.
    static constexpr const char* corruptSuffix = ".corrupt";

    /// Serialises RECORD into documents/NAME atomically: the old file stays whole when the
    /// write fails (logged, false). A slot found unreadable is first set aside as
    /// NAME.corrupt, so it can still be recovered.
    static bool WriteSaveFile(const std::string& name, const SaveFile& record);
    /// WriteSaveFile for the game's own saves: serialised now, written on the services' worker
    /// when background writes are on (the frame does not wait for the disk), else at once.
    static void QueueSaveFile(const std::string& name, const SaveFile& record);
    /// Writes queued saves on the services' worker from now on (the game's executable turns this on).
    static void SetBackgroundWrites(bool on);
    /// Waits for every queued save; false when one of them failed.
    static bool FinishWrites();
    /// Whether the last save written (queued or not) failed.
    static bool LastWriteFailed();
    /// The record in documents/NAME, or nothing: a missing file is logged as a message, a
    /// file that is not a record as an error (and the slot is remembered as unreadable).
    /// Queued saves are written first.
    static std::optional<SaveFile> ReadSaveFile(const std::string& name);

    struct Latest {
        SaveFile record;
        int slot = -1;
    };
    /// The readable slot with the highest save count above 0 (ties keep the lower slot).
    static std::optional<Latest> GetLatestSaveFile();

    /// Takes in the other edition's slots (nullopt where it has none): each given slot must be a
    /// readable record, or nothing is touched and false is returned. Current slots are copied
    /// to "<slot>.backup" first; then the given slots replace the current ones and the newest
    /// imported record is adapted to this edition (UpdateRegularVerSaveFile).
    static bool ImportSaves(const std::array<std::optional<std::vector<std::uint8_t>>, slotCount>& slots);
    /// After a start that loaded a record: drops the backups of an import (they are no longer
    /// needed). Before that, a start that finds no readable slot restores them.
    /// Returns whether any slot was restored.
    static bool SettleImportBackups(bool loadedARecord);
    /// Adapts the newest slot to this edition: no import offer, weapons that this edition
    /// sells locked, the default boss selected; written back under the same slot.
    static void UpdateRegularVerSaveFile();

private:
    static std::filesystem::path PathOf(const std::string& name);
    /// Writes BYTES over NAME, setting an unreadable NAME aside first (any thread).
    static bool WriteBytes(engine::FileSystem& files, const std::filesystem::path& path, bool setAside,
                           std::span<const std::uint8_t> bytes);
    /// Whether NAME was found unreadable and not yet set aside; clears the mark.
    static bool TakeUnreadableMark(const std::string& name);
};

}  // namespace game
