#pragma once
// Where the custom face's crop frame lies on the player's photo: the photo is panned, zoomed and
// turned in quarter steps under a fixed square frame, at one photo texel per screen pixel at
// zoom 1. The frame's square is then cut from the photo, turned as seen, ready to be scaled to
// the face size.

#include "engine/base/Vector2.h"
#include "engine/image/Image.h"

namespace game {

class FaceCropFrame {
public:
    /// The frame's edge in world units.
    float frameSize = 0.8f;
    float maxZoom = 5.0f;
    float minZoom = 0.5f;
    float zoom = 1.0f;
    /// Screen pixels per world unit.
    float pixelsPerUnit = 100.0f;
    /// The photo's centre relative to the frame's centre, world units.
    engine::Vector2 position;
    int rotationStep = 0;
    bool isInteractive = true;

    /// Fits the frame to a width × height photo. A photo smaller than the frame, or a locked
    /// one (a face cropped before), opens at the zoom at which its shorter side spans the frame.
    void SetDimensions(int width, int height, bool locked);
    /// Moves the photo (one finger), kept within the pan limits.
    void Pan(const engine::Vector2& delta);
    /// Scales the zoom (two fingers), kept within its bounds.
    void Pinch(float factor);
    /// A further quarter turn clockwise.
    void Rotate();
    /// Cuts the framed square out of the photo (as fitted) and turns it as shown. False (photo
    /// left whole, still turned) when the square does not lie inside.
    bool Cut(engine::Image& photo) const;

    float limitX() const { return limitX_; }
    float limitY() const { return limitY_; }
    int frameSizePixels() const { return frameSizePixels_; }

private:
    void UpdateLimits();
    void Clamp();

    float halfPhotoWidth_ = 0.0f, halfPhotoHeight_ = 0.0f, halfFrameSize_ = 0.0f;
    float limitX_ = 0.0f, limitY_ = 0.0f;
    int frameSizePixels_ = 0;
};

}  // namespace game
