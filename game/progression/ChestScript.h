#pragma once
// One of the chest game's nine chests: shows the prize dealt to it while open, jumps and opens
// when picked, shows a glow for a rare or pirate-only part, and reports touches.

#include <memory>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UIButton.h"
#include "game/progression/ChestContentInfo.h"

namespace game {

class ChestScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(ChestScript, engine::Behaviour)
public:
    using ChestTouchedDelegate = engine::Event<ChestScript*>;

    static constexpr const char* openSprite = "ChestOpen";
    static constexpr const char* closedSprite = "ChestClosed";
    /// Put in front of prize counts.
    static constexpr const char* countPrefix = "x";

    engine::Ref<engine::SpriteText> countText;
    engine::Ref<engine::SpriteRenderer> prizeBackdrop, chestSprite, coinIcon, diamondIcon, heartIcon, partIcon;
    engine::Ref<engine::GameObject> rareEffectPrefab, pirateEffectPrefab;
    engine::Ref<engine::GameObject> activeEffect;
    engine::Ref<engine::UIButton> button;
    ChestTouchedDelegate chestTouchedEvent;
    /// The prize shown; shared with the game's list, and kept here after a pick removes it there.
    std::shared_ptr<ChestContentInfo> chestContentInfo;
    int chestIndex = 0;
    bool isOpen = false;
    bool isPicked = false;
    engine::Vector3 homePosition{};

    static void Reflect(engine::TypeBuilder<ChestScript>& type);

    void Awake() override;
    void Start() override;

    void SetChestContentInfo(std::shared_ptr<ChestContentInfo> prize);
    void OpenChest();
    void CloseChest();
    void ResetChest();
    /// Marks the prize taken and jumps; the chest opens D x 4 + 0.001 seconds later.
    void PickChest(float d);
    void UpdateContentUI();
    void PlayRarePS(int rareness);
    void StopRarePS();

private:
    engine::Coroutine DoJumpAnimation(float d);
    void TouchedHandler();
};

}  // namespace game
