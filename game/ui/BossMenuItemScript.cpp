/*
 * Fills one boss entry from its catalogue record and passes taps on to listeners. InitScript must
 * run first: it stores the id that taps report and UpdateLanguage looks up, picks the locked or
 * unlocked look and connects the button. The record is looked up afresh through the global
 * GameModel on each use and never kept. Later unlocking only recolours the sprites and label; the
 * purchase state in the record is read here but not written.
 */
#include "game/ui/BossMenuItemScript.h"

#include <string>
#include <utility>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "game/state/BossInfo.h"
#include "game/state/GameModel.h"
#include "game/state/Sound.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/LocalTitle.h"
#include "game/ui/WeaponMenuItemScript.h"

namespace game {

namespace {
// Tints that multiply the sprite: half alpha marks a boss not yet bought, zero alpha hides the
// price while its objects stay in place.
const engine::Color kDimmed{1.0f, 1.0f, 1.0f, 0.5f};
const engine::Color kHidden{1.0f, 1.0f, 1.0f, 0.0f};
constexpr const char* kDiamondSprite = "IconDiamond";
constexpr const char* kCoinSprite = "IconCoin";

// The price in the outlined interface font: its white figures stay readable over the dimmed head.
void UsePriceFont(engine::SpriteText& text) {
    GameModel* model = GameModel::instance.Get();
    FontModel* fonts = model != nullptr ? model->fontModel.Get() : nullptr;
    if (fonts == nullptr) return;
    auto font = fonts->GetFont(FontModel::FontName::MyriadBrownOutline);
    auto material = fonts->GetMaterial(FontModel::FontName::MyriadBrownOutline);
    // Font and material are set as a pair; if either is missing, the label keeps the ones it has.
    if (font && material) text.SetFont(std::move(font), std::move(material));
}

// Null when there is no model or the catalogue has no such boss, so callers check one pointer for
// both cases.
const BossInfo* Record(BossID id) {
    const GameModel* model = GameModel::instance.Get();
    return model != nullptr ? model->catalogues.GetBossInfo(id) : nullptr;
}
}  // namespace

void BossMenuItemScript::Reflect(engine::TypeBuilder<BossMenuItemScript>& type) {
    type.Field("iconSprite", &BossMenuItemScript::iconSprite)
        .Field("nameText", &BossMenuItemScript::nameText)
        .Field("priceIconSprite", &BossMenuItemScript::priceIconSprite)
        .Field("priceText", &BossMenuItemScript::priceText)
        .Field("button", &BossMenuItemScript::button)
        .Field("bossID", &BossMenuItemScript::bossID);
}

void BossMenuItemScript::InitScript(BossID id, std::function<void(BossID)> onClick) {
    const BossInfo* boss = Record(id);
    if (boss == nullptr) {
        engine::Log::Error("boss menu: no record for boss " + std::to_string(engine::ToInt(id)));
        return;
    }
    bossID = id;
    // The sprite name is built from the enum member's name, so renaming a BossID member also
    // requires renaming its icon.
    if (iconSprite) iconSprite->SetSprite(std::string(iconPrefix) + std::string(engine::EnumName(id)));
    if (nameText) nameText->Text(LocalTitle(boss->title));
    if (boss->bossPurchaseState == 0) {
        if (iconSprite) iconSprite->color = kDimmed;
        if (priceIconSprite) priceIconSprite->color = engine::Color::white;
        // Diamonds take precedence: a boss costing 30 diamonds and 5000 coins shows 30 with the
        // diamond icon. With both costs at zero, the price text and icon sprite stay as the prefab
        // has them.
        const bool diamonds = boss->costDiamond > 0.0f;
        if (diamonds || boss->costCoin > 0.0f) {
            if (priceText) {
                priceText->Text(WeaponMenuItemScript::PriceText(diamonds ? boss->costDiamond : boss->costCoin));
                priceText->color = engine::Color::white;
                UsePriceFont(*priceText);
            }
            if (priceIconSprite) priceIconSprite->SetSprite(diamonds ? kDiamondSprite : kCoinSprite);
        }
    } else {
        UnlockBossMenuIcon();
    }
    if (button) button->SetInputDelegate([this](const engine::PointerInfo& info) { ClickBossMenuItemAction(info); });
    if (onClick) clickedDelegate.Subscribe(*this, std::move(onClick));
}

// Reacts to the finished tap only; the button's other pointer events come through the same
// delegate and are dropped here.
void BossMenuItemScript::ClickBossMenuItemAction(const engine::PointerInfo& info) {
    if (info.evt == engine::PointerEvent::Tap && clickedDelegate.HasListeners()) clickedDelegate.Invoke(bossID);
}

void BossMenuItemScript::UnlockBossMenuIcon() {
    if (iconSprite) iconSprite->color = engine::Color::white;
    if (priceIconSprite) priceIconSprite->color = kHidden;
    if (priceText) priceText->color = kHidden;
}

// The look changes at once, without a transition; the coin sound is the only effect added to
// UnlockBossMenuIcon.
void BossMenuItemScript::PlayUnlockBossAnimation() {
    UnlockBossMenuIcon();
    OrloTool::PlaySound(Sound::CoinInsert);
}

void BossMenuItemScript::UpdateLanguage() {
    const BossInfo* boss = Record(bossID);
    if (nameText == nullptr || boss == nullptr) return;
    // Emptied before the font changes, so the old language's title is not shown in the new font.
    nameText->Text("");
    GameModel* model = GameModel::instance.Get();
    if (model != nullptr && model->fontModel) model->fontModel->SetHUDBossIconFont(nameText.Get());
    nameText->Text(LocalTitle(boss->title));
}

}  // namespace game
