#pragma once
// An axis-aligned rectangle: position of its minimum corner and its size (screen or world units).

#include "engine/base/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) { return {xmin, ymin, xmax - xmin, ymax - ymin}; }

    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    /// Smaller and larger edges (a negative width or height swaps them).
    float xMin() const { return width < 0.0f ? x + width : x; }
    float xMax() const { return width < 0.0f ? x : x + width; }
    float yMin() const { return height < 0.0f ? y + height : y; }
    float yMax() const { return height < 0.0f ? y : y + height; }
    void SetCenter(const Vector2& c) { x = c.x - width * 0.5f; y = c.y - height * 0.5f; }

    /// Inside or on the minimum edges, strictly below the maximum edges.
    bool Contains(const Vector2& point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    /// The rectangles share some area (touching edges do not overlap).
    bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }
    /// Point in normalised 0..1 coordinates of this rectangle to a point inside it.
    Vector2 NormalizedToPoint(const Vector2& n) const { return {x + width * n.x, y + height * n.y}; }
};

constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace engine
