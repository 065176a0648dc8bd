/*
 * Draws a whole percent as a bar that starts again at each hundred, with a number, a caption and
 * an effect when the value rises. Start draws the profile's current value and then follows the
 * multiplier and language events. Both paths meet in UpdateBar, which keeps the drawn value in
 * shownValue so that the next event can be compared with it.
 */
#include "game/ui/MultiplierBarScript.h"

#include <cmath>
#include <string>

#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/Localization.h"

namespace game {

namespace {
void Tint(const engine::Ref<engine::SpriteRenderer>& sprite, const engine::Color& color) {
    if (sprite) sprite->color = color;
}
}  // namespace

void MultiplierBarScript::Reflect(engine::TypeBuilder<MultiplierBarScript>& type) {
    type.Field("backBarSprite", &MultiplierBarScript::backBarSprite)
        .Field("backSpriteB", &MultiplierBarScript::backSpriteB)
        .Field("backSpriteC", &MultiplierBarScript::backSpriteC)
        .Field("fillBarSprite", &MultiplierBarScript::fillBarSprite)
        .Field("fillSpriteB", &MultiplierBarScript::fillSpriteB)
        .Field("fillFullSprite", &MultiplierBarScript::fillFullSprite)
        .Field("valueText", &MultiplierBarScript::valueText)
        .Field("descriptionText", &MultiplierBarScript::descriptionText)
        .Field("increaseEffectPrefab", &MultiplierBarScript::increaseEffectPrefab)
        .Field("bandColor0", &MultiplierBarScript::bandColor0)
        .Field("bandColor1", &MultiplierBarScript::bandColor1)
        .Field("bandColor2", &MultiplierBarScript::bandColor2)
        .Field("bandColor3", &MultiplierBarScript::bandColor3)
        .Field("barLength", &MultiplierBarScript::barLength)
        .Field("shownValue", &MultiplierBarScript::shownValue);
}

void MultiplierBarScript::Start() {
    if (const GameModel* model = GameModel::instance.Get()) UpdateBar(model->playerInfo().GetMultiplierAsInt());
    PlayerInfo::UpdateMultiplierDelegate.Subscribe(this, &MultiplierBarScript::UpdateMultiplierHandler);
    UpdateDescriptionText(GameModel::language);
    GameModel::ChangedLanguageDelegate.Subscribe(this, &MultiplierBarScript::UpdateDescriptionText);
}

// The comparison is made before UpdateBar overwrites shownValue. An equal or lower percent redraws
// the bar without the effect.
void MultiplierBarScript::UpdateMultiplierHandler(double, int percent) { UpdateBar(percent, percent > shownValue); }

void MultiplierBarScript::UpdateBar(int value, bool rising) {
    shownValue = value;
    // Zero is excluded although it divides by 100: 0 draws an empty bar, while 100, 200 and 300
    // draw a full one.
    const bool full = value > 0 && value % 100 == 0;
    Lengthen(backBarSprite.Get(), barLength);
    // With the default barLength of 100, a value of 250 leaves 50 after the hundreds and gives a
    // fill of 50. For 200 the remainder would be 0, so the full case takes barLength directly.
    Lengthen(fillBarSprite.Get(), full ? barLength : std::fmod(static_cast<float>(value), 100.0f) / 100.0f * barLength);
    if (valueText) valueText->Text(std::to_string(value) + valueSuffix);

    // A full bar keeps the colours of the hundred it completes: 100 is the first band's.
    const int band = full ? value / 100 - 1 : value / 100;
    // Both stay null outside bands 0 to 2, which skips the tinting. 250 is band 2; 300 is full and
    // so still band 2; 350 is band 3 and leaves the colours alone.
    const engine::Color* back = nullptr;
    const engine::Color* fill = nullptr;
    switch (band) {
        case 0: back = &bandColor0; fill = &bandColor1; break;
        case 1: back = &bandColor1; fill = &bandColor2; break;
        case 2: back = &bandColor2; fill = &bandColor3; break;
        default: break;  // past the third hundred the colours stay as they were
    }
    if (back != nullptr) {
        Tint(backBarSprite, *back);
        Tint(backSpriteB, *back);
        Tint(backSpriteC, *back);
        Tint(fillBarSprite, *fill);
        Tint(fillSpriteB, *fill);
        Tint(fillFullSprite, *fill);
    }
    // Has to follow the tinting above, which colours this sprite too. It also runs when the band
    // changed no colours, so 350 still hides the sprite that 300 showed.
    if (!full) Tint(fillFullSprite, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    if (rising) SpawnIncreaseEffect();
}

// The event's language argument goes unused. The font is set first, then the caption is fetched
// again by its text id.
void MultiplierBarScript::UpdateDescriptionText(Language) {
    SetFont();
    if (descriptionText) {
        descriptionText->Text(std::string(descriptionPrefix) + Localization::GetLocalizedString(descriptionTextId));
    }
}

void MultiplierBarScript::SetFont() {
    const GameModel* model = GameModel::instance.Get();
    if (model != nullptr && model->fontModel && descriptionText) {
        model->fontModel->SetHUDMultiplierDescriptionFont(descriptionText.Get());
    }
}

void MultiplierBarScript::Lengthen(engine::SpriteRenderer* sprite, float xScale) const {
    // Changes the sprite's own x scale and leaves the object's transform alone.
    if (sprite != nullptr) sprite->scale.x = xScale;
}

void MultiplierBarScript::SpawnIncreaseEffect() const {
    PlayScene* play = PlayScene::instance.Get();
    // The effect is created through the play scene, so without a running scene, or without a
    // prefab, a rise shows no effect.
    if (!increaseEffectPrefab || play == nullptr) return;
    play->InstantiateManagedGO(increaseEffectPrefab.Get(), transform().position(), engine::Quaternion::identity);
}

}  // namespace game
