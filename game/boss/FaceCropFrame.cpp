/*
 * Keeps the pan, zoom and turn of a photo under a square frame and cuts that square out. Sizes and
 * position are in world units, and pixelsPerUnit converts them to pixels. Pinch and Rotate call
 * UpdateLimits and then Clamp, so the photo keeps covering the frame.
 */
#include "game/boss/FaceCropFrame.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "game/boss/CropImage.h"

namespace game {

void FaceCropFrame::SetDimensions(int width, int height, bool locked) {
    halfPhotoHeight_ = static_cast<float>(height) / 2.0f / pixelsPerUnit;
    halfPhotoWidth_ = static_cast<float>(width) / 2.0f / pixelsPerUnit;
    frameSizePixels_ = static_cast<int>(frameSize * pixelsPerUnit);
    halfFrameSize_ = static_cast<float>(frameSizePixels_) / 2.0f / pixelsPerUnit;
    // The zoom at which the shorter side just fills the frame: a 720 x 1080 photo at 360 pixels
    // per unit under a frame of 1 unit gives 1 / 2 = 0.5.
    minZoom = frameSize / (static_cast<float>(std::min(width, height)) / pixelsPerUnit);
    rotationStep = 0;
    position = {};
    if (width < frameSizePixels_ || height < frameSizePixels_ || locked) zoom = minZoom;
    // A very small photo can need more than maxZoom; taking the larger of the two keeps clamp's
    // bounds in order.
    zoom = std::clamp(zoom, minZoom, std::max(minZoom, maxZoom));
    isInteractive = !locked;
    UpdateLimits();
}

void FaceCropFrame::UpdateLimits() {
    limitX_ = std::max(0.0f, halfPhotoWidth_ * zoom - halfFrameSize_);
    limitY_ = std::max(0.0f, halfPhotoHeight_ * zoom - halfFrameSize_);
}

void FaceCropFrame::Clamp() {
    position.x = std::clamp(position.x, -limitX_, limitX_);
    position.y = std::clamp(position.y, -limitY_, limitY_);
}

void FaceCropFrame::Pan(const engine::Vector2& delta) {
    if (!isInteractive) return;
    position = position + delta;
    Clamp();
}

void FaceCropFrame::Pinch(float factor) {
    if (!isInteractive || !(factor > 0.0f)) return;
    zoom = std::clamp(zoom * factor, minZoom, std::max(minZoom, maxZoom));
    UpdateLimits();
    Clamp();
}

void FaceCropFrame::Rotate() {
    rotationStep = (rotationStep + 1) % 4;
    std::swap(halfPhotoWidth_, halfPhotoHeight_);
    UpdateLimits();
    Clamp();
}

bool FaceCropFrame::Cut(engine::Image& photo) const {
    const float side = static_cast<float>(frameSizePixels_) / zoom;
    float px = -position.x, py = -position.y;
    // Back from screen axes into the photo's own axes.
    switch (rotationStep) {
        // A clockwise turn brings the photo's up to screen right, so (1, 0) becomes (0, 1).
        case 1: std::tie(px, py) = std::pair{-py, px}; break;
        case 2: std::tie(px, py) = std::pair{-px, -py}; break;
        case 3: std::tie(px, py) = std::pair{py, -px}; break;
        default: break;
    }
    // For a centred 720 x 1080 photo at zoom 0.5 and a 360 pixel frame, side is 720, x = 360 - 360
    // = 0 and y = 540 - 360 = 180.
    const int x = photo.width() / 2 + static_cast<int>(px * pixelsPerUnit / zoom - side / 2.0f);
    const int y = photo.height() / 2 + static_cast<int>(py * pixelsPerUnit / zoom - side / 2.0f);
    const int edge = static_cast<int>(side);
    const bool inside = CropImage::Crop(photo, edge, edge, x, y);
    CropImage::Rotate(photo, rotationStep);
    return inside;
}

}  // namespace game
