#pragma once
// Where a sprite or a text is drawn, as a box in world units (its transform applied), for tests
// that check pieces of the interface lie inside, beside or in front of each other.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/base/Vector3.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRenderer.h"

namespace game::testing {

struct WorldBox {
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
    float z = 0.0f;  // the smaller, the nearer the camera

    bool Inside(const WorldBox& outer, float slack = 0.004f) const {
        return left >= outer.left - slack && right <= outer.right + slack && bottom >= outer.bottom - slack &&
               top <= outer.top + slack;
    }
    bool Overlaps(const WorldBox& other, float slack = 0.0f) const {
        return left < other.right - slack && right > other.left + slack && bottom < other.top - slack &&
               top > other.bottom + slack;
    }
    std::string ToString() const {
        return "[" + std::to_string(left) + ", " + std::to_string(right) + "] x [" + std::to_string(bottom) + ", " +
               std::to_string(top) + "] z " + std::to_string(z);
    }

    /// The local rectangle X0..X1 x Y0..Y1 of TRANSFORM, in world units.
    static WorldBox Of(const engine::Transform& transform, float x0, float x1, float y0, float y1) {
        WorldBox box{1e9f, -1e9f, 1e9f, -1e9f, transform.position().z};
        for (const float x : {x0, x1}) {
            for (const float y : {y0, y1}) {
                const engine::Vector3 p = transform.TransformPoint({x, y, 0.0f});
                box.left = std::min(box.left, p.x);
                box.right = std::max(box.right, p.x);
                box.bottom = std::min(box.bottom, p.y);
                box.top = std::max(box.top, p.y);
            }
        }
        return box;
    }
    static WorldBox Of(const engine::SpriteRenderer& sprite) {
        const engine::Bounds b = sprite.GetBounds();
        return Of(sprite.transform(), b.min().x, b.max().x, b.min().y, b.max().y);
    }
    /// The laid-out text's block around its anchor.
    static WorldBox Of(const engine::TextRenderer& text) {
        const float w = text.width();
        const float h = text.height();
        float column = 0.0f, row = 0.0f;  // share of the block left of and above the anchor
        switch (text.style().anchor) {
            case engine::TextAnchor::UpperCenter: case engine::TextAnchor::MiddleCenter:
            case engine::TextAnchor::LowerCenter: column = 0.5f; break;
            case engine::TextAnchor::UpperRight: case engine::TextAnchor::MiddleRight:
            case engine::TextAnchor::LowerRight: column = 1.0f; break;
            default: break;
        }
        switch (text.style().anchor) {
            case engine::TextAnchor::MiddleLeft: case engine::TextAnchor::MiddleCenter:
            case engine::TextAnchor::MiddleRight: row = 0.5f; break;
            case engine::TextAnchor::LowerLeft: case engine::TextAnchor::LowerCenter:
            case engine::TextAnchor::LowerRight: row = 1.0f; break;
            default: break;
        }
        return Of(text.transform(), -column * w, (1.0f - column) * w, -(1.0f - row) * h, row * h);
    }
};

}  // namespace game::testing
