#pragma once
// A small scene used by the screenshot test and the frame benchmark: a camera, an atlas of
// test sprites drawn in code, and the system fonts.

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/Texture.h"

namespace engine::testing {

inline constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kCjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

/// A 128 x 64 atlas with two 64 x 64 sprites: "arrow" (red left half, blue right half, a white
/// arrow pointing right and up) and "disc" (a yellow disc), 0.5 world units across each.
std::shared_ptr<SpriteCollection> MakeTestSprites();

}  // namespace engine::testing
