#include "game/toolkit/TextBoxFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/SpriteText.h"

namespace game {

void TextBoxFit::Reflect(engine::TypeBuilder<TextBoxFit>& type) {
    type.Field("boxWidth", &TextBoxFit::boxWidth)
        .Field("boxHeight", &TextBoxFit::boxHeight)
        .Field("minimumScale", &TextBoxFit::minimumScale);
}

void TextBoxFit::LateUpdate() { Fit(); }

void TextBoxFit::Fit() {
    engine::SpriteText* text = GetComponent<engine::SpriteText>();
    if (text == nullptr) return;
    // A size other than the one fitted last was set from outside (a language's font): it is the
    // size the text is meant to have.
    const bool resized = text->characterSize() != fittedSize_;
    if (resized) givenSize_ = text->characterSize();
    if (!resized && text->text() == fittedText_ && fittedFont_.lock() == text->font()) return;
    fittedText_ = text->text();
    fittedFont_ = text->font();
    text->SetMaxWidth(boxWidth);
    text->SetShrinkLongWords(true);
    float size = givenSize_;
    const float least = givenSize_ * minimumScale;
    text->SetCharacterSize(size);
    // Smaller text puts more on a line, so the fit is found in a few steps.
    for (int step = 0; step < 12 && size > least; ++step) {
        const float width = text->width();
        const float height = text->height();
        if (width <= boxWidth * 1.001f && height <= boxHeight * 1.001f) break;
        const float ratio = std::min(width > 0.0f ? boxWidth / width : 1.0f, height > 0.0f ? boxHeight / height : 1.0f);
        size = std::max(least, size * std::clamp(ratio, 0.5f, 0.95f));
        text->SetCharacterSize(size);
    }
    fittedSize_ = size;
}

}  // namespace game
