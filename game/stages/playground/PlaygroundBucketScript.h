#pragma once
// The sand bucket: each tap tips a sand pile out on the spot it stands on and moves it to
// another free spot; with all four spots filled it rests, small, at the far end of the yard.
#include <array>

#include "engine/base/Vector3.h"
#include "game/play/StageObjectScript.h"
#include "game/stages/playground/PlaygroundKit.h"

namespace game {

class PlaygroundBucketScript : public StageObjectScript {
    BRAKKEL_COMPONENT(PlaygroundBucketScript, StageObjectScript)
public:
    static constexpr int kSpots = 4;
    static constexpr std::array<engine::Vector3, kSpots> kSpotPositions = {
        engine::Vector3{-0.67f, -0.8f, 0.0f}, engine::Vector3{0.2f, -0.73f, 0.0f},
        engine::Vector3{-0.3f, -0.73f, 0.0f}, engine::Vector3{0.57f, -0.8f, 0.0f}};

    engine::Ref<engine::GameObject> pilePrefab;
    std::array<engine::Vector3, kSpots> slotPositions{};
    std::array<engine::Ref<engine::GameObject>, kSpots> piles{};
    playground::Clip clickSound;
    int currentSlot = 0;
    engine::Vector3 farEndScale{0.5f, 0.5f, 1.0f};
    engine::Vector3 farEndPosition{-0.12f, -0.37f, 0.0f};
    bool isAtFarEnd = true;
    /// Piles tipped out so far (for the run report).
    int pilesMade = 0;

    static void Reflect(engine::TypeBuilder<PlaygroundBucketScript>& type);

    void Start() override;
    void Update() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    void PlaceBucketInFarEnd();
    bool CanCreateMorePiles() const;
    /// A free spot other than the current one, drawn at random; -1 when there is none.
    int DrawFreeSpot() const;

private:
    bool AllPilesHitTogether() const;
};

}  // namespace game
