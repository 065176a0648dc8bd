#pragma once
// One part slot of a workshop row: the part's picture (dimmed while none is held), its rareness
// frame and the number held; a tap reports the part to the workshop.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UIButton.h"
#include "game/state/WeaponPartID.h"

namespace game {

class WorkshopWeaponPartItemScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(WorkshopWeaponPartItemScript, engine::Behaviour)
public:
    using WorkshopWeaponPartDelegate = engine::Event<WeaponPartID>;

    /// Sprite names: part pictures are the prefix and the WeaponPartID member name.
    static constexpr const char* partIconPrefix = "PartIcon_";
    static constexpr const char* rareFrameSprite = "PartFrame_Rare";
    static constexpr const char* pirateFrameSprite = "PartFrame_Pirate";

    engine::Ref<engine::SpriteRenderer> partIcon;
    engine::Ref<engine::SpriteRenderer> rarenessFrame;
    engine::Ref<engine::SpriteText> countLabel;
    engine::Ref<engine::UIButton> partButton;
    WorkshopWeaponPartDelegate workshopWeaponPartDelegate;
    WeaponPartID weaponPartID = WeaponPartID::NoPart;
    bool isInitialised = false;

    static void Reflect(engine::TypeBuilder<WorkshopWeaponPartItemScript>& type);

    /// Takes the part (on the first call), shows its count and reports taps to ON_TAP.
    void InitScript(WeaponPartID part, const std::function<void(WeaponPartID)>& onTap);
    void UpdateIconCount();

private:
    void WeaponPartClicked(const engine::PointerInfo& info);
};

}  // namespace game
