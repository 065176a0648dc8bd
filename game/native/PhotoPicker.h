#pragma once
// The desktop's photo picker for the custom boss face. The picker is "shown" when the game
// asks for a photo; it is answered by an image file dropped on the window, by the desktop's own
// picture chooser where one is installed (looked up at run time; windowed runs only), or at once
// when a photo was given on the command line (--photo FILE). The chosen image is scaled so its
// longer side is at most 1024 pixels, stored as CustomBoss.jpg in the documents folder, and
// the game is told by message: "gotImageFrom<Source>" with the path, or
// "gotImageFrom<Source>Failed" with the empty text when anything went wrong.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/image/ImageLimits.h"
#include "engine/services/FileSystem.h"
#include "game/native/SystemFileChooser.h"

namespace game {

class PhotoPicker {
public:
    enum class Source : std::uint8_t { Album, Camera };
    /// Receives each answer (message name, text argument) on the main thread.
    using Answer = std::function<void(const std::string& message, const std::string& argument)>;

    static constexpr const char* kPhotoFileName = "CustomBoss.jpg";
    static constexpr std::int32_t kMaxSide = 1024;
    /// The largest photo taken in: a phone or camera photo fits (6000 × 4000 is 24 M pixels);
    /// anything larger would only cost seconds and hundreds of megabytes to scale down.
    static constexpr std::int32_t kMaxPhotoSide = 8192;
    static constexpr std::int64_t kMaxPhotoPixels = 24'000'000;
    static engine::ImageLimits PhotoLimits();

    PhotoPicker(std::filesystem::path documentsFolder, engine::FileSystem& files, Answer answer);

    /// Shows the picker for SOURCE (a request while one is shown replaces it). Answers at once
    /// when a preset photo is set.
    void Show(Source source);
    /// A file dropped on the window: answers the shown picker with it; ignored (logged) while
    /// no picker is shown.
    void OnFileDropped(const std::filesystem::path& file);
    /// Closes a shown picker without a photo (the failure message).
    void Cancel();
    bool IsShown() const { return shown_.has_value(); }

    /// Opens the desktop's picture chooser, when one is installed, at every later request.
    void EnableSystemChooser(bool on) { systemChooser_ = on; }
    /// Takes the chooser's answer once it has one (every frame, on the main thread).
    void Poll();

    /// Takes photos in on the services' worker (the answer comes at a later frame) rather than
    /// inside the call. The windowed game turns this on.
    void TakeInBackground(bool on) { background_ = on; }

    /// Answers every later request with FILE instead of waiting for a drop (--photo FILE).
    void SetPresetPhoto(std::optional<std::filesystem::path> file) { presetPhoto_ = std::move(file); }

    std::filesystem::path PhotoPath() const { return documentsFolder_ / kPhotoFileName; }

    /// The stored size for a WIDTH × HEIGHT photo: scaled by kMaxSide / max(width, height)
    /// when a side exceeds kMaxSide (rounded to whole pixels, at least 1), else unchanged.
    static std::pair<std::int32_t, std::int32_t> StoredSize(std::int32_t width, std::int32_t height);

    static std::string SuccessMessage(Source source);
    static std::string FailureMessage(Source source);

private:
    void Deliver(Source source, const std::filesystem::path& file);
    /// Reads, decodes, scales and stores FILE as STORED; any thread.
    static bool StorePhoto(engine::FileSystem& files, const std::filesystem::path& file,
                           const std::filesystem::path& stored);

    std::filesystem::path documentsFolder_;
    engine::FileSystem& files_;
    Answer answer_;
    std::optional<Source> shown_;
    std::optional<std::filesystem::path> presetPhoto_;
    bool systemChooser_ = false;
    bool background_ = false;
    std::unique_ptr<SystemFileChooser> chooser_;
};

}  // namespace game
