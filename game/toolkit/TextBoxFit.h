#pragma once
// Keeps a text inside its box: whenever the text, its font or the size it was given changes, the
// text wraps at boxWidth (a word too long for a line drawn smaller on its own) and is drawn
// smaller, down to minimumScale of that size, until its lines fit boxWidth x boxHeight. Sits on
// the object of the SpriteText it fits.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class Font;
class SpriteText;
}  // namespace engine

namespace game {

class TextBoxFit : public engine::Behaviour {
    BRAKKEL_COMPONENT(TextBoxFit, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<TextBoxFit>& type);

    /// The box, world units at the text's own scale.
    float boxWidth = 0.5f;
    float boxHeight = 0.1f;
    /// The least the text is drawn at, as a share of the size it was given.
    float minimumScale = 0.35f;

    void LateUpdate() override;
    /// Fits the text now (LateUpdate does it after any change).
    void Fit();

private:
    std::string fittedText_;
    std::weak_ptr<engine::Font> fittedFont_;
    float givenSize_ = 0.0f;
    float fittedSize_ = -1.0f;
};

}  // namespace game
