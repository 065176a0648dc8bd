#pragma once
// One boss of the HUD's boss tab: icon, name and, until the boss is bought, its diamond or coin
// price. A tap tells the listeners the boss's id.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerInfo.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UIButton.h"
#include "game/state/BossID.h"

namespace game {

class BossMenuItemScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(BossMenuItemScript, engine::Behaviour)
public:
    using BossMenuItemClickedDelegate = engine::Event<BossID>;
    /// Boss icons are this prefix and the BossID member name (sprites/BossIcons).
    static constexpr const char* iconPrefix = "BossIcon_";

    engine::Ref<engine::SpriteRenderer> iconSprite, priceIconSprite;
    engine::Ref<engine::SpriteText> nameText, priceText;
    engine::Ref<engine::UIButton> button;
    BossMenuItemClickedDelegate clickedDelegate;
    BossID bossID = static_cast<BossID>(-1);

    static void Reflect(engine::TypeBuilder<BossMenuItemScript>& type);

    /// Shows the boss by its record; ONCLICK hears its taps. A boss without a record keeps the
    /// prefab's look and answers no tap.
    void InitScript(BossID id, std::function<void(BossID)> onClick);
    void ClickBossMenuItemAction(const engine::PointerInfo& info);
    void UnlockBossMenuIcon();
    void PlayUnlockBossAnimation();
    void UpdateLanguage();
};

}  // namespace game
