#pragma once
// The native plug-in's seven functions in desktop form. Answers to the photo requests go, by
// message name with one text argument, to the handler set here; the app routes them to the
// scene object named kManagerObject.
//   GetIDFA                 the install's random UUID (AdvertisingIdentifier)
//   CheckForRegularSaves    the shared pasteboard holds all three save slots
//   CopySaveFiles           the three save slots → the pasteboard (missing slots left out)
//   LoadSaveFiles           the pasteboard's slots → the save slot files
//   GetImageFromAlbum       shows the photo picker (PhotoPicker)
//   GetImageFromCamera      the desktop has no camera: exactly GetImageFromAlbum
//   CheckIfDeviceHasCamera  false

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/services/FileSystem.h"
#include "engine/services/FolderLayout.h"
#include "game/native/AdvertisingIdentifier.h"
#include "game/native/PhotoPicker.h"
#include "game/native/SavePasteboard.h"

namespace game {

class DesktopNativePlugin {
public:
    static constexpr const char* kManagerObject = "OrloPluginManager";
    /// The pasteboard both editions share.
    static constexpr const char* kPasteboardName = "orloworks.brakkel.saves";
    static constexpr const char* kIdentifierFile = "install-id";
    static constexpr std::array<const char*, 3> kSaveFiles = {"BRAKKEL_2_SAVE_0.sav", "BRAKKEL_2_SAVE_1.sav",
                                                              "BRAKKEL_2_SAVE_2.sav"};
    static constexpr std::array<const char*, 3> kPasteboardTypes = {"save0", "save1", "save2"};

    DesktopNativePlugin(const engine::FolderLayout& folders, engine::FileSystem& files, PhotoPicker::Answer answer,
                        AdvertisingIdentifier::RandomWords random = {});

    std::string GetIDFA();
    bool CheckForRegularSaves() const;
    void CopySaveFiles();
    void LoadSaveFiles();
    void GetImageFromAlbum();
    void GetImageFromCamera();
    bool CheckIfDeviceHasCamera() const;

    /// The window's drop event (a file path dropped on it).
    void OnFileDropped(const std::filesystem::path& file) { picker_.OnFileDropped(file); }
    /// --photo FILE.
    void SetPresetPhoto(std::optional<std::filesystem::path> file) { picker_.SetPresetPhoto(std::move(file)); }
    PhotoPicker& Picker() { return picker_; }
    const SavePasteboard& Pasteboard() const { return pasteboard_; }

private:
    std::filesystem::path documents_;
    engine::FileSystem& files_;
    PhotoPicker picker_;
    AdvertisingIdentifier identifier_;
    SavePasteboard pasteboard_;
};

}  // namespace game
