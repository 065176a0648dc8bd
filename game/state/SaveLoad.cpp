/*
 * Reads and writes the save slots and takes in slots from another edition. Saves are serialised on
 * the calling thread, then WriteBytes runs at once or as a background job, and the outcome goes
 * into one shared WriteState. Reads, direct writes and imports call FinishWrites first, so an
 * earlier queued save cannot land after them. A failed read marks its slot, and the next save to
 * that name takes the mark and moves the old file aside. Imports leave backups that
 * SettleImportBackups later deletes or restores.
 */
#include "game/state/SaveLoad.h"

#include <set>

#include "engine/base/Log.h"
#include "engine/services/BackgroundJobs.h"
#include "engine/services/Services.h"

namespace game {
namespace {

// Shared by all SaveLoad calls and not locked. The background job therefore gets what it needs by
// capture and does not touch this state itself.
struct WriteState {
    bool background = false;
    bool lastFailed = false;
    // Set when a save is queued and cleared by FinishWrites, which skips the flush when nothing
    // was queued.
    bool pending = false;
    std::set<std::string> unreadable;  // slots read and found damaged, not yet set aside
};

WriteState& Writes() {
    static WriteState state;
    return state;
}

}  // namespace

std::string SaveLoad::SlotFileName(int slot) { return "BRAKKEL_2_SAVE_" + std::to_string(slot) + ".sav"; }

std::filesystem::path SaveLoad::GetDocumentPath() { return engine::Services::Folders().Documents(); }

std::filesystem::path SaveLoad::PathOf(const std::string& name) { return GetDocumentPath() / name; }

// Erase returns how many entries it removed, so testing and clearing are one step and a second
// call for the same name returns false.
bool SaveLoad::TakeUnreadableMark(const std::string& name) { return Writes().unreadable.erase(name) > 0; }

bool SaveLoad::WriteBytes(engine::FileSystem& files, const std::filesystem::path& path, bool setAside,
                          std::span<const std::uint8_t> bytes) {
    const std::string name = path.filename().string();
    if (setAside && files.Exists(path)) {
        // The name is rebuilt from the path on each pass so that suffixes do not pile up. If slot
        // 0 already has a ".corrupt" copy, the next one ends in ".sav.corrupt-2".
        std::filesystem::path aside = path;
        aside += corruptSuffix;
        // An older copy set aside keeps its name; this one takes the first free number.
        for (int n = 2; files.Exists(aside) && n < 100; ++n) {
            aside = path;
            aside += std::string(corruptSuffix) + "-" + std::to_string(n);
        }
        if (files.Move(path, aside)) {
            engine::Log::Error("save: " + name + " was unreadable; it is kept as " + aside.filename().string());
        } else {
            engine::Log::Error("save: " + name + " is unreadable and cannot be set aside; it is not overwritten");
            // Giving up here leaves the unreadable file in place, as the write below would replace
            // it.
            return false;
        }
    }
    if (!files.Write(path, bytes)) {
        engine::Log::Error("save: writing " + name + " failed; the previous file is kept");
        return false;
    }
    return true;
}

bool SaveLoad::WriteSaveFile(const std::string& name, const SaveFile& record) {
    // An older queued save of the same slot would otherwise finish later and replace this newer
    // one.
    FinishWrites();
    const std::vector<std::uint8_t> bytes = record.Serialise();
    const bool ok = WriteBytes(engine::Services::Files(), PathOf(name), TakeUnreadableMark(name), bytes);
    Writes().lastFailed = !ok;
    return ok;
}

void SaveLoad::QueueSaveFile(const std::string& name, const SaveFile& record) {
    if (!Writes().background) {
        WriteSaveFile(name, record);
        return;
    }
    // Serialising before the post fixes the content, so the game may go on changing its state.
    // Copies of the job share this one buffer.
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(record.Serialise());
    // Taken here and passed as a plain bool, because the set of marks belongs to the calling side.
    const bool setAside = TakeUnreadableMark(name);
    Writes().pending = true;
    engine::Services::Jobs().Post(
        [files = engine::Services::SharedFiles(), path = PathOf(name), setAside, bytes] {
            return WriteBytes(*files, path, setAside, *bytes);
        },
        [](bool ok) { Writes().lastFailed = !ok; });
}

void SaveLoad::SetBackgroundWrites(bool on) {
    // Switching off drains the queue first; switching on only affects later QueueSaveFile calls.
    if (!on) FinishWrites();
    Writes().background = on;
}

bool SaveLoad::FinishWrites() {
    if (!Writes().pending) return !Writes().lastFailed;
    Writes().pending = false;
    // The flush comes first and && evaluates left to right, so lastFailed is read after the queued
    // jobs have had their chance to update it.
    return engine::Services::Jobs().Flush() && !Writes().lastFailed;
}

bool SaveLoad::LastWriteFailed() { return Writes().lastFailed; }

std::optional<SaveFile> SaveLoad::ReadSaveFile(const std::string& name) {
    FinishWrites();
    const std::filesystem::path path = PathOf(name);
    if (!engine::Services::Files().Exists(path)) {
        engine::Log::Info("save: no file " + name);
        // With no file there is nothing to set aside, so an old mark is dropped.
        Writes().unreadable.erase(name);
        return std::nullopt;
    }
    const std::optional<std::vector<std::uint8_t>> bytes = engine::Services::Files().Read(path, maxSlotBytes);
    if (!bytes) {
        engine::Log::Error("save: " + name + " cannot be read");
        Writes().unreadable.insert(name);
        return std::nullopt;
    }
    SaveFileReadResult result = SaveFile::Deserialise(*bytes);
    if (!result.record) {
        engine::Log::Error("save: " + name + " is not a save record (" + result.error + ")");
        Writes().unreadable.insert(name);
        return std::nullopt;
    }
    Writes().unreadable.erase(name);
    return std::move(result.record);
}

// Reads each slot, which also refreshes the unreadable marks. With counts 6, 7 and 8 in slots 0, 1
// and 2, slot 2 wins. A record whose count is 0 is passed over, because bestCount starts at 0 and
// the comparison is strict.
std::optional<SaveLoad::Latest> SaveLoad::GetLatestSaveFile() {
    std::optional<Latest> best;
    int bestCount = 0;
    for (int slot = 0; slot < slotCount; ++slot) {
        std::optional<SaveFile> record = ReadSaveFile(SlotFileName(slot));
        if (!record || record->saveCount <= bestCount) continue;
        bestCount = record->saveCount;
        best = Latest{std::move(*record), slot};
    }
    engine::Log::Info(best ? "save: loading slot " + std::to_string(best->slot) + " (save " + std::to_string(bestCount) + ")"
                           : std::string("save: no readable slot"));
    return best;
}

// Works in three passes: check each given slot, back up each current one, then write. No slot file
// is replaced until the first two passes have succeeded for all slots.
bool SaveLoad::ImportSaves(const std::array<std::optional<std::vector<std::uint8_t>>, slotCount>& slots) {
    // A save still queued would land over the imported slots.
    FinishWrites();
    bool any = false;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (!slots[slot]) continue;
        any = true;
        const SaveFileReadResult check = SaveFile::Deserialise(*slots[slot]);
        if (!check.record) {
            engine::Log::Error("save import: slot " + std::to_string(slot) + " is not a save record (" + check.error +
                               "); nothing was changed");
            return false;
        }
    }
    if (!any) {
        engine::Log::Error("save import: no slots to import; nothing was changed");
        return false;
    }
    engine::FileSystem& files = engine::Services::Files();
    for (int slot = 0; slot < slotCount; ++slot) {
        const std::filesystem::path current = PathOf(SlotFileName(slot));
        // An empty slot gets no backup, so SettleImportBackups later has nothing to restore for
        // it.
        if (!files.Exists(current)) continue;
        const std::optional<std::vector<std::uint8_t>> bytes = files.Read(current, maxSlotBytes);
        if (!bytes || !files.Write(PathOf(SlotFileName(slot) + backupSuffix), *bytes)) {
            engine::Log::Error("save import: could not back up slot " + std::to_string(slot) + "; nothing was changed");
            return false;
        }
    }
    for (int slot = 0; slot < slotCount; ++slot) {
        if (slots[slot] && !files.Write(PathOf(SlotFileName(slot)), *slots[slot])) {
            engine::Log::Error("save import: writing slot " + std::to_string(slot) + " failed");
        }
    }
    // The imported slots replaced whatever was unreadable.
    Writes().unreadable.clear();
    UpdateRegularVerSaveFile();
    return true;
}

// Only slots with a backup are touched. Deleting or moving the backup removes its name, so a later
// call does not settle the same import twice.
bool SaveLoad::SettleImportBackups(bool loadedARecord) {
    engine::FileSystem& files = engine::Services::Files();
    bool restored = false;
    for (int slot = 0; slot < slotCount; ++slot) {
        const std::filesystem::path backup = PathOf(SlotFileName(slot) + backupSuffix);
        if (!files.Exists(backup)) continue;
        if (loadedARecord) {
            files.Delete(backup);
        } else if (files.Move(backup, PathOf(SlotFileName(slot)))) {
            engine::Log::Error("save: imported slots did not load; slot " + std::to_string(slot) + " restored");
            restored = true;
        }
    }
    return restored;
}

// Does nothing when no slot holds a usable record. The save count is left alone, so the adapted
// record keeps its place as the newest.
void SaveLoad::UpdateRegularVerSaveFile() {
    std::optional<Latest> latest = GetLatestSaveFile();
    if (!latest) return;
    SaveFile& record = latest->record;
    record.offerSaveImport = false;
    for (const int weapon : {72, 94, 84, 76, 73, 113}) {
        // Arrays keep the length stored in the file, so IDs past the end are skipped: with 90
        // weapons, 94 and 113 would be left out.
        if (weapon < static_cast<int>(record.weaponLevel.size())) record.weaponLevel[weapon] = -3;
    }
    record.lastSelectedBoss = 0;
    WriteSaveFile(SlotFileName(latest->slot), record);
}

}  // namespace game
