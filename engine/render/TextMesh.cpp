/*
 * Commit copies the public settings into the state TextRenderer lays out from, so edits to them
 * stay pending until then; Awake fetches the prefab's font first because its Commit hands that
 * font on.
 */
#include "engine/render/TextMesh.h"

namespace engine {

void TextMesh::Commit() {
    AssignFont(font);
    AssignText(text);
    TextStyle& style = EditStyle();
    style.kerning = kerning;
    style.characterSize = characterSize;
    style.anchor = anchor;
}

void TextMesh::Reflect(TypeBuilder<TextMesh>& type) {
    type.Field("text", &TextMesh::text)
        .Field("kerning", &TextMesh::kerning)
        .Field("font", &TextMesh::fontAsset)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("color", &TextMesh::color);
}

void TextMesh::Awake() {
    TextRenderer::Awake();
    // A font already set in code is kept.
    if (font == nullptr && fontAsset) {
        font = fontAsset.shared();
    }
    Commit();
}

}  // namespace engine
