/*
 * Sets up a text renderer from prefab fields in Awake and draws its text tinted by a material,
 * with an outline built from shifted copies. Draw works from whatever font, character size and
 * material are in place by then. The material is optional: without one the text appears in its own
 * colour and has no outline.
 */
#include "engine/ui/SpriteText.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/Material.h"

namespace engine {

namespace {

// Parameters an outlined font's material carries.
constexpr std::string_view kOutline = "_Outline";
constexpr std::string_view kOutlineColor = "_OutlineColor";

}  // namespace

void SpriteText::Reflect(TypeBuilder<SpriteText>& type) {
    type.Field("text", &SpriteText::startText)
        .Field("font", &SpriteText::fontAsset)
        .Field("material", &SpriteText::materialAsset)
        .Field("characterSize", &SpriteText::startCharacterSize)
        .Field("characterSpacing", &SpriteText::startCharacterSpacing)
        .Field("lineSpacing", &SpriteText::startLineSpacing)
        .Field("maxWidth", &SpriteText::startMaxWidth)
        .Field("shrinkLongWords", &SpriteText::startShrinkLongWords)
        .Field("anchor", &SpriteText::startAnchor)
        .Field("alignment", &SpriteText::startAlignment)
        .Field("color", &SpriteText::color);
}

void SpriteText::Awake() {
    TextRenderer::Awake();
    // A font set before Awake wins, and the prefab's material is then not applied either.
    if (font() == nullptr && fontAsset) {
        SetFont(fontAsset.shared(), materialAsset.shared());
    }
    TextStyle& style = EditStyle();
    style.characterSize = startCharacterSize;
    style.characterSpacing = startCharacterSpacing;
    style.lineSpacing = startLineSpacing;
    style.maxWidth = startMaxWidth;
    style.shrinkLongWords = startShrinkLongWords;
    // Prefabs store these as plain ints, so they are clamped before the cast: -3 becomes 0, and
    // anything past LowerRight becomes LowerRight.
    style.anchor = static_cast<TextAnchor>(std::clamp(startAnchor, 0, static_cast<int>(TextAnchor::LowerRight)));
    style.alignment = static_cast<TextAlignment>(std::clamp(startAlignment, 0, static_cast<int>(TextAlignment::Right)));
    if (text().empty()) {
        AssignText(startText);
    }
}

void SpriteText::SetFont(std::shared_ptr<Font> newFont, std::shared_ptr<Material> newMaterial) {
    if (newFont != nullptr) {
        AssignFont(std::move(newFont));
    }
    // Null keeps the current material, so the font can be changed alone.
    if (newMaterial != nullptr) {
        material_ = std::move(newMaterial);
    }
}

void SpriteText::Draw(RenderContext& context) const {
    if (material_ == nullptr) {
        DrawTinted(context, color);
        return;
    }
    const Color tint = color * material_->color();
    // An outlined font's material asks for the text drawn around itself in the outline colour.
    const float outline = material_->GetFloat(kOutline);
    if (outline > 0.0f && font() != nullptr && font()->height() > 0) {
        Color edge = material_->GetColor(kOutlineColor);
        // The outline fades with the text: an edge alpha of 1 under a tint alpha of 0.5 is drawn
        // at 0.5.
        edge.a *= tint.a;
        // Converts font pixels to text units: outline 2, character size 0.1 and font height 20
        // give 0.01.
        const float step = outline * characterSize() / static_cast<float>(font()->height());
        static constexpr float kDirections[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                                    {0.7071f, 0.7071f}, {-0.7071f, 0.7071f},
                                                    {0.7071f, -0.7071f}, {-0.7071f, -0.7071f}};
        // These copies go first so that the fill drawn last covers their middle; 0.7071 puts the
        // diagonals at the same distance as the straight ones.
        for (const auto& d : kDirections) {
            DrawTinted(context, edge, {d[0] * step, d[1] * step});
        }
    }
    DrawTinted(context, tint);
}

}  // namespace engine
