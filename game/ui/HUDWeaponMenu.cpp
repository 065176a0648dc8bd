// The HUD's weapon tab: the category lists of weapon rows and where a tap on a row leads.
#include <cmath>
#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/ResourceKind.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ListItem.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/state/BossExpression.h"
#include "game/state/BossTextID.h"
#include "game/state/GameModel.h"
#include "game/state/NarratorMessageID.h"
#include "game/state/PlayerInfo.h"
#include "game/state/Sound.h"
#include "game/state/WeaponInfo.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/HUD.h"
#include "game/ui/Narrator.h"
#include "game/ui/WeaponMenuItemScript.h"

namespace game {

namespace {
// Height of one list item in the scroll lists. AddWeaponRow also halves it to centre a row in its
// item, so both uses change together.
constexpr float kRowHeight = 0.36f;
// Distance of the two columns from the item's middle: the left row sits at x -0.31, the right one
// at 0.31.
constexpr float kRowX = 0.31f;
constexpr int kRemarkUpgradedText = 66;
// Shortfall notice texts: title for coins and for diamonds, then the body with placeholders.
constexpr int kShortCoinsTitle = 170;
constexpr int kShortDiamondsTitle = 171;
constexpr int kShortBody = 172;

// Gives a borrowed pointer that the catalogue keeps owning. The result is null both without a game
// model and for an id the catalogue lacks, so callers test it before use.
WeaponInfo* Record(WeaponID id) {
    const GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return nullptr;
    const auto found = model->catalogues.weaponInfoDict.find(id);
    return found != model->catalogues.weaponInfoDict.end() ? found->second.get() : nullptr;
}
// A language that is missing from the list or has an empty entry falls back to the first name. A
// weapon with no names at all shows its enum name.
std::string WeaponName(const WeaponInfo& weapon) {
    const auto language = static_cast<std::size_t>(engine::ToInt(GameModel::language));
    if (language < weapon.weaponName.size() && !weapon.weaponName[language].empty()) return weapon.weaponName[language];
    return weapon.weaponName.empty() ? std::string(engine::EnumName(weapon.weaponID)) : weapon.weaponName[0];
}
// The search resumes after the inserted value, not at its start. A value that contains KEY itself
// is therefore left as it is, where searching it again would never end.
std::string Replace(std::string text, std::string_view key, const std::string& value) {
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
        text.replace(at, key.size(), value);
    }
    return text;
}
void Tap() { OrloTool::PlaySound(Sound::ButtonClick); }
void Refuse() { OrloTool::PlaySound(Sound::Refuse); }
}  // namespace

// The menu lists only weapons whose manager prefab exists, so nobody buys a weapon that does
// nothing yet. This filter goes once every weapon of the catalogue has its prefabs.
bool HUD::WeaponIsPlayable(WeaponID id) {
    // The prefab's name is built from the enum member's spelling, so renaming a member without its
    // manager prefab drops the weapon from the menu.
    const std::string name = std::string(WeaponManagerHandler::kManagerPrefix) + std::string(engine::EnumName(id)) +
                             std::string(WeaponManagerHandler::kManagerSuffix);
    return engine::Resources::Database().Exists(name, engine::ResourceKind::Prefab);
}

WeaponMenuItemScript* HUD::MenuItem(WeaponID id) const {
    // A negative id turns into a huge index here and fails the bounds test like any other id past
    // the table. Weapons that were filtered out of the lists give null too.
    const auto slot = static_cast<std::size_t>(engine::ToInt(id));
    return slot < weaponMenuItems.size() ? weaponMenuItems[slot].Get() : nullptr;
}

void HUD::LoadWeaponTab() {
    // The table is indexed by the id's number, and the extra slots leave room for ids above the
    // member count. It is reset before the model check, so without a model every lookup yields
    // null instead of a stale row.
    weaponMenuItems.assign(static_cast<std::size_t>(engine::EnumCount<WeaponID>() + 200), nullptr);
    const GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return;
    const auto& byCategory = model->catalogues.weaponListByCategory;
    for (std::size_t k = 0; k < weaponCategoryLists.size(); ++k) {
        engine::ScrollList* list = weaponCategoryLists[k].Get();
        if (list == nullptr) continue;
        // Filtering comes before pairing, so a skipped weapon leaves no hole in the two columns.
        std::vector<const WeaponInfo*> shown;
        if (k < byCategory.size()) {
            for (const WeaponInfo* weapon : byCategory[k]) {
                if (weapon != nullptr && weapon->weaponID != WeaponID::BonusSlicingBlade && WeaponIsPlayable(weapon->weaponID)) {
                    shown.push_back(weapon);
                }
            }
        }
        // Each list item holds two neighbours. Five shown weapons give ListItem0, ListItem2 and
        // ListItem4, the last with its left row only.
        for (std::size_t j = 0; j < shown.size(); j += 2) {
            engine::GameObject& container = engine::GameObject::Create("ListItem" + std::to_string(j));
            container.SetLayer(gameObject().layer());
            container.AddComponent<engine::ListItem>()->height = kRowHeight;
            AddWeaponRow(container, *shown[j], -kRowX);
            if (j + 1 < shown.size()) AddWeaponRow(container, *shown[j + 1], kRowX);
            list->AddItem(container);
        }
        // This runs after the category's rows are in place, and also for a category whose list
        // stayed empty.
        if (WeaponMenuItemScript::UpdateCategoryIconDelegate.HasListeners()) {
            WeaponMenuItemScript::UpdateCategoryIconDelegate.Invoke(static_cast<WeaponCategory>(k));
        }
    }
}

void HUD::AddWeaponRow(engine::GameObject& container, const WeaponInfo& weapon, float x) {
    if (!weaponItemPrefab) return;
    engine::GameObject* made = engine::Object::Instantiate(weaponItemPrefab.Get(), &container.transform());
    if (made == nullptr) return;
    // With a height of 0.36 the row is placed 0.18 below the item's origin.
    made->transform().SetLocalPosition({x, -kRowHeight * 0.5f, 0.0f});
    auto* row = made->GetComponent<WeaponMenuItemScript>();
    if (row == nullptr) return;
    // The row calls back into ClickWeaponAction, which reads the upgrade mode at the moment of the
    // tap, so rows need no rebuilding when the mode changes. The callback holds this HUD by
    // pointer, so the HUD has to outlive its rows.
    row->InitScript(weapon.weaponID, [this](WeaponID id) { ClickWeaponAction(id); });
    const auto slot = static_cast<std::size_t>(engine::ToInt(weapon.weaponID));
    if (slot < weaponMenuItems.size()) weaponMenuItems[slot] = row;
}

void HUD::ClickWeaponAction(WeaponID id) {
    if (isUpgradeMode) {
        UpgradeWeapon(id);
    } else {
        SelectWeapon(id);
    }
}

// Both callers here pass false for DIAMONDS, since buying and upgrading are paid in coins.
void HUD::ShowShortfall(bool diamonds, float price, float balance, const std::string& item) {
    // Rounded up so that the amount named really covers the gap: a price of 250 against a balance
    // of 199.5 lacks 50.5 and shows 51.
    const float missing = std::ceil(price - balance);
    const std::string currency = diamonds ? Localization::GetDiamondString(missing) : Localization::GetCoinString(missing);
    std::string body = Localization::GetLocalizedString(kShortBody);
    body = Replace(body, "{amount}", WeaponMenuItemScript::PriceText(missing));
    body = Replace(body, "{currency}", currency);
    body = Replace(body, "{item}", item);
    OrloTool::CreateAlertPanel(Localization::GetLocalizedString(diamonds ? kShortDiamondsTitle : kShortCoinsTitle), body);
}

// Acts on the weapon's level: 0 and 1 are owned and get selected, -3 is not yet owned and is
// bought or, if it needs parts, leads to the workshop. Other levels open the workshop. Only
// selecting an owned weapon closes the menu; after a purchase it stays open.
void HUD::SelectWeapon(WeaponID id) {
    WeaponInfo* weapon = Record(id);
    GameModel* model = GameModel::instance.Get();
    if (weapon == nullptr || model == nullptr) return;
    PlayScene* play = PlayScene::instance.Get();
    BossScript* boss = PlayScene::CurrentBoss();
    bool closeAfter = false;
    const int level = weapon->weaponLevel;
    if (level == 0 || level == 1) {
        if (play != nullptr) play->SelectWeapon(id);
        Tap();
        ChangeRandomButtonIcon(id);
        weaponSelectedFromMenu = id;
        closeAfter = true;
    } else if (level == -3 && !weapon->requiresParts) {
        // A false result is treated as too few coins, and the notice is worked out from the price
        // and the present balance.
        if (model->BuyCoinWeapon(id)) {
            ++weaponsBought;
            if (play != nullptr) play->SelectWeapon(id);
            weaponSelectedFromMenu = id;
            ChangeRandomButtonIcon(id);
            if (boss != nullptr) boss->SayRandomBossTextWeaponBought();
            // EnterUpgradeMode gives an unowned weapon's row the icon without a cost, so the cost
            // is added once the weapon is bought.
            if (isUpgradeMode) {
                if (WeaponMenuItemScript* row = MenuItem(id)) row->ShowUpgradeCost();
            }
        } else {
            ShowShortfall(false, weapon->costCoin, model->playerInfo().coins, WeaponName(*weapon));
            if (boss != nullptr) boss->PlayNeedCashAction();
            Refuse();
        }
    } else if (level == -3) {
        if (model->playerInfo().workshopUnlocked) {
            if (!IsCurrentlyShowingWorkshop()) ShowWorkshop(id);
            Tap();
        } else {
            Refuse();
            ShowWorkshopLockedAlert();
        }
    } else if (!IsCurrentlyShowingWorkshop()) {
        ShowWorkshop(id);
    }
    // Any tap that gets this far clears the mark, even one that ended in a refusal.
    if (weapon->isWeaponNew) {
        weapon->isWeaponNew = false;
        if (WeaponMenuItemScript* row = MenuItem(id)) row->HideNewWeaponIcon();
    }
    if (closeAfter) CloseMenu();
}

// The tap's meaning while upgrade mode is on. Level 0 is upgraded, level 1 only draws a remark
// from the boss, -3 goes through the normal purchase, and other levels open the workshop.
void HUD::UpgradeWeapon(WeaponID id) {
    WeaponInfo* weapon = Record(id);
    GameModel* model = GameModel::instance.Get();
    if (weapon == nullptr || model == nullptr) return;
    PlayScene* play = PlayScene::instance.Get();
    BossScript* boss = PlayScene::CurrentBoss();
    switch (weapon->weaponLevel) {
        case 0: {
            // A failed upgrade returns without leaving upgrade mode, so the player can still pick
            // another row.
            if (!model->UpgradeWeapon(id)) {
                ShowShortfall(false, weapon->costUpgrade, model->playerInfo().coins, WeaponName(*weapon));
                if (boss != nullptr) boss->PlayNeedCashAction();
                Refuse();
                return;
            }
            // The weapon is removed from play before being selected again below. In the opposite
            // order the removal would hit the fresh selection.
            if (play != nullptr) play->RemovePermanentWeapon(id);
            // One draw serves both tests, so at most one reaction plays: 0.05 gives the first,
            // 0.15 the second, and 0.2 or more neither.
            const float r = engine::Random::value();
            if (boss != nullptr && r < 0.1f) {
                boss->PlayHmmAction();
            } else if (boss != nullptr && r < 0.2f) {
                boss->PlaySurpriseAction();
            }
            if (play != nullptr) play->SelectWeapon(id);
            if (model->playerInfo().level >= multiplierLevel) Narrator::PlayMessage(static_cast<NarratorMessageID>(24));
            ExitUpgradeMode();
            return;
        }
        case 1:
            if (boss != nullptr) {
                boss->SetBossExpressionWithText(static_cast<BossExpression>(2),
                                                Localization::GetLocalizedString(kRemarkUpgradedText), 0.2f);
            }
            return;
        // SelectWeapon holds the purchase and parts checks, so they are not repeated here.
        case -3: SelectWeapon(id); return;
        default:
            if (!IsCurrentlyShowingWorkshop()) ShowWorkshop(id);
            return;
    }
}

// Marks the rows that a tap can advance: unowned weapons get the icon, level 0 weapons the icon
// and the upgrade cost. Rows at other levels stay unmarked.
void HUD::EnterUpgradeMode() {
    bool marked = false;
    for (const auto& slot : weaponMenuItems) {
        WeaponMenuItemScript* row = slot.Get();
        const WeaponInfo* weapon = row != nullptr ? row->weaponInfo() : nullptr;
        if (weapon == nullptr) continue;
        if (weapon->weaponLevel == -3) {
            row->ShowUpgradeIcon();
            marked = true;
        } else if (weapon->weaponLevel == 0) {
            row->ShowUpgradeIcon();
            row->ShowUpgradeCost();
            marked = true;
        }
    }
    // With nothing marked the mode stays off and taps keep selecting weapons, yet the weapon tab
    // is still brought up below.
    isUpgradeMode = marked;
    engine::Log::Info(marked ? "HUD: upgrade mode on" : "HUD: nothing to upgrade");
    if (currentHUDTab != HUDTab::Weapons) SelectHUDTab(HUDTab::Weapons);
}

void HUD::ExitUpgradeMode() {
    for (const auto& slot : weaponMenuItems) {
        WeaponMenuItemScript* row = slot.Get();
        const WeaponInfo* weapon = row != nullptr ? row->weaponInfo() : nullptr;
        if (weapon == nullptr) continue;
        if (weapon->weaponLevel == 0) row->HideUpgradeCost();
        row->HideUpgradeIcon();
    }
    isUpgradeMode = false;
    // With the menu open on another tab, leaving turns into a fresh entry that marks the rows
    // again and switches to the weapon tab. Callers therefore can't take the mode to be off
    // afterwards.
    if (IsMenuOpen() && currentHUDTab != HUDTab::Weapons) EnterUpgradeMode();
}

}  // namespace game
