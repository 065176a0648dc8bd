#pragma once
// One weapon row of the menu's weapon tab: icon, name and, by the weapon's level and kind, its
// price, workshop badge, locked label, maxed badge, assemble-ready badge and a pulsing badge for
// a new weapon. It follows its weapon's level and part-count events by itself.
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerInfo.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UIButton.h"
#include "game/state/WeaponCategory.h"
#include "game/state/WeaponID.h"
#include "game/state/WeaponPartID.h"

namespace game {

class WeaponInfo;

class WeaponMenuItemScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(WeaponMenuItemScript, engine::Behaviour)
public:
    using WeaponMenuItemClickedDelegate = engine::Event<WeaponID>;
    /// Raised with a category when one of its rows' assemble-ready badges changed.
    inline static engine::Event<WeaponCategory> UpdateCategoryIconDelegate;

    engine::Ref<engine::SpriteRenderer> iconSprite, maxedSprite, upgradeIconSprite, priceIconSprite, readyIconSprite;
    engine::Ref<engine::SpriteText> nameText, priceText, lockedLabel;
    engine::Ref<engine::UIButton> button;
    engine::Ref<engine::GameObject> newBadgePrefab, lockedLabelPrefab, upgradeEffect, newBadge;
    std::string upgradeCostSpriteName = "Badge_UpgradeCost";
    std::string maxedSpriteName = "Badge_Maxed";
    std::string workshopSpriteName = "Badge_Workshop";
    engine::Color hiddenColor{1.0f, 1.0f, 1.0f, 0.0f};
    engine::Color shownColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color greyColor{0.4f, 0.4f, 0.4f, 1.0f};
    /// The workshop badge takes the coin's place on the price line: inside the row, under the
    /// name's two lines and clear of the list window's top edge.
    engine::Vector3 badgePosition{0.0f, -0.07f, -0.05f};
    engine::Vector3 upgradeCostPosition{-0.187f, -0.02f, -0.05f};
    /// The new-weapon star sticks on the icon's upper corner by the name: inside the row even at
    /// the top of its pulse, left of the name and between the upgrade badge and the upgrade-cost
    /// icon that upgrade mode shows on a weapon that may still be new.
    engine::Vector3 newBadgePosition{-0.105f, 0.098f, -0.06f};
    /// The star's largest size while it pulses, as a factor of its own.
    static constexpr float newBadgePulseScale = 1.1f;
    /// Centred on the name's column, on the price's line (a locked row has no price).
    engine::Vector3 lockedLabelPosition{0.125f, -0.07f, -0.05f};
    /// The locked label's colour in a font without an outline.
    engine::Color lockedLabelPlainColor{0.45f, 0.25f, 0.12f, 1.0f};
    WeaponID weaponID = static_cast<WeaponID>(-1);
    WeaponMenuItemClickedDelegate clickedDelegate;

    static void Reflect(engine::TypeBuilder<WeaponMenuItemScript>& type);

    /// Takes the weapon's record and shows the look of its level; ONCLICK hears its taps.
    void InitScript(WeaponID id, std::function<void(WeaponID)> onClick);
    void OnDestroy() override;
    /// The record the row shows, or null when the catalogue has none.
    WeaponInfo* weaponInfo() const;

    void WeaponMenuItemHandler(const engine::PointerInfo& info);
    void UpdatedWeaponLevelHandler(int level);
    void UpdatedWeaponPartCountHandler(WeaponPartID part);
    void UpdateLanguage();
    void AddLockedLabel();
    void RemoveLockedLabel();
    void ShowUpgradeCost();
    void HideUpgradeCost();
    void ShowUpgradeIcon();
    void HideUpgradeIcon();
    void ShowWeaponMaxedIcon();
    void ShowNewWeaponIcon();
    void HideNewWeaponIcon();
    void PlayWeaponBoughtAnimation();
    void PlayWeaponUpgradedAnimation();
    void StartPulsateNewWeaponIcon();
    engine::Coroutine PlayUpgradeAnimation();
    engine::Coroutine PulsateNewWeaponIcon();

    /// Plain float text as prices show ("250", "1.5").
    static std::string PriceText(float value);

private:
    void SetLook(const WeaponInfo& weapon);
    void Show(engine::SpriteRenderer* sprite, const engine::Color& color) const;
    /// The locked label's font, colour and text for the current language.
    void StyleLockedLabel();
    void PlaceBadge(const engine::Vector3& at);
    bool ReadyBadgeWanted(const WeaponInfo& weapon) const;

    engine::EventToken levelToken_ = 0;
    std::vector<std::pair<WeaponPartID, engine::EventToken>> partTokens_;
};

}  // namespace game
