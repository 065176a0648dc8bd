#pragma once
// The workshop panel: one row per weapon built from parts, and a pop-up bar for the part the
// player tapped (buy it with diamonds, sell it for coins, or seek a pirate-only part in the chest
// game). A row's button assembles the weapon, offers the diamond speed-up while it assembles and
// collects it when done. The HUD creates the panel once and parks it when it closes.

#include <array>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UIButton.h"
#include "game/state/Language.h"
#include "game/state/WeaponID.h"
#include "game/state/WeaponPartID.h"

namespace game {

class WeaponInfo;
class WorkshopItemScript;

class WorkshopHandler : public engine::Behaviour {
    BRAKKEL_COMPONENT(WorkshopHandler, engine::Behaviour)
public:
    static constexpr const char* rareBadgeSprite = "PartFrame_Rare";
    static constexpr const char* pirateBadgeSprite = "PartFrame_Pirate";
    /// The price text of a part that cannot be bought.
    static constexpr const char* piratePriceText = "-";
    /// Seconds after the rows are built before the panel may close.
    static constexpr float closeDelay = 1.0f;

    engine::Ref<engine::GameObject> rowPrefab;
    engine::Ref<engine::GameObject> popUpBar;
    engine::Ref<engine::SpriteText> titleLabel;
    engine::Ref<engine::ScrollList> scrollList;
    engine::Ref<engine::UIButton> buyButton, sellButton, chestGameButton;
    engine::Ref<engine::SpriteText> chestGameLabel;
    engine::Ref<engine::SpriteRenderer> partIcon;
    engine::Ref<engine::SpriteText> priceLabel, buyLabel;
    engine::Ref<engine::SpriteRenderer> rarenessBadge;
    engine::Ref<engine::SpriteText> rarenessLabel;
    engine::Ref<engine::SpriteRenderer> sellButtonSprite;
    engine::Ref<engine::SpriteText> sellLabel, sellPriceLabel, partNameLabel;
    engine::Ref<engine::UIButton> closeButton, popUpCloseButton, smallCloseButton;
    engine::Ref<engine::SpriteRenderer> quickBuyWeaponImage;
    engine::Ref<engine::GameObject> headerGroup, footerGroup, frameSideA, frameSideB, listBackdrop;
    /// The row of each weapon by WeaponID value; null where the weapon has none.
    std::vector<engine::Ref<WorkshopItemScript>> rows;
    std::array<WeaponPartID, 3> quickBuyMissingParts{};

    // Layout: defaults, replaced in Start for the 4:3 layout and (the pop-up) for the narrow one.
    engine::Vector3 headerPosition{0.0f, 0.0f, 0.0f};
    engine::Vector3 footerPosition{0.0f, -0.9588f, -0.23f};
    engine::Vector3 frameSideAScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 frameSideBScale{1.0f, 1.0f, 1.0f};
    // The backdrop fills the list's window (its 2-pixel picture at 400 pixels a unit).
    engine::Vector3 listBackdropScale{430.0f, 232.0f, 1.0f};
    engine::Vector3 listBackdropPosition{0.0f, 0.0f, 0.304f};
    /// Half the list window's height at the frame's own scale: the window is centred on the
    /// board, between its top and bottom bands, and stretches with the frame.
    static constexpr float listWindowHalfHeight = 0.58f;
    engine::Vector3 popUpOpenLayoutPosition{1.01f, -0.4f, -0.4f};
    engine::Vector3 popUpClosedLayoutPosition{1.01f, 100.0f, -0.4f};

    WeaponPartID selectedPartID = WeaponPartID::NoPart;
    bool isLoaded = false;
    bool canClose = false;
    engine::Vector3 popUpOpenPosition{};
    engine::Vector3 popUpClosedPosition{};
    bool isPopUpOpen = false;

    /// Raised when the panel closes; the HUD parks it.
    inline static engine::Event<> ClosedWorkshopDelegate;

    static void Reflect(engine::TypeBuilder<WorkshopHandler>& type);

    void Start() override;
    void OnDestroy() override;

    /// Brings the weapon's row into view; waits for the rows when they are not built yet.
    void ScrollToWeapon(WeaponID weapon);
    void UpdateAllWeaponPartCount();
    void CloseWorkshop();
    /// The row of a weapon, or null.
    WorkshopItemScript* Row(WeaponID weapon) const;

    // --- what the rows and buttons call -------------------------------------------------------
    void AssembleButtonHandler(WorkshopItemScript* row);
    void WeaponPartButtonHandler(WeaponPartID part);
    void WeaponBarClickedHandler(WorkshopItemScript* row);
    void TryToAssemble(WeaponID weapon);
    void ShowBuyAllPartsPanel(const WeaponInfo& weapon);
    /// The quick buy's yes: buys the offered parts when the diamonds cover TOTAL, then assembles.
    void QuickBuyYesAction(WeaponID weapon, int total);
    void SpeedUpAction(WorkshopItemScript* row);
    /// The speed-up's yes: pays and finishes, or refuses when the diamonds do not cover it.
    void SpeedUpYesHandler(WorkshopItemScript* row);
    void BuyWeaponPartButtonHandler();
    void PopUpSellButtonHandler();
    void SellWeaponPartAction();
    void PopUpPiratePlayButtonHandler();
    void PirateShipOnlyOkAction();
    void LegendaryPartPanelYesHandler();
    void OpenPopUpBar(WeaponPartID part);
    void ClosePopUpBar();
    void UpdatePopUpBarGUI(WeaponPartID part);
    void UpdateSellButton();
    void SetLanguage(Language language);
    /// The quick-buy total of the weapon's missing parts (each price truncated on its own), or
    /// -1 when a missing part is pirate-only.
    static int QuickBuyTotal(const WeaponInfo& weapon, std::array<WeaponPartID, 3>* missing = nullptr);

private:
    void LoadWorkshop();
    void ApplyLayout();
    void WireButtons();
    void ShowChestGameNotUnlockedMessage();
    void ShowLegendaryPartPanel();
    /// Opens the chest game from its level on (true), else shows the not-unlocked notice.
    bool OpenChestGame();
    void MoveQuickBuyWeaponImageOut();
    engine::Coroutine SetCanCloseWorkshopSoon();
    engine::Coroutine ScrollToWeaponSoon(WeaponID weapon);
    engine::Coroutine ShowAssembling(engine::Ref<WorkshopItemScript> row);
    void SetLanguageHandler(Language language) { SetLanguage(language); }
};

}  // namespace game
