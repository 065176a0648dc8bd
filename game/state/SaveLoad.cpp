#include "game/state/SaveLoad.h"

#include "engine/base/Log.h"
#include "engine/services/Services.h"

namespace game {

std::string SaveLoad::SlotFileName(int slot) { return "BRAKKEL_2_SAVE_" + std::to_string(slot) + ".sav"; }

std::filesystem::path SaveLoad::GetDocumentPath() { return engine::Services::Folders().Documents(); }

std::filesystem::path SaveLoad::PathOf(const std::string& name) { return GetDocumentPath() / name; }

bool SaveLoad::WriteSaveFile(const std::string& name, const SaveFile& record) {
    const std::vector<std::uint8_t> bytes = record.Serialise();
    if (!engine::Services::Files().Write(PathOf(name), bytes)) {
        engine::Log::Error("save: writing " + name + " failed; the previous file is kept");
        return false;
    }
    return true;
}

std::optional<SaveFile> SaveLoad::ReadSaveFile(const std::string& name) {
    const std::filesystem::path path = PathOf(name);
    if (!engine::Services::Files().Exists(path)) {
        engine::Log::Info("save: no file " + name);
        return std::nullopt;
    }
    const std::optional<std::vector<std::uint8_t>> bytes = engine::Services::Files().Read(path, maxSlotBytes);
    if (!bytes) {
        engine::Log::Error("save: " + name + " cannot be read");
        return std::nullopt;
    }
    SaveFileReadResult result = SaveFile::Deserialise(*bytes);
    if (!result.record) {
        engine::Log::Error("save: " + name + " is not a save record (" + result.error + ")");
        return std::nullopt;
    }
    return std::move(result.record);
}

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

bool SaveLoad::ImportSaves(const std::array<std::optional<std::vector<std::uint8_t>>, slotCount>& slots) {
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
    UpdateRegularVerSaveFile();
    return true;
}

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

void SaveLoad::UpdateRegularVerSaveFile() {
    std::optional<Latest> latest = GetLatestSaveFile();
    if (!latest) return;
    SaveFile& record = latest->record;
    record.offerSaveImport = false;
    for (const int weapon : {72, 94, 84, 76, 73, 113}) {
        if (weapon < static_cast<int>(record.weaponLevel.size())) record.weaponLevel[weapon] = -3;
    }
    record.lastSelectedBoss = 0;
    WriteSaveFile(SlotFileName(latest->slot), record);
}

}  // namespace game
