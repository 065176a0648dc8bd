#pragma once
// The panel of an available stage: build it with coins once its requirements (level, up to two
// weapons) are met, or buy it at once with diamonds whatever the requirements.
#include "game/ui/MapStagePanelScript.h"

namespace game {

class MapStageLockedPanelScript : public MapStagePanelScript {
    BRAKKEL_COMPONENT(MapStageLockedPanelScript, MapStagePanelScript)
public:
    /// Where the construction panel opens after building: 0.7 in front of the map.
    static constexpr engine::Vector3 constructionPanelPosition{0.0f, 0.0f, -0.7f};

    bool isInitialized = false;
    engine::Ref<engine::SpriteText> diamondPriceLabel, buyNowLabel, coinPriceLabel, buildNowLabel, requiredLevelLabel;
    engine::Ref<engine::SpriteText> levelCaption, lockedCaption, requirementsCaption;
    /// Says in words what the build still needs (the weapons by name, the level), in place of the
    /// build button's caption while the button is greyed.
    engine::Ref<engine::SpriteText> missingLabel;
    engine::Ref<engine::UIButton> buyNowButton, buildNowButton;
    engine::Ref<engine::SpriteRenderer> buildButtonSprite, coinIcon, levelIcon;
    engine::Ref<engine::SpriteRenderer> reqWeapon1Sprite, reqWeapon1Backing, reqWeapon2Sprite, reqWeapon2Backing;
    engine::Ref<engine::GameObject> levelRow, weaponRow1, rowAnchor;
    bool canBuild = true;

    static void Reflect(engine::TypeBuilder<MapStageLockedPanelScript>& type);

    void InitializePanel(StageID stage, MapStageScript* icon) override;
    void SetFont() override;
    void BuildNowDelegate();
    void InstantBuyDelegate();
    /// What the build still needs, one line per missing weapon or level (empty when nothing).
    static std::string MissingText(const StageInfo& stage);

private:
    void ShowRequirements(const StageInfo& stage);
    /// Shows the weapon in a slot; false when the player does not own it.
    bool ShowWeaponSlot(int weapon, engine::SpriteRenderer* icon, engine::SpriteRenderer* backing);
};

}  // namespace game
