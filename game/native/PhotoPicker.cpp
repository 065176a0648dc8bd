/*
 * Takes a photo request from Show to one answer message. The file comes from a preset, a dropped
 * file or the system chooser, and each path ends in Deliver, which stores the photo through
 * StorePhoto and then answers; Cancel answers with a failure instead. shown_ holds the source of
 * the open request, and clearing it is what keeps one request from being answered twice. Poll has
 * to be called regularly, or a finished chooser goes unnoticed.
 */
#include "game/native/PhotoPicker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/image/Image.h"
#include "engine/services/BackgroundJobs.h"
#include "engine/services/Services.h"

namespace game {
namespace {

// JPEG quality for the stored photo: the best the encoder offers.
constexpr int kJpegQuality = 100;

// Halving with centre-aligned bilinear sampling averages 2 × 2 blocks, so a large photo is
// first halved while it stays at least twice the target, and only the last step interpolates.
engine::Image ScaleDown(engine::Image image, std::int32_t width, std::int32_t height) {
    // For 6000 × 4000 and a target of 1024 × 683 this gives 3000 × 2000, then 1500 × 1000, and
    // stops because 750 is below 1024. The last step goes from 1500 × 1000 to the target.
    while (image.width() / 2 >= width && image.height() / 2 >= height) {
        // A failed halving ends the loop, so it cannot repeat without progress.
        if (!image.Resize(image.width() / 2, image.height() / 2, engine::ResizeFilter::Bilinear)) break;
    }
    return image.Resized(width, height, engine::ResizeFilter::Bilinear);
}

}  // namespace

PhotoPicker::PhotoPicker(std::filesystem::path documentsFolder, engine::FileSystem& files, Answer answer)
    : documentsFolder_(std::move(documentsFolder)), files_(files), answer_(std::move(answer)) {}

std::string PhotoPicker::SuccessMessage(Source source) {
    return source == Source::Camera ? "gotImageFromCamera" : "gotImageFromAlbum";
}

// The suffix is part of the message contract: OrloPluginHandler registers its failure methods
// under these names.
std::string PhotoPicker::FailureMessage(Source source) { return SuccessMessage(source) + "Failed"; }

// A 6000 × 4000 photo is scaled by 1024 / 6000 to 1024 × 683, while one of exactly 1024 on its
// longer side is left alone.
std::pair<std::int32_t, std::int32_t> PhotoPicker::StoredSize(std::int32_t width, std::int32_t height) {
    const std::int32_t longer = std::max(width, height);
    if (longer <= kMaxSide) return {width, height};
    const double scale = static_cast<double>(kMaxSide) / static_cast<double>(longer);
    const auto scaled = [scale](std::int32_t side) {
        // The floor of 1 matters for very thin pictures: 8000 × 2 scales its short side to 0.256,
        // which would round to 0.
        return std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(side * scale)));
    };
    return {scaled(width), scaled(height)};
}

void PhotoPicker::Show(Source source) {
    engine::Log::Info(source == Source::Camera ? "getImageFromCamera called" : "getImageFromAlbum called");
    // Set before the chooser check below, so a camera request made while an album dialog is open
    // gets that dialog's result under the camera name.
    shown_ = source;
    if (presetPhoto_) {
        Deliver(source, *presetPhoto_);
        return;
    }
    // A running chooser is kept rather than joined by a second dialog.
    if (!systemChooser_ || chooser_) return;
    const char* path = std::getenv("PATH");
    // getenv returns null for an unset variable, which must not be turned into a string or path.
    chooser_ = SystemFileChooser::Start(path != nullptr ? path : "");
    // The request stays open without a chooser, so a dropped file can still answer it.
    if (!chooser_) engine::Log::Info("no picture chooser installed: drop a picture on the window");
}

void PhotoPicker::Poll() {
    if (!chooser_ || !chooser_->Finished()) return;
    // The result is taken before the reset, which destroys the chooser.
    const std::optional<std::filesystem::path> chosen = chooser_->Result();
    chooser_.reset();
    if (!shown_) return;
    if (chosen) {
        Deliver(*shown_, *chosen);
    } else {
        // A chooser that finished without a file counts as a failed pick, so the game still gets
        // its answer.
        Cancel();
    }
}

void PhotoPicker::OnFileDropped(const std::filesystem::path& file) {
    if (!shown_) {
        engine::Log::Info("dropped file ignored: no photo was asked for", engine::EscapeForLog(file.string()));
        return;
    }
    Deliver(*shown_, file);
}

void PhotoPicker::Cancel() {
    chooser_.reset();
    if (!shown_) return;
    const Source source = *shown_;
    // Cleared before the handler runs, so a handler that calls Show again does not have its new
    // request wiped out.
    shown_.reset();
    if (answer_) answer_(FailureMessage(source), std::string());
}

void PhotoPicker::Deliver(Source source, const std::filesystem::path& file) {
    // The source was passed by value, so it outlives this reset. From here on a further drop is
    // ignored until the next Show.
    shown_.reset();
    chooser_.reset();  // a dropped picture closes the chooser's dialog
    // A photo that could not be stored is a failure: the game must not look for a file that
    // is not there.
    auto answerWith = [answer = answer_, source, stored = PhotoPath()](bool ok) {
        if (!answer) return;
        if (ok) {
            answer(SuccessMessage(source), stored.string());
        } else {
            answer(FailureMessage(source), std::string());
        }
    };
    // The job and its answer capture copies of the handler and the paths, not the picker itself.
    // The file system is captured by reference and must outlive a posted job.
    if (background_) {
        // Decoding a large photo takes longer than a frame: the worker does it and the answer
        // comes at a later frame.
        engine::Services::Jobs().Post(
            [&files = files_, file, stored = PhotoPath()] { return StorePhoto(files, file, stored); },
            std::move(answerWith));
        return;
    }
    // Without the background mode the answer arrives before Show, Poll or OnFileDropped returns.
    answerWith(StorePhoto(files_, file, PhotoPath()));
}

engine::ImageLimits PhotoPicker::PhotoLimits() {
    engine::ImageLimits limits;
    limits.maxSide = kMaxPhotoSide;
    limits.maxPixels = kMaxPhotoPixels;
    return limits;
}

bool PhotoPicker::StorePhoto(engine::FileSystem& files, const std::filesystem::path& file,
                             const std::filesystem::path& stored) {
    const engine::ImageLimits limits = PhotoLimits();
    // The encoded size is capped at reading, before the decoder applies the same limits to the
    // picture.
    const auto bytes = files.Read(file, limits.maxEncodedBytes);
    if (!bytes) {
        engine::Log::Error("cannot read the chosen photo", engine::EscapeForLog(file.string()));
        return false;
    }
    std::optional<engine::Image> photo = engine::Image::Decode(*bytes, limits);
    if (!photo) {
        engine::Log::Error("the chosen file is not a usable PNG or JPEG image", engine::EscapeForLog(file.string()));
        return false;
    }
    const auto [width, height] = StoredSize(photo->width(), photo->height());
    // A photo that already fits skips scaling but is still encoded again below, so a small PNG is
    // stored as JPEG too.
    if (width != photo->width() || height != photo->height()) {
        *photo = ScaleDown(std::move(*photo), width, height);
        // An empty image here means scaling gave no picture, and returning now leaves the stored
        // photo untouched.
        if (photo->empty()) return false;
    }
    const std::vector<std::uint8_t> jpeg = photo->EncodeToJpeg(kJpegQuality);
    if (jpeg.empty()) return false;
    // The path is the same for every photo, so a new one replaces the last.
    if (!files.Write(stored, jpeg)) {
        engine::Log::Error("cannot store the chosen photo", engine::EscapeForLog(stored.string()));
        return false;
    }
    return true;
}

}  // namespace game
