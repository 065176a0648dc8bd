#pragma once
// The coin multiplier's bar: the whole-percent bonus as a bar that fills once per hundred, in a
// new pair of colours for each hundred, with the number and a caption; a small effect when the
// bonus rises. Follows the profile's multiplier event for the HUD's life.
#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteText.h"
#include "game/state/Language.h"

namespace game {

class MultiplierBarScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(MultiplierBarScript, engine::Behaviour)
public:
    /// After the number (the loading screen writes the same after its percentage).
    static constexpr const char* valueSuffix = "%";
    /// Before the caption's text.
    static constexpr const char* descriptionPrefix = "";
    static constexpr int descriptionTextId = 112;

    engine::Ref<engine::SpriteRenderer> backBarSprite, backSpriteB, backSpriteC;
    engine::Ref<engine::SpriteRenderer> fillBarSprite, fillSpriteB, fillFullSprite;
    engine::Ref<engine::SpriteText> valueText, descriptionText;
    engine::Ref<engine::GameObject> increaseEffectPrefab;
    engine::Color bandColor0{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color bandColor1{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color bandColor2{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color bandColor3{1.0f, 0.0f, 0.0f, 1.0f};
    /// The x scale of a full bar.
    float barLength = 100.0f;
    /// The value last drawn; out of reach at first, so nothing counts as rising before Start.
    int shownValue = 9001;

    static void Reflect(engine::TypeBuilder<MultiplierBarScript>& type);

    void Start() override;

    void UpdateMultiplierHandler(double multiplier, int percent);
    void UpdateBar(int value) { UpdateBar(value, false); }
    /// Lengths, number, band colours; with RISING the increase effect.
    void UpdateBar(int value, bool rising);
    void UpdateDescriptionText(Language language);
    void SetFont();

private:
    void Lengthen(engine::SpriteRenderer* sprite, float xScale) const;
    void SpawnIncreaseEffect() const;
};

}  // namespace game
