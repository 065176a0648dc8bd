/*
 * Fills the panel of a stage that can be built, showing prices, requirements and what is still
 * lacking, and handles its two purchases. InitializePanel sets the captions and then calls
 * ShowRequirements, which lowers canBuild for an unmet requirement and greys the build button to
 * match. Building with coins swaps this panel for a construction panel under the same map and
 * refreshes the icon. Buying with diamonds ignores canBuild and uses the purchase in the base
 * class.
 */
#include "game/ui/MapStageLockedPanelScript.h"

#include <string>
#include <string_view>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/state/Sound.h"
#include "game/state/StageInfo.h"
#include "game/state/WeaponInfo.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/HUD.h"
#include "game/ui/LocalTitle.h"
#include "game/ui/MapPanel.h"
#include "game/ui/MapStageActions.h"
#include "game/ui/MapStageScript.h"

namespace game {

using engine::Vector3;

namespace {
constexpr int kLockedText = 259;
constexpr int kRequirementsText = 95;
constexpr int kLevelText = 96;
constexpr int kBuyNowText = 97;
constexpr int kBuildText = 98;
constexpr int kNeedsWeaponText = 263;
constexpr int kNeedsLevelText = 264;
// The two tints differ only in alpha: half transparent for something unmet or disabled, fully
// transparent for a slot that is not used. Hidden sprites stay in the scene and are merely
// invisible.
const engine::Color kDimmed{1.0f, 1.0f, 1.0f, 0.5f};
const engine::Color kHidden{1.0f, 1.0f, 1.0f, 0.0f};

void Tint(const engine::Ref<engine::SpriteRenderer>& sprite, const engine::Color& color) {
    if (sprite) sprite->color = color;
}
void Caption(const engine::Ref<engine::SpriteText>& label, int text, bool capitals) {
    if (!label) return;
    const std::string value = Localization::GetLocalizedString(text);
    label->Text(capitals ? engine::ToUpper(value) : value);
}
std::string Replace(std::string text, std::string_view key, const std::string& value) {
    // The search resumes after the inserted value and not at its start, so a value that itself
    // contains the key cannot make the loop run forever. Text without the key comes back
    // unchanged.
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
        text.replace(at, key.size(), value);
    }
    return text;
}
// Moves a row part of the way to the anchor in world space. A share of 0.5 takes a row at x = 2
// with the anchor at x = 0 to x = 1, and a share of 1 would land on the anchor.
void MoveToward(const engine::Ref<engine::GameObject>& row, const Vector3& anchor, float share) {
    if (!row) return;
    const Vector3 at = row->transform().position();
    row->transform().SetPosition(at + (anchor - at) * share);
}
}  // namespace

void MapStageLockedPanelScript::Reflect(engine::TypeBuilder<MapStageLockedPanelScript>& type) {
    type.Field("isInitialized", &MapStageLockedPanelScript::isInitialized)
        .Field("diamondPriceLabel", &MapStageLockedPanelScript::diamondPriceLabel)
        .Field("buyNowButton", &MapStageLockedPanelScript::buyNowButton)
        .Field("buyNowLabel", &MapStageLockedPanelScript::buyNowLabel)
        .Field("coinPriceLabel", &MapStageLockedPanelScript::coinPriceLabel)
        .Field("buildButtonSprite", &MapStageLockedPanelScript::buildButtonSprite)
        .Field("coinIcon", &MapStageLockedPanelScript::coinIcon)
        .Field("buildNowButton", &MapStageLockedPanelScript::buildNowButton)
        .Field("buildNowLabel", &MapStageLockedPanelScript::buildNowLabel)
        .Field("requiredLevelLabel", &MapStageLockedPanelScript::requiredLevelLabel)
        .Field("levelCaption", &MapStageLockedPanelScript::levelCaption)
        .Field("lockedCaption", &MapStageLockedPanelScript::lockedCaption)
        .Field("requirementsCaption", &MapStageLockedPanelScript::requirementsCaption)
        .Field("levelIcon", &MapStageLockedPanelScript::levelIcon)
        .Field("reqWeapon1Sprite", &MapStageLockedPanelScript::reqWeapon1Sprite)
        .Field("reqWeapon1Backing", &MapStageLockedPanelScript::reqWeapon1Backing)
        .Field("reqWeapon2Sprite", &MapStageLockedPanelScript::reqWeapon2Sprite)
        .Field("reqWeapon2Backing", &MapStageLockedPanelScript::reqWeapon2Backing)
        .Field("levelRow", &MapStageLockedPanelScript::levelRow)
        .Field("weaponRow1", &MapStageLockedPanelScript::weaponRow1)
        .Field("rowAnchor", &MapStageLockedPanelScript::rowAnchor)
        .Field("missingLabel", &MapStageLockedPanelScript::missingLabel)
        .Field("canBuild", &MapStageLockedPanelScript::canBuild);
}

void MapStageLockedPanelScript::SetFont() {
    // The base version sets the font of the stage title, which this override would otherwise leave
    // out.
    MapStagePanelScript::SetFont();
    GameModel* model = GameModel::instance.Get();
    FontModel* fonts = model != nullptr ? model->fontModel.Get() : nullptr;
    if (fonts == nullptr) return;
    if (buyNowLabel) fonts->SetMapBuyNowFont(buyNowLabel.Get());
    if (buildNowLabel) fonts->SetMapBuildNowFont(buildNowLabel.Get());
    if (lockedCaption) fonts->SetMapLockedLabelFont(lockedCaption.Get());
    if (requirementsCaption) fonts->SetMapRequirementsLabelFont(requirementsCaption.Get());
    if (levelCaption) fonts->SetMapRequirementLevelFont(levelCaption.Get());
    if (missingLabel) fonts->SetMapRequirementsLabelFont(missingLabel.Get());
}

std::string MapStageLockedPanelScript::MissingText(const StageInfo& stage) {
    const GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return {};
    std::string text;
    // The line break goes in front of every line but the first, so the text never starts or ends
    // with an empty line.
    const auto add = [&text](std::string line) {
        if (!text.empty()) text += "\n";
        text += line;
    };
    for (const int weapon : stage.reqWeapons) {
        const WeaponInfo* record = weapon >= 0 ? model->catalogues.GetWeaponInfo(static_cast<WeaponID>(weapon)) : nullptr;
        // A weaponLevel of 0 or 1 counts as owned, the same test that ShowWeaponSlot uses. The two
        // have to change together, or the greyed icons and the text would disagree.
        if (record == nullptr || record->weaponLevel == 0 || record->weaponLevel == 1) continue;
        add(Replace(Localization::GetLocalizedString(kNeedsWeaponText), "{item}", LocalTitle(record->weaponName)));
    }
    // The level line comes after the weapon lines, and a level equal to reqLevel is enough.
    if (model->playerInfo().level < stage.reqLevel) {
        add(Replace(Localization::GetLocalizedString(kNeedsLevelText), "{level}", std::to_string(stage.reqLevel)));
    }
    return text;
}

void MapStageLockedPanelScript::InitializePanel(StageID stage, MapStageScript* icon) {
    // This stores stageID, which the record lookup below depends on. The base call sets only the
    // title's font, so the full SetFont follows.
    MapStagePanelScript::InitializePanel(stage, icon);
    SetFont();
    const StageInfo* record = stageInfo();
    if (record == nullptr) return;
    Caption(buyNowLabel, kBuyNowText, false);
    Caption(buildNowLabel, kBuildText, false);
    Caption(lockedCaption, kLockedText, true);
    Caption(requirementsCaption, kRequirementsText, true);
    Caption(levelCaption, kLevelText, true);
    if (coinPriceLabel) coinPriceLabel->Text(MapPanel::WholeNumber(record->costCoins));
    if (diamondPriceLabel) diamondPriceLabel->Text(MapPanel::WholeNumber(record->costDiamonds));
    if (requiredLevelLabel) requiredLevelLabel->Text(std::to_string(record->reqLevel));
    Wire(buyNowButton, &MapStageLockedPanelScript::InstantBuyDelegate);
    Wire(buildNowButton, &MapStageLockedPanelScript::BuildNowDelegate);
    // Has to come after the captions are set, because it blanks the build button's caption when
    // something is still needed; in the other order the caption would come back.
    ShowRequirements(*record);
    // Set last, so ReadyModel turns away a press on a panel that was not filled completely.
    isInitialized = true;
}

bool MapStageLockedPanelScript::ShowWeaponSlot(int weapon, engine::SpriteRenderer* icon, engine::SpriteRenderer* backing) {
    const GameModel* model = GameModel::instance.Get();
    const WeaponInfo* record = model != nullptr && weapon >= 0 ? model->catalogues.GetWeaponInfo(static_cast<WeaponID>(weapon)) : nullptr;
    // The icon's sprite name is a prefix plus the enum name of the weapon, so renaming a WeaponID
    // member also changes which sprite is looked up.
    if (icon != nullptr && weapon >= 0) icon->SetSprite(std::string(HUD::weaponIconPrefix) + std::string(engine::EnumName(static_cast<WeaponID>(weapon))));
    const bool owned = record != nullptr && (record->weaponLevel == 0 || record->weaponLevel == 1);
    if (!owned) {
        if (icon != nullptr) icon->color = kDimmed;
        if (backing != nullptr) backing->color = kDimmed;
    }
    return owned;
}

// Checks the level and weapons, arranges the rows for the number of weapons, then writes the text
// and greys the build button. Each check can only lower canBuild, so the greying at the end must
// follow all of them.
void MapStageLockedPanelScript::ShowRequirements(const StageInfo& stage) {
    const GameModel* model = GameModel::instance.Get();
    if (model != nullptr && model->playerInfo().level < stage.reqLevel) {
        Tint(levelIcon, kDimmed);
        canBuild = false;
    }
    const std::vector<int>& weapons = stage.reqWeapons;
    // Without an anchor this falls back to the world origin, which is why the moves below test
    // rowAnchor again; otherwise the rows would jump to the origin.
    const Vector3 anchor = rowAnchor ? rowAnchor->transform().position() : Vector3::zero;
    // No weapon is needed if the list is empty or holds a single negative entry. Both slots are
    // hidden and the level row takes the anchor's place.
    if (weapons.empty() || (weapons.size() == 1 && weapons[0] < 0)) {
        for (const auto* slot : {&reqWeapon1Sprite, &reqWeapon1Backing, &reqWeapon2Sprite, &reqWeapon2Backing}) Tint(*slot, kHidden);
        if (levelRow && rowAnchor) levelRow->transform().SetPosition(anchor);
    } else if (weapons.size() == 1) {
        Tint(reqWeapon2Sprite, kHidden);
        Tint(reqWeapon2Backing, kHidden);
        if (!ShowWeaponSlot(weapons[0], reqWeapon1Sprite.Get(), reqWeapon1Backing.Get())) canBuild = false;
        if (rowAnchor) {
            // With one weapon, its row and the level row each move halfway to the anchor, closing
            // the gap left by the hidden second slot.
            MoveToward(weaponRow1, anchor, 0.5f);
            MoveToward(levelRow, anchor, 0.5f);
        }
    } else {
        // With two weapons the rows keep the positions they were laid out in. Only the first two
        // entries are read, one for each slot.
        if (!ShowWeaponSlot(weapons[0], reqWeapon1Sprite.Get(), reqWeapon1Backing.Get())) canBuild = false;
        if (!ShowWeaponSlot(weapons[1], reqWeapon2Sprite.Get(), reqWeapon2Backing.Get())) canBuild = false;
    }
    const std::string missing = MissingText(stage);
    if (missingLabel) missingLabel->Text(missing);
    // The text of what is needed stands in for the button's caption, so the two are not shown
    // together.
    if (!missing.empty() && buildNowLabel) buildNowLabel->Text("");
    if (!canBuild) {
        Tint(buildButtonSprite, kDimmed);
        Tint(coinIcon, kDimmed);
        if (buildNowLabel) buildNowLabel->color = kDimmed;
        if (coinPriceLabel) coinPriceLabel->color = kDimmed;
    }
}

void MapStageLockedPanelScript::BuildNowDelegate() {
    GameModel* model = ReadyModel(isInitialized);
    // canBuild was settled when the panel was filled and is not worked out again on a press, so a
    // level gained while the panel is open takes effect only in a newly opened one.
    if (model == nullptr || !canBuild) return;
    // Dereferencing is sound because ReadyModel returns a model only when stageInfo() is not null.
    StageInfo& stage = *stageInfo();
    // Read before the charge, so that the shortfall notice can compare it with the price.
    const float balance = model->playerInfo().coins;
    switch (MapStageActions::BuildWithCoins(*model, stage, model->GetCurrentDateTime())) {
        case MapStageActions::Result::Done: {
            OrloTool::PlaySound(Sound::ButtonClick);
            ++MapPanel::stagesBuilt;
            // The new panel becomes a child of this panel's parent and not of this panel, so it
            // stays when this one closes. If the parent has no MapPanel or no prefab is set, the
            // build still goes ahead and only the follow-up panel is skipped.
            engine::Transform* map = transform().parent();
            const auto* owner = map != nullptr ? map->gameObject().GetComponent<MapPanel>() : nullptr;
            if (owner != nullptr && owner->constructionPanelPrefab) {
                engine::GameObject* made = Instantiate(owner->constructionPanelPrefab.Get());
                if (made != nullptr) {
                    made->transform().SetParent(map, false);
                    made->transform().SetLocalPosition(constructionPanelPosition);
                    // The stage is already under construction at this point, so the new panel
                    // starts with a running countdown. It is handed the same icon, which lets a
                    // later speed-up refresh it.
                    if (auto* panel = made->GetComponent<MapStagePanelScript>()) panel->InitializePanel(stage.stageID, mapStage.Get());
                }
            }
            // Makes the icon remove its build sign and show the construction marker.
            if (mapStage) mapStage->updateStageState();
            ClosePanel();
            break;
        }
        case MapStageActions::Result::NotEnoughCoins:
            OrloTool::PlaySound(Sound::Refuse);
            HUD::ShowShortfall(false, stage.costCoins, balance, LocalTitle(stage.title));
            break;
        // Nothing is closed or announced here; the panel stays open with its list of requirements.
        case MapStageActions::Result::RequirementsNotMet:
            break;
        default:
            ClosePanel();
            break;
    }
}

void MapStageLockedPanelScript::InstantBuyDelegate() { BuyWithDiamonds(isInitialized); }

}  // namespace game
