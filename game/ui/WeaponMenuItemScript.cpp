/*
 * Draws one weapon's row in the weapon menu and keeps it in step with the game. InitScript ties
 * the row to a weapon id, sets its first look from the catalogue record and subscribes to the
 * weapon's level and part counts; those events later change the icon, price and ready badge. The
 * record is looked up afresh through weaponID, so the id must be set before the methods that need
 * it. Sprites are shown and hidden by colour, and the ready badge's alpha doubles as its state.
 */
#include "game/ui/WeaponMenuItemScript.h"

#include <cmath>
#include <cstdio>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/state/GameModel.h"
#include "game/state/Language.h"
#include "game/state/PlayerInfo.h"
#include "game/state/Sound.h"
#include "game/state/WeaponInfo.h"
#include "game/state/WeaponPartInfo.h"
#include "engine/render/Material.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/HUD.h"

namespace game {

using engine::Vector3;

namespace {
constexpr int kLockedLabelText = 94;

int PlayerLevel() {
    const GameModel* model = GameModel::instance.Get();
    return model != nullptr ? model->playerInfo().level : 1;
}
FontModel* Fonts() {
    GameModel* model = GameModel::instance.Get();
    return model != nullptr ? model->fontModel.Get() : nullptr;
}
std::string LockedLabelText() {
    std::string text = Localization::GetLocalizedString(kLockedLabelText);
    // Only the English text is put in capitals; other languages keep the case of their
    // translation.
    if (GameModel::language == Language::English) {
        text = engine::ToUpper(text);
    }
    return text;
}
}  // namespace

// The coroutine names registered at the end are the strings that StartCoroutine and StopCoroutine
// use below, so a rename must cover both.
void WeaponMenuItemScript::Reflect(engine::TypeBuilder<WeaponMenuItemScript>& type) {
    type.Field("iconSprite", &WeaponMenuItemScript::iconSprite)
        .Field("maxedSprite", &WeaponMenuItemScript::maxedSprite)
        .Field("nameText", &WeaponMenuItemScript::nameText)
        .Field("upgradeIconSprite", &WeaponMenuItemScript::upgradeIconSprite)
        .Field("priceIconSprite", &WeaponMenuItemScript::priceIconSprite)
        .Field("readyIconSprite", &WeaponMenuItemScript::readyIconSprite)
        .Field("newBadgePrefab", &WeaponMenuItemScript::newBadgePrefab)
        .Field("priceText", &WeaponMenuItemScript::priceText)
        .Field("button", &WeaponMenuItemScript::button)
        .Field("lockedLabelPrefab", &WeaponMenuItemScript::lockedLabelPrefab)
        .Field("lockedLabel", &WeaponMenuItemScript::lockedLabel)
        .Field("upgradeEffect", &WeaponMenuItemScript::upgradeEffect)
        .Field("newBadge", &WeaponMenuItemScript::newBadge)
        .Field("upgradeCostSpriteName", &WeaponMenuItemScript::upgradeCostSpriteName)
        .Field("maxedSpriteName", &WeaponMenuItemScript::maxedSpriteName)
        .Field("workshopSpriteName", &WeaponMenuItemScript::workshopSpriteName)
        .Field("badgePosition", &WeaponMenuItemScript::badgePosition)
        .Field("upgradeCostPosition", &WeaponMenuItemScript::upgradeCostPosition)
        .Field("newBadgePosition", &WeaponMenuItemScript::newBadgePosition)
        .Field("lockedLabelPosition", &WeaponMenuItemScript::lockedLabelPosition)
        .Field("lockedLabelPlainColor", &WeaponMenuItemScript::lockedLabelPlainColor)
        .Coroutine("PlayUpgradeAnimation", &WeaponMenuItemScript::PlayUpgradeAnimation)
        .Coroutine("PulsateNewWeaponIcon", &WeaponMenuItemScript::PulsateNewWeaponIcon);
}

// Returns null when there is no game model or the id has no record, so callers must check. The
// catalogue keeps ownership of the record.
WeaponInfo* WeaponMenuItemScript::weaponInfo() const {
    const GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return nullptr;
    const auto found = model->catalogues.weaponInfoDict.find(weaponID);
    return found != model->catalogues.weaponInfoDict.end() ? found->second.get() : nullptr;
}

// %g drops trailing zeros and keeps six significant digits: 250.0 gives 250 and 2.5 stays 2.5.
// Whole prices below 1000000 print in full.
std::string WeaponMenuItemScript::PriceText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

void WeaponMenuItemScript::Show(engine::SpriteRenderer* sprite, const engine::Color& color) const {
    if (sprite != nullptr) sprite->color = color;
}

void WeaponMenuItemScript::PlaceBadge(const Vector3& at) {
    if (priceIconSprite) priceIconSprite->transform().SetLocalPosition(at);
}

// The row's references must be set before this call. An id without a record logs a warning and
// returns before any input or subscription is set up.
void WeaponMenuItemScript::InitScript(WeaponID id, std::function<void(WeaponID)> onClick) {
    weaponID = id;
    WeaponInfo* weapon = weaponInfo();
    if (weapon == nullptr) {
        engine::Log::Warning("weapon row without a catalogue record: " + std::to_string(engine::ToInt(id)));
        return;
    }
    if (iconSprite) OrloTool::ChangeSprite(iconSprite.Get(), HUD::weaponIconPrefix + std::string(engine::EnumName(id)));
    Show(iconSprite.Get(), shownColor);
    UpdateLanguage();
    // Hidden before SetLook, because SetLook shows this sprite again for a weapon at level 1; the
    // other way round would hide it.
    Show(maxedSprite.Get(), hiddenColor);
    SetLook(*weapon);
    Show(upgradeIconSprite.Get(), hiddenColor);
    if (weapon->isWeaponNew) ShowNewWeaponIcon();
    if (readyIconSprite) {
        const GameModel* model = GameModel::instance.Get();
        const bool ready = (model != nullptr && model->CanAssembleWeapon(id)) || weapon->weaponLevel == -2;
        Show(readyIconSprite.Get(), ready ? shownColor : hiddenColor);
    }
    if (button) button->SetInputDelegate([this](const engine::PointerInfo& info) { WeaponMenuItemHandler(info); });
    if (onClick) clickedDelegate.Subscribe(*this, [onClick = std::move(onClick)](WeaponID w) { onClick(w); });
    weapon->UpdatedWeaponLevelDelegate.Subscribe(this, &WeaponMenuItemScript::UpdatedWeaponLevelHandler);
    if (weapon->requiresParts) {
        const GameModel* model = GameModel::instance.Get();
        for (const WeaponPartID part : weapon->weaponParts) {
            WeaponPartInfo* info = model != nullptr ? model->GetWeaponPartInfo(part) : nullptr;
            if (info != nullptr) info->countChanged.Subscribe(this, &WeaponMenuItemScript::UpdatedWeaponPartCountHandler);
        }
    }
}

// Subscriptions made with `this` end with the row; nothing to undo by hand.
void WeaponMenuItemScript::OnDestroy() {}

// Picks the look from the weapon level, with levels 1 and 0 settled first because they look the
// same for shop and workshop weapons. After that a shop weapon at -3 is grey with its coin price,
// and its other levels change nothing. A workshop weapon has full colour at -1 and is otherwise
// grey with the workshop badge.
void WeaponMenuItemScript::SetLook(const WeaponInfo& weapon) {
    const bool workshopWeapon = weapon.IsUnique();
    const int level = weapon.weaponLevel;
    if (level == 1) {
        Show(iconSprite.Get(), shownColor);
        Show(priceIconSprite.Get(), hiddenColor);
        if (priceText) priceText->Text("");
        ShowWeaponMaxedIcon();
        return;
    }
    if (level == 0) {
        Show(iconSprite.Get(), shownColor);
        Show(priceIconSprite.Get(), hiddenColor);
        if (priceText) priceText->Text("");
        return;
    }
    if (!workshopWeapon) {
        if (level == -3) {
            Show(iconSprite.Get(), greyColor);
            Show(priceIconSprite.Get(), shownColor);
            if (priceText) priceText->Text(PriceText(weapon.costCoin));
        }
        return;
    }
    if (level == -1) {
        Show(iconSprite.Get(), shownColor);
        return;
    }
    // Locked or assembling: grey, with the workshop badge.
    Show(iconSprite.Get(), greyColor);
    if (priceIconSprite) OrloTool::ChangeSprite(priceIconSprite.Get(), workshopSpriteName);
    if (priceText) priceText->Text("");
    // The label is added only while the weapon is at -3 and the player is below workshopLevel. The
    // badge then sits 2 units further along z, so a badgePosition z of -1 becomes 1, and
    // RemoveLockedLabel brings it back.
    if (level == -3 && PlayerLevel() < HUD::workshopLevel) {
        PlaceBadge(badgePosition + Vector3(0.0f, 0.0f, 2.0f));
        AddLockedLabel();
    } else {
        PlaceBadge(badgePosition);
    }
}

void WeaponMenuItemScript::WeaponMenuItemHandler(const engine::PointerInfo& info) {
    if (info.evt != engine::PointerEvent::Tap) return;
    if (clickedDelegate.HasListeners()) clickedDelegate.Invoke(weaponID);
}

// Level 0 is handled as just bought and 1 as just upgraded; other levels change nothing here. The
// part argument is a dummy, since the handler ignores it and works out the ready badge anew.
void WeaponMenuItemScript::UpdatedWeaponLevelHandler(int level) {
    if (level == 0) {
        PlayWeaponBoughtAnimation();
        UpdatedWeaponPartCountHandler(WeaponPartID{});
    } else if (level == 1) {
        PlayWeaponUpgradedAnimation();
    }
}

bool WeaponMenuItemScript::ReadyBadgeWanted(const WeaponInfo& weapon) const {
    const GameModel* model = GameModel::instance.Get();
    const bool assemblable = model != nullptr && model->CanAssembleWeapon(weaponID);
    return assemblable || weapon.weaponLevel == -2 || weapon.weaponLevel == -1;
}

void WeaponMenuItemScript::UpdatedWeaponPartCountHandler(WeaponPartID) {
    const WeaponInfo* weapon = weaponInfo();
    if (!readyIconSprite || weapon == nullptr) return;
    // The alpha is the badge's only state, so hiddenColor needs alpha 0 and shownColor more than
    // 0. Category listeners are told only on a change: when a part makes the weapon ready, shown
    // is false and wanted true, so they are called; a further part leaves both true and returns
    // early.
    const bool shown = readyIconSprite->color.a > 0.0f;
    const bool wanted = ReadyBadgeWanted(*weapon);
    if (shown == wanted) return;
    Show(readyIconSprite.Get(), wanted ? shownColor : hiddenColor);
    if (UpdateCategoryIconDelegate.HasListeners()) UpdateCategoryIconDelegate.Invoke(weapon->weaponCategory);
}

void WeaponMenuItemScript::UpdateLanguage() {
    const WeaponInfo* weapon = weaponInfo();
    if (weapon == nullptr) return;
    if (nameText) {
        nameText->Text("");
        if (FontModel* fonts = Fonts()) fonts->SetHUDWeaponIconFont(nameText.Get());
        const auto language = static_cast<std::size_t>(engine::ToInt(GameModel::language));
        // A name that is missing or empty in the current language falls back to entry 0: with four
        // names and language index 5, the first is used. An empty list gives an empty text.
        const bool has = language < weapon->weaponName.size() && !weapon->weaponName[language].empty();
        nameText->Text(has ? weapon->weaponName[language] : (weapon->weaponName.empty() ? "" : weapon->weaponName[0]));
    }
    if (weapon->IsUnique() && weapon->weaponLevel == -3 && PlayerLevel() < HUD::workshopLevel && lockedLabel) {
        StyleLockedLabel();
    }
}

// Needs a lockedLabel. The font goes first, so the outline is read from the material in place
// after the font change.
void WeaponMenuItemScript::StyleLockedLabel() {
    if (FontModel* fonts = Fonts()) fonts->SetHUDUniqueWeaponLockedFont(lockedLabel.Get());
    // The outlined fonts draw white letters in a brown rim; the plain ones (the Asian scripts)
    // would vanish in white on the white row, so they take the rim's brown instead.
    const std::shared_ptr<engine::Material>& material = lockedLabel->material();
    const bool outlined = material != nullptr && material->GetFloat("_Outline") > 0.0f;
    lockedLabel->color = outlined ? engine::Color::white : lockedLabelPlainColor;
    lockedLabel->Text(LockedLabelText());
}

// The label is styled here because InitScript runs UpdateLanguage before the label exists. The
// position is set even when the prefab has no SpriteText.
void WeaponMenuItemScript::AddLockedLabel() {
    if (!lockedLabelPrefab) return;
    engine::GameObject* made = engine::Object::Instantiate(lockedLabelPrefab.Get(), &transform());
    if (made == nullptr) return;
    lockedLabel = made->GetComponent<engine::SpriteText>();
    if (lockedLabel) StyleLockedLabel();
    made->transform().SetLocalPosition(lockedLabelPosition);
}

// Clearing the reference makes later UpdateLanguage calls skip the label. The badge goes back to
// its usual place, undoing the z offset from SetLook.
void WeaponMenuItemScript::RemoveLockedLabel() {
    if (lockedLabel) engine::Object::Destroy(&lockedLabel->gameObject());
    lockedLabel = nullptr;
    PlaceBadge(badgePosition);
}

// The upgrade cost borrows the price icon and price text, so the sprite is swapped and the icon
// moved to a position of its own.
void WeaponMenuItemScript::ShowUpgradeCost() {
    const WeaponInfo* weapon = weaponInfo();
    if (priceText && weapon != nullptr) priceText->Text(PriceText(weapon->costUpgrade));
    if (priceIconSprite) OrloTool::ChangeSprite(priceIconSprite.Get(), upgradeCostSpriteName);
    Show(priceIconSprite.Get(), shownColor);
    PlaceBadge(upgradeCostPosition);
}

void WeaponMenuItemScript::HideUpgradeCost() {
    if (priceText) priceText->Text("");
    if (priceIconSprite) OrloTool::ChangeSprite(priceIconSprite.Get(), upgradeCostSpriteName);
    Show(priceIconSprite.Get(), hiddenColor);
}

void WeaponMenuItemScript::ShowUpgradeIcon() { Show(upgradeIconSprite.Get(), shownColor); }
void WeaponMenuItemScript::HideUpgradeIcon() { Show(upgradeIconSprite.Get(), hiddenColor); }

void WeaponMenuItemScript::ShowWeaponMaxedIcon() {
    if (maxedSprite) OrloTool::ChangeSprite(maxedSprite.Get(), maxedSpriteName);
    Show(maxedSprite.Get(), shownColor);
    Show(priceIconSprite.Get(), hiddenColor);
    if (priceText) priceText->Text("");
}

void WeaponMenuItemScript::ShowNewWeaponIcon() {
    if (newBadge || !newBadgePrefab) return;
    newBadge = engine::Object::Instantiate(newBadgePrefab.Get(), transform().position(), engine::Quaternion::identity);
    if (!newBadge) return;
    // The local position is set after parenting, so it is measured from the row and replaces the
    // spot used at creation.
    newBadge->transform().SetParent(&transform(), true);
    newBadge->transform().SetLocalPosition(newBadgePosition);
}

// Clearing the reference also lets PulsateNewWeaponIcon end, since it tests newBadge after its
// waits.
void WeaponMenuItemScript::HideNewWeaponIcon() {
    if (newBadge) engine::Object::Destroy(newBadge.Get());
    newBadge = nullptr;
}

// No motion here: the icon takes full colour, the price goes and the coin sound plays at once.
void WeaponMenuItemScript::PlayWeaponBoughtAnimation() {
    if (weaponInfo() == nullptr) return;
    Show(iconSprite.Get(), shownColor);
    Show(priceIconSprite.Get(), hiddenColor);
    if (priceText) priceText->Text("");
    OrloTool::PlaySound(Sound::CoinInsert);
}

void WeaponMenuItemScript::PlayWeaponUpgradedAnimation() {
    HideUpgradeIcon();
    HideUpgradeCost();
    if (maxedSprite) OrloTool::ChangeSprite(maxedSprite.Get(), maxedSpriteName);
    Show(maxedSprite.Get(), shownColor);
    OrloTool::PlaySound(Sound::CoinInsert);
    StartCoroutine("PlayUpgradeAnimation");
}

// Makes one full turn out of four quarter turns started at 0, 0.2, 0.4 and 0.6 s: 4 x 90 = 360
// degrees. Growing to double size takes the first 0.4 s and shrinking back the second. The
// coroutine ends a frame after the last turn starts, so it does not wait for that turn or the
// shrinking to finish.
engine::Coroutine WeaponMenuItemScript::PlayUpgradeAnimation() {
    if (!upgradeEffect) co_return;
    engine::GameObject& effect = *upgradeEffect;
    const Vector3 quarter{0.0f, 0.0f, 90.0f};
    OrloTool::ScaleTo(effect, {2.0f, 2.0f, 1.0f}, 0.4f);
    OrloTool::RotateBy(effect, quarter, 0.2f);
    co_await engine::WaitForSeconds(0.2f);
    OrloTool::RotateBy(effect, quarter, 0.2f);
    co_await engine::WaitForSeconds(0.2f);
    OrloTool::ScaleTo(effect, {1.0f, 1.0f, 1.0f}, 0.4f);
    OrloTool::RotateBy(effect, quarter, 0.2f);
    co_await engine::WaitForSeconds(0.2f);
    OrloTool::RotateBy(effect, quarter, 0.2f);
    co_await engine::NextFrame();
}

void WeaponMenuItemScript::StartPulsateNewWeaponIcon() {
    if (!newBadge) return;
    // Stopping first keeps a repeated call from running two pulses on the same badge.
    StopCoroutine("PulsateNewWeaponIcon");
    StartCoroutine("PulsateNewWeaponIcon");
}

// A round is three beats of 0.25 + 0.06 + 0.01 = 0.32 s and a pause of 0.4 s, 1.36 s together. The
// menu is checked only between rounds, so closing it does not cut a round short. The badge may be
// removed during a wait, so it is tested again before it is scaled.
engine::Coroutine WeaponMenuItemScript::PulsateNewWeaponIcon() {
    while (HUD::IsMenuOpen() && newBadge) {
        for (int i = 0; i < 3; ++i) {
            if (!newBadge) co_return;
            OrloTool::ScaleTo(*newBadge, Vector3::one * newBadgePulseScale, 0.25f);
            co_await engine::WaitForSeconds(0.25f);
            if (!newBadge) co_return;
            OrloTool::ScaleTo(*newBadge, Vector3(0.93f, 0.93f, 0.93f), 0.06f);
            co_await engine::WaitForSeconds(0.06f);
            if (!newBadge) co_return;
            OrloTool::ScaleTo(*newBadge, Vector3(1.0f, 1.0f, 1.0f), 0.01f);
            co_await engine::WaitForSeconds(0.01f);
        }
        co_await engine::WaitForSeconds(0.4f);
    }
}

}  // namespace game
