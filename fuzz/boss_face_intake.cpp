// Untrusted picture bytes (a dropped or chosen photo) through the custom face's intake: decode,
// frame, cut, scale and mask.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/base/Log.h"
#include "game/boss/CustomFace.h"
#include "game/boss/FaceCropFrame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetPrintEnabled(false);
        return true;
    }();
    (void)quiet;
    auto photo = game::CustomFace::DecodePhoto(std::span<const std::uint8_t>(data, size), "fuzz input");
    if (!photo) return 0;
    game::FaceCropFrame frame;
    frame.SetDimensions(photo->width(), photo->height(), size % 2 == 0);
    if (size % 3 == 0) frame.Rotate();
    frame.Pan({static_cast<float>(size % 7) - 3.0f, static_cast<float>(size % 5) - 2.0f});
    engine::Image face = game::CustomFace::MakeFace(std::move(*photo), frame);
    game::CustomFace::Mask(face);
    return 0;
}
