#pragma once
// Text drawn from a font's glyph atlas: the shared part of the sprite kit's text mesh and the
// interface kit's sprite text. The layout is kept until the text or a setting changes.

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/render/ColorTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Font;

class TextRenderer : public Renderer, public ColorTarget {
    BRAKKEL_COMPONENT(TextRenderer, Renderer)

public:
    const std::string& text() const { return text_; }
    const std::shared_ptr<Font>& font() const { return font_; }
    const TextStyle& style() const { return style_; }
    Color color = Color::white;

    Color GetColor() const override { return color; }
    void SetColor(const Color& c) override { color = c; }

    /// Size of the laid-out text, world units (lays it out if needed).
    float width() const;
    float height() const;
    int lineCount() const;
    /// What TEXT would take in this renderer's font and style, on one line (zero without a font).
    TextMeasure Measure(std::string_view text) const;

    void Draw(RenderContext& context) const override;

protected:
    void AssignText(std::string text);
    void AssignFont(std::shared_ptr<Font> font);
    /// Changes settings through EDIT and marks the layout stale.
    TextStyle& EditStyle();
    const TextGeometry& Geometry() const;
    /// Draws the laid-out text in TINT, moved by OFFSET (local units).
    void DrawTinted(RenderContext& context, const Color& tint, const Vector2& offset = Vector2::zero) const;

private:
    std::string text_;
    std::shared_ptr<Font> font_;
    TextStyle style_;
    mutable TextGeometry geometry_;
    mutable bool stale_ = true;
};

}  // namespace engine
