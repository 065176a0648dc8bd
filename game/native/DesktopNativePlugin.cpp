/*
 * Moves the three save slots between the documents folder and a shared pasteboard, and passes
 * identifier and photo requests on to the members that handle them. A slot's index ties its file
 * in kSaveFiles to its entry in kPasteboardTypes, so the two arrays must keep the same order. Both
 * copying directions flush the background jobs before they touch the save files.
 */
#include "game/native/DesktopNativePlugin.h"

#include "engine/base/Log.h"
#include "engine/services/BackgroundJobs.h"
#include "engine/services/Services.h"

namespace game {
namespace {

constexpr std::size_t kMaxSaveBytes = 64u * 1024u * 1024u;

}  // namespace

// The file system is kept by reference, here and in the picker, so it must outlive the plug-in.
DesktopNativePlugin::DesktopNativePlugin(const engine::FolderLayout& folders, engine::FileSystem& files,
                                         PhotoPicker::Answer answer, AdvertisingIdentifier::RandomWords random)
    : documents_(folders.Documents()),
      files_(files),
      picker_(folders.Documents(), files, std::move(answer)),
      identifier_(folders.Config() / kIdentifierFile, std::move(random)),
      pasteboard_(folders.Shared(), kPasteboardName) {}

std::string DesktopNativePlugin::GetIDFA() { return identifier_.Get(); }

bool DesktopNativePlugin::CheckForRegularSaves() const {
    if (!pasteboard_.HasItem()) return false;
    // One absent entry is enough for false, so a copy made with only two slots filled does not
    // pass this check.
    for (const char* type : kPasteboardTypes) {
        if (!pasteboard_.HasEntry(type)) return false;
    }
    return true;
}

void DesktopNativePlugin::CopySaveFiles() {
    // Saves still queued on the worker belong in the copy.
    engine::Services::Jobs().Flush();
    std::vector<SavePasteboard::Entry> entries;
    for (std::size_t slot = 0; slot < kSaveFiles.size(); ++slot) {
        if (auto bytes = files_.Read(documents_ / kSaveFiles[slot], kMaxSaveBytes)) {
            // Entries carry their type name, so a gap does not shift the others: without slot 1
            // the item holds save0 and save2.
            entries.emplace_back(kPasteboardTypes[slot], std::move(*bytes));
        }
    }
    if (!pasteboard_.ReplaceItem(entries)) engine::Log::Error("cannot hand the saves over to the pasteboard");
}

void DesktopNativePlugin::LoadSaveFiles() {
    if (!pasteboard_.HasItem()) return;
    // A save still queued on the worker would land over the loaded slots.
    engine::Services::Jobs().Flush();
    for (std::size_t slot = 0; slot < kSaveFiles.size(); ++slot) {
        const auto bytes = pasteboard_.ReadEntry(kPasteboardTypes[slot]);
        // An absent entry leaves that slot's present file as it is.
        if (!bytes) continue;
        // A failed write is logged and the remaining slots are still tried.
        if (!files_.Write(documents_ / kSaveFiles[slot], *bytes)) {
            engine::Log::Error(std::string("cannot write imported save ") + kSaveFiles[slot]);
        }
    }
}

void DesktopNativePlugin::GetImageFromAlbum() { picker_.Show(PhotoPicker::Source::Album); }

void DesktopNativePlugin::GetImageFromCamera() {
    if (!CheckIfDeviceHasCamera()) {
        // The request is made with Source::Album, so its answer arrives as gotImageFromAlbum or
        // gotImageFromAlbumFailed, not under the camera names.
        GetImageFromAlbum();
        return;
    }
    picker_.Show(PhotoPicker::Source::Camera);
}

bool DesktopNativePlugin::CheckIfDeviceHasCamera() const {
    engine::Log::Info("checkIfDeviceHasCamera");
    return false;
}

}  // namespace game
