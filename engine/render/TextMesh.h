#pragma once
// The sprite kit's text mesh: text, colour and kerning take effect when Commit is called.

#include <memory>
#include <string>

#include "engine/render/TextRenderer.h"
#include "engine/resources/ResourceRef.h"

namespace engine {

class TextMesh : public TextRenderer {
    BRAKKEL_COMPONENT(TextMesh, TextRenderer)

public:
    /// Fields a prefab may set.
    static void Reflect(TypeBuilder<TextMesh>& type);

    /// Pending settings, shown after Commit.
    std::string text;
    bool kerning = true;
    std::shared_ptr<Font> font;
    float characterSize = 0.1f;
    TextAnchor anchor = TextAnchor::MiddleCenter;

    /// Set by prefabs: the font used from Awake.
    ResourceRef<Font> fontAsset;

    /// Rebuilds the shown text from the pending settings.
    void Commit();
    /// Takes the prefab's font and shows the prefab's text.
    void Awake() override;

};

}  // namespace engine
