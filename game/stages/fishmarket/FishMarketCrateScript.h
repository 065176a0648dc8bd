#pragma once
// The fish crate at the left end of the stall: each tap opens or shuts it, and now and then an
// opening tosses a fish out at the boss (then none for 20 s).
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/StageObjectScript.h"

namespace game {

class FishMarketCrateScript : public StageObjectScript {
    BRAKKEL_COMPONENT(FishMarketCrateScript, StageObjectScript)
public:
    static constexpr float kFishChance = 0.2f;
    static constexpr float kFishCooldown = 20.0f;
    static constexpr float kFishDepth = -0.51f;
    static constexpr float kWideAspect = 16.0f / 9.0f;
    static constexpr float kEdgeInset = 0.15f;
    static inline const engine::Vector3 kPlace43{-1.63f, -0.56f, 0.0f};
    static constexpr float kPlaceY = -0.56f;

    engine::Ref<engine::GameObject> openSpriteObject, closedSpriteObject;
    engine::Ref<engine::GameObject> fishPrefab;
    engine::ResourceRef<engine::AudioClip> crateSound;
    bool isOpen = false;
    bool canLaunchFish = true;

    static void Reflect(engine::TypeBuilder<FishMarketCrateScript>& type);

    void Start() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    engine::Coroutine startCoolDown(float seconds);

    /// The crate's local place on a screen of ASPECT (4:3 layout when FOUR_THREE), or none when it
    /// keeps its prefab place (screens wider than 16:9).
    static std::optional<engine::Vector3> PlaceFor(bool fourThree, float aspect);

private:
    void TossFish();
};

}  // namespace game
