#pragma once
// One stage's icon on the world map: shows the stage's state (invisible, dimmed with its
// build-now sign, tinted along its construction with a marker, lit) and keeps a construction
// moving while the map is open. The map routes its button's taps; the panels ask it to refresh
// or to play the unlock animation after an instant purchase.
#include <vector>

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteText.h"
#include "game/state/StageID.h"

namespace game {

class StageInfo;

class MapStageScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(MapStageScript, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> constructionIconPrefab, unlockEffectPrefab, buildNowSign;
    engine::Ref<engine::SpriteText> pulsatingBuildNowText;
    /// Parts of the stage picture that are lit only when the stage is unlocked.
    std::vector<engine::Ref<engine::GameObject>> stageObjects;
    /// -1 on the pirate ship, which carries the component only to be told apart.
    int stageID = -1;
    engine::Color lockedColor{0.3f, 0.3f, 0.3f, 0.7f};
    bool isConstructing = false;

    static void Reflect(engine::TypeBuilder<MapStageScript>& type);

    void Start() override;
    void Update() override;

    /// The icon again from the stage's current state (after a panel changed it).
    void updateStageState();
    /// Unlock effect and sound, the sign gone, the icon brightening to white over a second.
    void doInstantBuyAnimation();
    engine::Coroutine instantBuyAnimationHelper(float duration);
    bool getIsConstructing() const { return isConstructing; }
    void DisableObjects();
    void EnableObjects();
    void SetFont();

    /// The icon's sprite: the first sprite on the icon's object or below it.
    engine::SpriteRenderer* IconSprite();
    /// The construction marker below the icon, or null.
    engine::GameObject* ConstructionMarker();

private:
    StageInfo* Record() const;
    void ShowConstruction(const StageInfo& stage);
    void FinishConstructionOnIcon(StageInfo& stage);
    void SpawnUnlockEffect();
    void SetIconColor(const engine::Color& color);

    engine::Ref<engine::GameObject> marker_;
};

}  // namespace game
