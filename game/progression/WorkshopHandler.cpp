/*
 * Fills the workshop list with a row for each playable weapon built from parts, and turns taps
 * into purchases, sales, assembly and speed-ups. Start sets the layout, closes the pop-up, loads
 * the rows and then the texts; after that, row callbacks and button delegates drive the handlers.
 * These change GameModel first and then redraw the rows and the pop-up from it. The pop-up's
 * buttons act on selectedPartID, and quickBuyMissingParts carries the parts from the quick-buy
 * question to its Yes.
 */
#include "game/progression/WorkshopHandler.h"

#include <cmath>
#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollList.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/progression/ProgressionTexts.h"
#include "game/progression/WorkshopItemScript.h"
#include "game/state/GameModel.h"
#include "game/state/Sound.h"
#include "game/state/WeaponInfo.h"
#include "game/state/WeaponPartInfo.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/PanelScript.h"
#include "game/ui/HUD.h"

namespace game {

using engine::Vector3;

namespace {
// These numbers are keys for Localization::GetLocalizedString. The Before and After pairs are
// joined around a name or a number, so both halves of a pair must belong to the same sentence.
constexpr int kBuyText = 106;
constexpr int kSellText = 107;
constexpr int kChestGameText = 34;
constexpr int kTitleText = 125;
constexpr int kRareText = 81;
constexpr int kPirateText = 82;
constexpr int kCommonText = 83;
constexpr int kSellLastBefore = 67;
constexpr int kSellLastAfter = 68;
constexpr int kLockedTitle = 69;
constexpr int kLockedBefore = 70;
constexpr int kLockedAfter = 71;
constexpr int kPirateOnlyTitle = 72;
constexpr int kPirateOnlyBefore = 120;
constexpr int kPirateOnlyAfter = 73;
constexpr int kQuickBuyBefore = 75;
constexpr int kQuickBuyAfter = 76;
constexpr int kQuickBuyEnglishStart = 129;
constexpr int kQuickBuyEnglishEnd = 130;
constexpr int kSpeedUpTitle = 78;
constexpr int kSpeedUpBefore = 79;
constexpr int kSpeedUpAfter = 80;
constexpr int kLegendaryPanelText = 148;
constexpr float kScrollTime = 2.0f;

// Looked up afresh on each call and possibly null, so the handlers test the result before using
// it.
GameModel* Model() { return GameModel::instance.Get(); }
FontModel* Fonts() {
    GameModel* model = Model();
    return model != nullptr ? model->fontModel.Get() : nullptr;
}
void Play(Sound sound) { OrloTool::PlaySound(sound); }
// Place and Scale skip a null object, so ApplyLayout can run on a panel where some of the groups
// are not wired.
void Place(engine::GameObject* object, const Vector3& at) {
    if (object != nullptr) object->transform().SetLocalPosition(at);
}
void Scale(engine::GameObject* object, const Vector3& scale) {
    if (object != nullptr) object->transform().SetLocalScale(scale);
}
int ChestGameLevel() { return OrloConst::chestGameUnlockLevel; }
// Either mark is enough: rareness 2, or the flag on a part of another rareness. Such parts have no
// diamond price here; the buy paths lead to the chest game instead.
bool IsPirateOnly(const WeaponPartInfo& part) { return part.rareness == 2 || part.isPirateOnly; }
}  // namespace

// The coroutine's registered name must match the string that LoadWorkshop passes to
// StartCoroutine, so rename both together.
void WorkshopHandler::Reflect(engine::TypeBuilder<WorkshopHandler>& type) {
    type.Field("rowPrefab", &WorkshopHandler::rowPrefab)
        .Field("popUpBar", &WorkshopHandler::popUpBar)
        .Field("titleLabel", &WorkshopHandler::titleLabel)
        .Field("scrollList", &WorkshopHandler::scrollList)
        .Field("buyButton", &WorkshopHandler::buyButton)
        .Field("sellButton", &WorkshopHandler::sellButton)
        .Field("chestGameButton", &WorkshopHandler::chestGameButton)
        .Field("chestGameLabel", &WorkshopHandler::chestGameLabel)
        .Field("partIcon", &WorkshopHandler::partIcon)
        .Field("priceLabel", &WorkshopHandler::priceLabel)
        .Field("buyLabel", &WorkshopHandler::buyLabel)
        .Field("rarenessBadge", &WorkshopHandler::rarenessBadge)
        .Field("rarenessLabel", &WorkshopHandler::rarenessLabel)
        .Field("sellButtonSprite", &WorkshopHandler::sellButtonSprite)
        .Field("sellLabel", &WorkshopHandler::sellLabel)
        .Field("sellPriceLabel", &WorkshopHandler::sellPriceLabel)
        .Field("partNameLabel", &WorkshopHandler::partNameLabel)
        .Field("closeButton", &WorkshopHandler::closeButton)
        .Field("popUpCloseButton", &WorkshopHandler::popUpCloseButton)
        .Field("smallCloseButton", &WorkshopHandler::smallCloseButton)
        .Field("quickBuyWeaponImage", &WorkshopHandler::quickBuyWeaponImage)
        .Field("headerGroup", &WorkshopHandler::headerGroup)
        .Field("footerGroup", &WorkshopHandler::footerGroup)
        .Field("frameSideA", &WorkshopHandler::frameSideA)
        .Field("frameSideB", &WorkshopHandler::frameSideB)
        .Field("listBackdrop", &WorkshopHandler::listBackdrop)
        .Field("rows", &WorkshopHandler::rows)
        .Coroutine("SetCanCloseWorkshopSoon", &WorkshopHandler::SetCanCloseWorkshopSoon);
}

// --- start and rows ------------------------------------------------------------------------------

void WorkshopHandler::ApplyLayout() {
    // The branches change only the values that differ for a layout. With any other ratio the
    // members keep what they held, and the code below applies those.
    if (GameModel::hudScreenRatio == engine::ToInt(HudLayout::FourByThree)) {
        // The board stretched to the taller screen, a little short of its top and bottom edges
        // (the screen is 2 x 1.333 high), the title and the cross on its top band.
        constexpr float kStretch = 1.3f;
        // Stretching by 1.3 lifts the board's top from 1.0 to 1.3, so the header rises by the same
        // 0.3 and the title goes from 0.905 to 1.205.
        headerPosition = {0.0f, kStretch - 1.0f, 0.0f};
        footerPosition = {0.0f, -1.5f, -0.225f};  // the small close button above the bottom edge
        frameSideAScale = frameSideBScale = {1.0f, kStretch, 1.0f};
        listBackdropScale = {430.0f, 232.0f * kStretch, 1.0f};
        listBackdropPosition = {0.0f, 0.0f, 0.304f};
        popUpOpenLayoutPosition = {1.1535f, -0.95f, -0.4f};  // its last button above the screen's bottom
        popUpClosedLayoutPosition = {1.1535f, 100.0f, -0.4f};
    } else if (GameModel::hudScreenRatio == engine::ToInt(HudLayout::Normal)) {
        popUpOpenLayoutPosition = {0.88f, -0.42f, -0.4f};
        popUpClosedLayoutPosition = {0.88f, 100.0f, -0.4f};
    }
    Place(headerGroup.Get(), headerPosition);
    Place(footerGroup.Get(), footerPosition);
    Scale(frameSideA.Get(), frameSideAScale);
    Scale(frameSideB.Get(), frameSideBScale);
    Scale(listBackdrop.Get(), listBackdropScale);
    Place(listBackdrop.Get(), listBackdropPosition);
    if (scrollList) {
        // The list window has to follow the frame's stretch: its top moves to the scaled half
        // height and its length becomes twice that, while x and z stay. A half height of 0.6, for
        // instance, would become 0.78 with a length of 1.56.
        const float half = listWindowHalfHeight * frameSideAScale.y;
        const Vector3 at = scrollList->transform().localPosition();
        scrollList->transform().SetLocalPosition({at.x, half, at.z});
        scrollList->viewLength = 2.0f * half;
    }
    // Copied after the branches so the pop-up uses the chosen layout; opening and closing read
    // only these two members.
    popUpOpenPosition = popUpOpenLayoutPosition;
    popUpClosedPosition = popUpClosedLayoutPosition;
}

// ApplyLayout must come first, since ClosePopUpBar moves the bar to the closed place it sets.
// SetLanguage is called directly at the end because the subscription only reports later changes.
void WorkshopHandler::Start() {
    ApplyLayout();
    ClosePopUpBar();
    LoadWorkshop();
    GameModel::ChangedLanguageDelegate.Subscribe(this, &WorkshopHandler::SetLanguageHandler);
    SetLanguage(GameModel::language);
}

// Undoes the subscription made in Start. The delegate belongs to GameModel itself, not to this
// panel, so without this it would still refer to a destroyed handler.
void WorkshopHandler::OnDestroy() { GameModel::ChangedLanguageDelegate.Unsubscribe(this, &WorkshopHandler::SetLanguageHandler); }

// Builds the missing rows and initialises each listed one. Rows found in their slots are reused,
// so a second call sets them up again instead of instantiating more.
void WorkshopHandler::LoadWorkshop() {
    GameModel* model = Model();
    if (model == nullptr) return;
    const bool madeNow = rows.empty();
    if (madeNow) {
        // Rows are stored by the numeric WeaponID, so the table must reach the largest key, and
        // weapons that are not listed leave null slots. With a last key of 20 and 18 enum members
        // it gets max(21, 18) = 21 slots.
        const int slots = model->catalogues.weaponInfoDict.empty() ? 0 : engine::ToInt(model->catalogues.weaponInfoDict.rbegin()->first) + 1;
        rows.assign(static_cast<std::size_t>(std::max(slots, engine::EnumCount<WeaponID>())), nullptr);
    }
    int index = 0;
    // Wraps a member function as a row callback, so that InitScript gets a plain callable bound to
    // this handler.
    const auto rowHandler = [this](void (WorkshopHandler::*method)(WorkshopItemScript*)) {
        return [this, method](WorkshopItemScript* row) { (this->*method)(row); };
    };
    for (const auto& [id, info] : model->catalogues.weaponInfoDict) {
        // The test for -1 must come before the cast below, which would turn it into a huge slot
        // number. Skipped weapons do not advance index, so the list has no gaps.
        if (engine::ToInt(id) == -1 || info == nullptr || !info->requiresParts || !HUD::WeaponIsPlayable(id)) continue;
        const auto slot = static_cast<std::size_t>(engine::ToInt(id));
        if (slot >= rows.size()) rows.resize(slot + 1);
        WorkshopItemScript* row = rows[slot].Get();
        if (row == nullptr) {
            // On the first load every slot is empty and building is normal; only a gap in a table
            // that already existed is reported.
            if (!madeNow) engine::Log::Error("workshop: no row for weapon index " + std::to_string(slot) + "; building one");
            if (!rowPrefab || !scrollList) continue;
            engine::GameObject* made = engine::Object::Instantiate(rowPrefab.Get());
            if (made == nullptr) continue;
            made->transform().SetParent(&scrollList->transform(), false);
            made->transform().SetLocalPosition(Vector3::zero);
            made->SetName(std::string(engine::EnumName(id)));
            row = made->GetComponent<WorkshopItemScript>();
            if (row == nullptr) continue;
            rows[slot] = row;
        }
        // Here index is the row's place among the listed weapons, not its WeaponID. It has to grow
        // in step with AddItem, because ScrollToWeapon hands the row's stored index to the list.
        row->InitScript(id, rowHandler(&WorkshopHandler::AssembleButtonHandler),
                        [this](WeaponPartID part) { WeaponPartButtonHandler(part); },
                        rowHandler(&WorkshopHandler::WeaponBarClickedHandler), index);
        if (scrollList) scrollList->AddItem(row->gameObject());
        ++index;
    }
    WireButtons();
    // Set only once the rows exist: until then ScrollToWeapon puts its request off.
    isLoaded = true;
    StartCoroutine("SetCanCloseWorkshopSoon");
}

void WorkshopHandler::WireButtons() {
    // Binds a button to a method that takes no arguments and reacts to taps only, ignoring other
    // pointer events. A button that is not wired is skipped.
    const auto on = [this](engine::Ref<engine::UIButton>& button, void (WorkshopHandler::*action)()) {
        if (!button) return;
        button->SetInputDelegate([this, action](const engine::PointerInfo& info) {
            if (info.evt == engine::PointerEvent::Tap) (this->*action)();
        });
    };
    on(buyButton, &WorkshopHandler::BuyWeaponPartButtonHandler);
    on(chestGameButton, &WorkshopHandler::PopUpPiratePlayButtonHandler);
    on(sellButton, &WorkshopHandler::PopUpSellButtonHandler);
    // Works in two steps: with the pop-up open the first tap closes just that, and the next one
    // closes the workshop. Both methods play the click themselves, so none is played here.
    if (closeButton) {
        closeButton->SetInputDelegate([this](const engine::PointerInfo& info) {
            if (info.evt != engine::PointerEvent::Tap) return;
            if (isPopUpOpen) {
                ClosePopUpBar();
            } else {
                CloseWorkshop();
            }
        });
    }
    if (smallCloseButton) {
        smallCloseButton->SetInputDelegate([this](const engine::PointerInfo& info) {
            if (info.evt != engine::PointerEvent::Tap) return;
            Play(Sound::ButtonClick);
            CloseWorkshop();
        });
    }
    if (popUpCloseButton) {
        popUpCloseButton->SetInputDelegate([this](const engine::PointerInfo& info) {
            if (info.evt != engine::PointerEvent::Tap) return;
            ClosePopUpBar();
            Play(Sound::ButtonClick);
        });
    }
}

// Keeps the workshop from closing for closeDelay seconds after loading; CloseWorkshop ignores
// requests until then.
engine::Coroutine WorkshopHandler::SetCanCloseWorkshopSoon() {
    co_await engine::WaitForSeconds(closeDelay);
    canClose = true;
}

// Returns null for a negative or too large ID and also for a slot without a row, so callers need
// just one null test.
WorkshopItemScript* WorkshopHandler::Row(WeaponID weapon) const {
    const int slot = engine::ToInt(weapon);
    if (slot < 0 || static_cast<std::size_t>(slot) >= rows.size()) return nullptr;
    return rows[static_cast<std::size_t>(slot)].Get();
}

// Refreshes all rows rather than one, since nothing here ties a part to a single weapon: buying or
// selling it can change the count and the button in several rows.
void WorkshopHandler::UpdateAllWeaponPartCount() {
    for (const auto& row : rows) {
        if (!row) continue;
        row->UpdateCount();
        row->UpdateAssembleButton();
    }
}

// Can be called before the rows are loaded: the request is then repeated through
// ScrollToWeaponSoon. A weapon without a row is ignored.
void WorkshopHandler::ScrollToWeapon(WeaponID weapon) {
    if (!isLoaded) {
        StartCoroutine(ScrollToWeaponSoon(weapon));
        return;
    }
    WorkshopItemScript* row = Row(weapon);
    if (row == nullptr) return;
    if (scrollList) scrollList->ScrollToItem(row->indexInScrollList, kScrollTime);
    row->ShakeWeaponIcon();
}

// Waits 0.1 seconds and calls ScrollToWeapon again, which starts another wait if loading is still
// not done.
engine::Coroutine WorkshopHandler::ScrollToWeaponSoon(WeaponID weapon) {
    co_await engine::WaitForSeconds(0.1f);
    ScrollToWeapon(weapon);
}

// Does not remove the panel itself; it closes the pop-up, plays the click and leaves the rest to
// the subscribers of ClosedWorkshopDelegate.
void WorkshopHandler::CloseWorkshop() {
    if (!canClose) return;
    if (isPopUpOpen) ClosePopUpBar();
    Play(Sound::ButtonClick);
    ClosedWorkshopDelegate.Invoke();
}

// --- the assemble button ------------------------------------------------------------------------

void WorkshopHandler::AssembleButtonHandler(WorkshopItemScript* row) {
    Play(Sound::ButtonClick);
    GameModel* model = Model();
    WeaponInfo* weapon = row != nullptr ? row->weaponInfo() : nullptr;
    if (model != nullptr && weapon != nullptr) {
        // The level doubles as the state before ownership: -3 is not yet assembled, -2 is being
        // assembled and can be sped up, -1 is finished and waits to be collected. Any other level
        // counts as owned and is only logged.
        switch (weapon->weaponLevel) {
            case -3:
                // CanAssembleWeapon picks between starting at once and offering to buy the missing
                // parts with diamonds.
                if (model->CanAssembleWeapon(weapon->weaponID)) {
                    TryToAssemble(weapon->weaponID);
                } else {
                    ShowBuyAllPartsPanel(*weapon);
                }
                break;
            case -2:
                SpeedUpAction(row);
                break;
            case -1:
                // The boss's remark, the closing and the new HUD icon happen only if the model
                // accepts the collection; otherwise the row stays as it is.
                if (model->CollectWeapon(weapon->weaponID)) {
                    if (PlayScene* play = PlayScene::instance.Get()) {
                        if (BossScript* boss = play->GetCurrentBoss()) boss->SayRandomBossTextWeaponBought();
                    }
                    row->UpdateAssembleButton();
                    CloseWorkshop();
                    if (HUD* hud = HUD::Find()) hud->ChangeRandomButtonIcon(weapon->weaponID);
                }
                break;
            default:
                engine::Log::Info("workshop: weapon " + std::string(engine::EnumName(weapon->weaponID)) + " is owned");
                break;
        }
    }
    // Reached from every state, including a missing model or record, so the bar never stays open
    // after the assemble button is used.
    ClosePopUpBar();
}

// Starts the assembly if the coins suffice, or else reports the shortfall and changes nothing. It
// does not check the parts itself; the callers test for them or buy them first.
void WorkshopHandler::TryToAssemble(WeaponID id) {
    GameModel* model = Model();
    const WeaponInfo* weapon = model != nullptr ? model->catalogues.GetWeaponInfo(id) : nullptr;
    if (weapon == nullptr) return;
    const float coins = model->playerInfo().coins;
    // Coins may equal the price exactly: 500 coins pay for a weapon that costs 500. The diamond
    // purchases differ and need strictly more than the cost.
    if (!(coins >= weapon->costCoin)) {
        Play(Sound::Refuse);
        HUD::ShowShortfall(false, weapon->costCoin, coins, ProgressionTexts::WeaponName(*weapon));
        return;
    }
    model->AssembleWeapon(id);
    if (WorkshopItemScript* row = Row(id)) {
        row->FlyCoinAway();
        StartCoroutine(ShowAssembling(row));
        row->UpdateAssembleButton();
    }
    Play(Sound::CoinInsert);
    UpdateAllWeaponPartCount();
}

// Holds the row in its just-started state for justStartedDelay, then lets the button show the
// normal one. The row is taken as a Ref because it may be destroyed during the wait.
engine::Coroutine WorkshopHandler::ShowAssembling(engine::Ref<WorkshopItemScript> row) {
    if (!row) co_return;
    row->isJustStarted = true;
    const float delay = row->justStartedDelay;
    co_await engine::WaitForSeconds(delay);
    // Checked again after the wait, as the test before it says nothing about the row now.
    if (!row) co_return;
    row->isJustStarted = false;
    row->UpdateAssembleButton();
}

// --- quick buy ------------------------------------------------------------------------------------

int WorkshopHandler::QuickBuyTotal(const WeaponInfo& weapon, std::array<WeaponPartID, 3>* missing) {
    const GameModel* model = Model();
    std::array<WeaponPartID, 3> parts{};
    int total = 0;
    // Adds the diamond cost of each part with a count of zero and notes it at its own index in the
    // recipe. With costs 5 and 8 missing and the third part owned, the total is 13. The array
    // holds three entries, so a recipe may not have more.
    for (std::size_t i = 0; i < weapon.weaponParts.size(); ++i) {
        const WeaponPartID part = weapon.weaponParts[i];
        const WeaponPartInfo* info = model != nullptr && part != WeaponPartID::NoPart ? model->GetWeaponPartInfo(part) : nullptr;
        if (info == nullptr || info->count > 0) continue;
        parts[i] = part;
        if (IsPirateOnly(*info)) {
            // One missing pirate-only part makes the whole quick buy impossible. The search stops
            // at once and -1 tells the caller, which a real sum of costs would not give.
            total = -1;
            break;
        }
        total += static_cast<int>(info->costDiamond);
    }
    if (missing != nullptr) *missing = parts;
    return total;
}

void WorkshopHandler::ShowBuyAllPartsPanel(const WeaponInfo& weapon) {
    // Also stores the missing parts in the member, because the Yes callback runs later and reads
    // them from there.
    const int total = QuickBuyTotal(weapon, &quickBuyMissingParts);
    const std::string name = ProgressionTexts::WeaponName(weapon);
    if (total < 0) {
        // No purchase is offered in this case; confirming the alert takes the same path as the
        // pop-up's chest game button.
        const auto ok = [this](PanelScript*) { PirateShipOnlyOkAction(); };
        OrloTool::CreateAlertPanel(ok, {}, Localization::GetLocalizedString(kPirateOnlyTitle),
                                   Localization::GetLocalizedString(kPirateOnlyBefore) + name +
                                       Localization::GetLocalizedString(kPirateOnlyAfter));
        return;
    }
    const std::string amount = std::to_string(total) + " " + Localization::GetDiamondString(static_cast<float>(total));
    std::string text;
    // English puts the amount on a line of its own between two strings. The other languages wrap
    // the weapon's name in two strings and end the second line with the amount and a question
    // mark.
    if (GameModel::language == Language::English) {
        text = Localization::GetLocalizedString(kQuickBuyEnglishStart) + " " + name + "\n" + amount + "\n" +
               Localization::GetLocalizedString(kQuickBuyEnglishEnd);
    } else {
        text = Localization::GetLocalizedString(kQuickBuyBefore) + name + Localization::GetLocalizedString(kQuickBuyAfter) +
               "\n" + amount + "?";
    }
    // The ID and the total are copied into the callback, since it runs after this method has
    // returned and should not hold on to the weapon reference.
    const WeaponID id = weapon.weaponID;
    // All three callbacks bring the weapon image back, as it may hang under the panel only while
    // the question is open.
    PanelScript* panel = OrloTool::CreateConfirmationPanel([this, id, total](PanelScript*) { QuickBuyYesAction(id, total); },
                                                           [this](PanelScript*) { MoveQuickBuyWeaponImageOut(); },
                                                           [this](PanelScript*) { MoveQuickBuyWeaponImageOut(); }, "", text);
    if (panel != nullptr && quickBuyWeaponImage) {
        OrloTool::ChangeSprite(quickBuyWeaponImage.Get(), HUD::weaponIconPrefix + std::string(engine::EnumName(id)));
        quickBuyWeaponImage->transform().SetParent(&panel->transform(), false);
        quickBuyWeaponImage->transform().SetLocalPosition({0.0f, 0.353f, -0.1f});
    }
}

void WorkshopHandler::MoveQuickBuyWeaponImageOut() {
    if (!quickBuyWeaponImage) return;
    // The parent is set before the position because the position is local: the far-away place must
    // be measured from the workshop, not from the panel.
    quickBuyWeaponImage->transform().SetParent(&transform(), false);
    quickBuyWeaponImage->transform().SetLocalPosition(OrloConst::farAwayPosition);
}

void WorkshopHandler::QuickBuyYesAction(WeaponID weapon, int total) {
    // Done before any early return, so the image goes back even when the purchase is refused.
    MoveQuickBuyWeaponImageOut();
    GameModel* model = Model();
    if (model == nullptr) return;
    const float diamonds = model->playerInfo().diamonds;
    // The total is the one quoted in the question and is not added up again. For 13 diamonds, a
    // balance of 13 is refused with 14 shown as needed, and 14 passes.
    if (static_cast<float>(total) >= diamonds) {
        Play(Sound::Refuse);
        // Buying needs strictly more diamonds than the total: show at least one missing.
        HUD::ShowShortfall(true, static_cast<float>(total) + 1.0f, diamonds,
                           ProgressionTexts::WeaponName(weapon));
        return;
    }
    // Parts are bought before TryToAssemble tests the coins. If the coins fall short, the bought
    // parts stay with the player and the assembly can be started later.
    for (const WeaponPartID part : quickBuyMissingParts) {
        if (part != WeaponPartID::NoPart) model->BuyWeaponPart(part);
    }
    TryToAssemble(weapon);
    // Needed even though TryToAssemble refreshes too: on a coin shortfall it returns before doing
    // so, and the new parts would not show.
    UpdateAllWeaponPartCount();
}

// --- speed-up -------------------------------------------------------------------------------------

void WorkshopHandler::SpeedUpAction(WorkshopItemScript* row) {
    const GameModel* model = Model();
    if (row == nullptr || model == nullptr) return;
    // This cost only serves the question's text, as a whole number with the fraction cut off.
    // SpeedUpYesHandler asks the model again when the answer comes.
    const int cost = static_cast<int>(model->GetDiamondCostToSpeedUpAssemble(row->weaponID));
    const std::string text = Localization::GetLocalizedString(kSpeedUpBefore) + std::to_string(cost) + " " +
                             Localization::GetDiamondString(static_cast<float>(cost)) +
                             Localization::GetLocalizedString(kSpeedUpAfter);
    // The row may be gone by the time the player answers. The Ref then yields null, and
    // SpeedUpYesHandler does nothing.
    engine::Ref<WorkshopItemScript> kept = row;
    OrloTool::CreateConfirmationPanel([this, kept](PanelScript*) { SpeedUpYesHandler(kept.Get()); }, {}, {},
                                      Localization::GetLocalizedString(kSpeedUpTitle), text);
}

void WorkshopHandler::SpeedUpYesHandler(WorkshopItemScript* row) {
    GameModel* model = Model();
    if (row == nullptr || model == nullptr) return;
    // Asked for anew because time has passed since the question was shown, and the charge should
    // fit the present state.
    const float cost = model->GetDiamondCostToSpeedUpAssemble(row->weaponID);
    const float diamonds = model->playerInfo().diamonds;
    // The model finishes only when the diamonds are strictly more than the cost; a refusal must
    // be heard and told, not greeted with the purchase sound.
    if (!(diamonds > cost)) {
        Play(Sound::Refuse);
        HUD::ShowShortfall(true, cost + 1.0f, diamonds, ProgressionTexts::WeaponName(row->weaponID));
        return;
    }
    model->SpeedUpAssemblingWeapon(row->weaponID);
    row->UpdateAssembleButton();
    Play(Sound::CoinInsert);
}

// --- the pop-up bar -------------------------------------------------------------------------------

void WorkshopHandler::WeaponPartButtonHandler(WeaponPartID part) { OpenPopUpBar(part); }

// A tap on the row outside its own buttons serves only to dismiss an open pop-up; which row it was
// does not matter.
void WorkshopHandler::WeaponBarClickedHandler(WorkshopItemScript*) {
    if (isPopUpOpen) ClosePopUpBar();
}

void WorkshopHandler::OpenPopUpBar(WeaponPartID part) {
    isPopUpOpen = true;
    // Filled before the bar is moved into view. With the bar already open, choosing another part
    // just replaces its contents.
    UpdatePopUpBarGUI(part);
    Place(popUpBar.Get(), popUpOpenPosition);
    Play(Sound::ButtonClick);
}

// The bar is moved away, not deactivated, so its labels can still be updated while it is closed.
// Closing a closed bar is harmless to the state but plays the click again.
void WorkshopHandler::ClosePopUpBar() {
    Play(Sound::ButtonClick);
    isPopUpOpen = false;
    Place(popUpBar.Get(), popUpClosedPosition);
}

void WorkshopHandler::UpdatePopUpBarGUI(WeaponPartID part) {
    // From here on the buy and sell handlers work on this part; they receive no part of their own
    // and read this member.
    selectedPartID = part;
    const GameModel* model = Model();
    const WeaponPartInfo* info = model != nullptr ? model->GetWeaponPartInfo(part) : nullptr;
    if (info == nullptr) {
        engine::Log::Warning("workshop: part " + std::to_string(engine::ToInt(part)) + " has no record");
        return;
    }
    OrloTool::ChangeSprite(partIcon.Get(), WorkshopWeaponPartItemScript::partIconPrefix + std::string(engine::EnumName(part)));
    if (partNameLabel) partNameLabel->Text(ProgressionTexts::PartName(*info));
    int rareness = kCommonText;
    if (info->rareness == 1) {
        OrloTool::ChangeSprite(rarenessBadge.Get(), rareBadgeSprite);
        rareness = kRareText;
    } else if (IsPirateOnly(*info)) {
        OrloTool::ChangeSprite(rarenessBadge.Get(), pirateBadgeSprite);
        rareness = kPirateText;
    }
    if (rarenessLabel) rarenessLabel->Text(Localization::GetLocalizedString(rareness));
    // Pirate-only parts show a fixed text in place of a number. Other prices lose their fraction:
    // 4.9 would appear as 4.
    if (priceLabel) priceLabel->Text(IsPirateOnly(*info) ? piratePriceText : std::to_string(static_cast<int>(info->costDiamond)));
    UpdateSellButton();
}

void WorkshopHandler::UpdateSellButton() {
    const GameModel* model = Model();
    const WeaponPartInfo* info = model != nullptr ? model->GetWeaponPartInfo(selectedPartID) : nullptr;
    if (info == nullptr) return;
    // Full colour with at least one copy owned, half transparent with none. The labels take over
    // only the alpha, so their own colours survive. The fading does not stop taps;
    // PopUpSellButtonHandler turns them down at zero.
    const engine::Color& color = info->count > 0 ? OrloConst::white : OrloConst::halfTransparentWhite;
    if (sellButtonSprite) sellButtonSprite->color = color;
    if (sellLabel) sellLabel->color.a = color.a;
    if (sellPriceLabel) {
        sellPriceLabel->color.a = color.a;
        sellPriceLabel->Text(std::to_string(static_cast<int>(info->sellPrice)));
    }
}

void WorkshopHandler::BuyWeaponPartButtonHandler() {
    GameModel* model = Model();
    const WeaponPartInfo* info = model != nullptr ? model->GetWeaponPartInfo(selectedPartID) : nullptr;
    if (info == nullptr) return;
    // A pirate-only part cannot be paid for, so this branch ends before the diamond test: below
    // the unlock level the player is told so, otherwise offered the chest game.
    if (IsPirateOnly(*info)) {
        if (model->playerInfo().level < ChestGameLevel()) {
            ShowChestGameNotUnlockedMessage();
            return;
        }
        ShowLegendaryPartPanel();
        Play(Sound::ButtonClick);
        return;
    }
    const float diamonds = model->playerInfo().diamonds;
    // Strictly more is needed: a part costing 10 is refused at 10 diamonds, and the shortfall is
    // reported against 11 so that it never reads as zero.
    if (!(diamonds > info->costDiamond)) {
        Play(Sound::Refuse);
        HUD::ShowShortfall(true, info->costDiamond + 1.0f, diamonds, ProgressionTexts::PartName(*info));
        return;
    }
    model->BuyWeaponPart(selectedPartID);
    // The new count can bring the sell button from faded to full, so the pop-up is redrawn as well
    // as the rows.
    UpdatePopUpBarGUI(selectedPartID);
    UpdateAllWeaponPartCount();
    Play(Sound::CoinInsert);
}

void WorkshopHandler::PopUpSellButtonHandler() {
    const GameModel* model = Model();
    const WeaponPartInfo* info = model != nullptr ? model->GetWeaponPartInfo(selectedPartID) : nullptr;
    if (info == nullptr || info->count <= 0) return;
    // Spare copies are sold at once and only the last one asks first. With two copies the first
    // tap sells and the next one opens the question.
    if (info->count > 1) {
        SellWeaponPartAction();
        return;
    }
    OrloTool::CreateConfirmationPanel([this](PanelScript*) { SellWeaponPartAction(); }, {}, {}, "",
                                      Localization::GetLocalizedString(kSellLastBefore) + " " +
                                          ProgressionTexts::PartName(*info) + Localization::GetLocalizedString(kSellLastAfter));
}

// Shared by the direct sale and the confirmed one. It sells whatever selectedPartID holds when it
// runs, then redraws the counts and the sell button, the only pop-up parts a sale affects.
void WorkshopHandler::SellWeaponPartAction() {
    if (GameModel* model = Model()) model->SellWeaponPart(selectedPartID);
    UpdateAllWeaponPartCount();
    UpdateSellButton();
    Play(Sound::CoinInsert);
}

// --- the chest game -------------------------------------------------------------------------------

void WorkshopHandler::ShowChestGameNotUnlockedMessage() {
    // Used both by the buy button on pirate-only parts and by OpenChestGame, so the refusal sounds
    // and reads the same on either path.
    Play(Sound::Refuse);
    OrloTool::CreateAlertPanel(Localization::GetLocalizedString(kLockedTitle),
                               Localization::GetLocalizedString(kLockedBefore) + " " + std::to_string(ChestGameLevel()) +
                                   Localization::GetLocalizedString(kLockedAfter));
}

// Returns false without a model or below the unlock level, and in the latter case has already told
// the player. Callers use the result to decide whether to leave the workshop.
bool WorkshopHandler::OpenChestGame() {
    const GameModel* model = Model();
    if (model == nullptr) return false;
    if (model->playerInfo().level < ChestGameLevel()) {
        ShowChestGameNotUnlockedMessage();
        return false;
    }
    if (PlayScene* play = PlayScene::instance.Get()) play->InstantiateChestGame();
    return true;
}

void WorkshopHandler::PopUpPiratePlayButtonHandler() {
    // The workshop closes only if the level test passed, so a player who is turned away stays
    // where they were.
    if (OpenChestGame()) CloseWorkshop();
}

void WorkshopHandler::PirateShipOnlyOkAction() { PopUpPiratePlayButtonHandler(); }

void WorkshopHandler::ShowLegendaryPartPanel() {
    OrloTool::CreateConfirmationPanel([this](PanelScript*) { LegendaryPartPanelYesHandler(); }, {}, {},
                                      Localization::GetLocalizedString(kPirateOnlyTitle),
                                      Localization::GetLocalizedString(kLegendaryPanelText));
}

// Ignores the result and does not call CloseWorkshop, unlike the pop-up's chest game button.
void WorkshopHandler::LegendaryPartPanelYesHandler() { OpenChestGame(); }

// --- texts ----------------------------------------------------------------------------------------

void WorkshopHandler::SetLanguage(Language) {
    // Fonts are optional: without a model or font model the texts below are still set. The
    // language argument is unused, so the current language must already be switched when this
    // runs.
    if (FontModel* fonts = Fonts()) {
        fonts->SetWorkshopPanelTitleFont(titleLabel.Get());
        fonts->SetWorkshopPopupBuyFont(buyLabel.Get());
        fonts->SetWorkshopPopupRarenessFont(rarenessLabel.Get());
        fonts->SetWorkshopPopupSellFont(sellLabel.Get());
        fonts->SetWorkshopPopupWeaponPartNameFont(partNameLabel.Get());
        fonts->SetWorkshopPopupChestGamePlayFont(chestGameLabel.Get());
    }
    if (buyLabel) buyLabel->Text(Localization::GetLocalizedString(kBuyText));
    if (sellLabel) sellLabel->Text(Localization::GetLocalizedString(kSellText));
    if (chestGameLabel) chestGameLabel->Text(Localization::GetLocalizedString(kChestGameText));
    if (titleLabel) titleLabel->Text(Localization::GetLocalizedString(kTitleText));
    // The part's name and rareness depend on the language too. A closed bar needs no update, since
    // opening it fills in the texts again.
    if (isPopUpOpen) UpdatePopUpBarGUI(selectedPartID);
}

}  // namespace game
