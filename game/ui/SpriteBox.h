#pragma once
// The box a sprite covers once its corners are taken elsewhere (to the screen, or into an
// interface object's space): what a line or a picture is kept clear of.
#include <algorithm>

#include "engine/base/Vector3.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/NarratorPlacement.h"

namespace game {

/// SPRITE's bounds, each corner passed through MAP (world point to the wanted space), boxed.
template <class Map>
NarratorPlacement::Box SpriteBox(const engine::SpriteRenderer& sprite, Map&& map) {
    const engine::Bounds b = sprite.GetBounds();
    NarratorPlacement::Box box{1e9f, -1e9f, 1e9f, -1e9f};
    for (const float x : {b.min().x, b.max().x}) {
        for (const float y : {b.min().y, b.max().y}) {
            const engine::Vector3 p = map(sprite.transform().TransformPoint({x, y, 0.0f}));
            box = {std::min(box.left, p.x), std::max(box.right, p.x), std::min(box.bottom, p.y), std::max(box.top, p.y)};
        }
    }
    return box;
}

}  // namespace game
