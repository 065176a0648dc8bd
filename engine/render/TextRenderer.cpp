/*
 * Keeps a text, a font and a style and draws their layout. Changes only mark the layout stale;
 * Geometry rebuilds it when a size is asked for or something is drawn, so several changes in a row
 * cost one layout.
 */
#include "engine/render/TextRenderer.h"

#include <utility>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/RenderContext.h"

namespace engine {

void TextRenderer::AssignText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        stale_ = true;
    }
}

void TextRenderer::AssignFont(std::shared_ptr<Font> font) {
    if (font != font_) {
        font_ = std::move(font);
        stale_ = true;
    }
}

// The mark is set when the reference is handed out, not when it is written to. Finish editing
// before the next Geometry call, or the changes will not show.
TextStyle& TextRenderer::EditStyle() {
    stale_ = true;
    return style_;
}

const TextGeometry& TextRenderer::Geometry() const {
    if (stale_) {
        // Const callers reach this write to the cache, so even asking for the width may change the
        // object.
        geometry_ = font_ != nullptr ? TextLayout::Build(*font_, text_, style_) : TextGeometry{};
        stale_ = false;
    }
    return geometry_;
}

float TextRenderer::width() const { return Geometry().width; }
float TextRenderer::height() const { return Geometry().height; }
int TextRenderer::lineCount() const { return Geometry().lineCount; }

TextMeasure TextRenderer::Measure(std::string_view text) const {
    return font_ != nullptr ? TextLayout::Measure(*font_, text, style_) : TextMeasure{};
}

void TextRenderer::Draw(RenderContext& context) const { DrawTinted(context, color); }

void TextRenderer::DrawTinted(RenderContext& context, const Color& tint, const Vector2& offset) const {
    // Leaves before Geometry, so invisible text costs no layout.
    if (font_ == nullptr || tint.a <= 0.0f || text_.empty()) {
        return;
    }
    const TextGeometry& geometry = Geometry();
    // The offset is applied before localToWorld, so it turns and scales with the text.
    const Matrix4x4 m = context.LocalToPixels(localToWorld * Matrix4x4::Translate({offset.x, offset.y, 0.0f}));
    const SDL_Color c = RenderContext::ToSdl(tint);
    const auto& pages = font_->pages();
    // Quads are grouped per atlas page so a label costs one batch in the common one-page case.
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // Reused between pages and calls to keep its capacity, hence the clear below.
        thread_local std::vector<SDL_Vertex> vertices;
        vertices.clear();
        for (const GlyphQuad& q : geometry.quads) {
            if (static_cast<std::size_t>(q.page) != page) {
                continue;
            }
            // Four corners per quad, counter-clockwise from the lower left in local space; the
            // lower ones take v1.
            vertices.push_back(RenderContext::Vertex(m, q.x0, q.y0, c, q.u0, q.v1));
            vertices.push_back(RenderContext::Vertex(m, q.x1, q.y0, c, q.u1, q.v1));
            vertices.push_back(RenderContext::Vertex(m, q.x1, q.y1, c, q.u1, q.v0));
            vertices.push_back(RenderContext::Vertex(m, q.x0, q.y1, c, q.u0, q.v0));
        }
        if (!vertices.empty()) {
            context.canvas().AddQuads(pages[page].get(), vertices.data(), static_cast<int>(vertices.size()));
        }
    }
}

}  // namespace engine
