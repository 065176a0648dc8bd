#pragma once
// The custom boss's face made from the player's photo: the picture is read and checked (a file
// that is no picture, a broken or empty one, or one too large to hold gives a clear notice and
// leaves the old face as it was), the framed square is cut, scaled to 256 × 256 on worker threads,
// saved as PNG through a temporary file, and masked to the round of the head for showing.

#include <filesystem>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/image/Image.h"
#include "game/boss/FaceCropFrame.h"

namespace game {

class CustomFace {
public:
    static constexpr int kFaceSize = 256;
    /// The largest picture side and pixel count we open (a photo stored by the picker is at most
    /// 1024 pixels on its longer side).
    static constexpr int kMaxPhotoSide = 8192;
    static constexpr long long kMaxPhotoPixels = 40'000'000;

    /// The picture at path, or nullopt with the reason logged as an error.
    static std::optional<engine::Image> LoadPhoto(const std::filesystem::path& path);
    /// The same from bytes already read (what name says where they came from).
    static std::optional<engine::Image> DecodePhoto(std::span<const std::uint8_t> bytes, const std::string& name);
    /// The framed square of photo scaled to the face size (the frame already fitted to photo).
    static engine::Image MakeFace(engine::Image photo, const FaceCropFrame& frame);
    /// Clears the alpha outside the round of the head.
    static void Mask(engine::Image& face);
    /// Writes face as PNG to path through a temporary file; false (old file kept) on failure.
    static bool Save(const engine::Image& face, const std::filesystem::path& path);
    /// The whole intake: the photo at photoPath, centred under a fresh frame, becomes the face
    /// saved at facePath; returns the masked face to show, or nullopt when the photo could not be
    /// used (then nothing is cropped or saved and the old face stays).
    static std::optional<engine::Image> UsePhoto(const std::filesystem::path& photoPath,
                                                 const std::filesystem::path& facePath, FaceCropFrame& frame);
    /// The saved face at facePath, masked; nullopt when there is none or it is unreadable.
    static std::optional<engine::Image> LoadSavedFace(const std::filesystem::path& facePath);
};

}  // namespace game
