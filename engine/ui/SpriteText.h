#pragma once
// The interface kit's text element: text shown at once, colour and alpha, a font with its
// material chosen per language, character size, character spacing, line spacing, wrapping at a
// width, alignment and an anchor.

#include <memory>
#include <string>

#include "engine/render/TextRenderer.h"
#include "engine/resources/ResourceRef.h"

namespace engine {

class Material;

class SpriteText : public TextRenderer {
    BRAKKEL_COMPONENT(SpriteText, TextRenderer)

public:
    /// Fields a prefab may set.
    static void Reflect(TypeBuilder<SpriteText>& type);

    /// Set by prefabs: what the element shows once it starts.
    std::string startText;
    ResourceRef<Font> fontAsset;
    ResourceRef<Material> materialAsset;
    float startCharacterSize = 0.1f;
    float startCharacterSpacing = 1.0f;
    float startLineSpacing = 1.0f;
    float startMaxWidth = 0.0f;
    bool startShrinkLongWords = false;
    int startAnchor = static_cast<int>(TextAnchor::UpperLeft);
    int startAlignment = static_cast<int>(TextAlignment::Left);

    /// Shows TEXT now.
    void Text(const std::string& text) { AssignText(text); }
    void SetText(const std::string& text) { AssignText(text); }
    const std::string& Text() const { return text(); }
    /// Font and its material; a null font keeps the current one.
    void SetFont(std::shared_ptr<Font> font, std::shared_ptr<Material> material);
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetCharacterSize(float size) { EditStyle().characterSize = size; }
    void SetCharacterSpacing(float spacing) { EditStyle().characterSpacing = spacing; }
    void SetLineSpacing(float spacing) { EditStyle().lineSpacing = spacing; }
    /// Wrap width in world units; 0 turns wrapping off.
    void SetMaxWidth(float width) { EditStyle().maxWidth = width; }
    /// A word wider than the wrap width is drawn smaller on a line of its own, not broken.
    void SetShrinkLongWords(bool on) { EditStyle().shrinkLongWords = on; }
    void SetAnchor(TextAnchor anchor) { EditStyle().anchor = anchor; }
    void SetAlignment(TextAlignment alignment) { EditStyle().alignment = alignment; }
    float characterSize() const { return style().characterSize; }
    float characterSpacing() const { return style().characterSpacing; }
    float lineSpacing() const { return style().lineSpacing; }

    /// The text colour times the material's main colour; with an outline ("_Outline" pixels of
    /// the font, "_OutlineColor") drawn around it when the material has one.
    void Draw(RenderContext& context) const override;
    void Awake() override;

private:
    std::shared_ptr<Material> material_;
};

}  // namespace engine
