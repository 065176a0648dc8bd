#pragma once
// The candy shop's root script: the shop lowered (and its camera bounds stretched) on the 4:3
// screen; the ceiling button's shower of fifteen candies, the gumball machine's gumball, the
// shelf's big candy; every two to three minutes a gumball bomb thrown at the boss, and every
// 90 to 179 s Muzzo shown for 30 to 44 s.
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/play/StageScript.h"

namespace game {

class CandyShopBackgroundCandiesScript;
class CandyShopMuzzoScript;

class CandyShopStageScript : public StageScript {
    BRAKKEL_COMPONENT(CandyShopStageScript, StageScript)
public:
    static constexpr int kShowerCandies = 15;
    static constexpr float kShowerInterval = 0.2f;
    static constexpr float kBombWaitMin = 120.0f;
    static constexpr float kBombWaitMax = 180.0f;
    static constexpr float kBombThrowMin = 100.0f;
    static constexpr float kBombThrowMax = 200.0f;
    static constexpr float kGumballThrowMin = 100.0f;
    static constexpr float kGumballThrowMax = 500.0f;
    static constexpr int kMuzzoWaitMin = 90;
    static constexpr int kMuzzoWaitEnd = 180;  // whole seconds drawn below it
    static constexpr int kMuzzoShowMin = 30;
    static constexpr int kMuzzoShowEnd = 45;
    static constexpr float kCameraStretch43 = 1.333f;

    engine::Ref<engine::GameObject> gumballPrefab;
    engine::Ref<engine::GameObject> gumballBombPrefab;
    engine::Ref<engine::GameObject> gumballSpawnPoint;
    engine::Ref<engine::GameObject> bigCandyPrefab;
    engine::Ref<engine::GameObject> bigCandySpawnPoint;
    engine::Ref<CandyShopBackgroundCandiesScript> backgroundCandies;
    std::vector<engine::Ref<engine::GameObject>> candyPrefabs;
    std::vector<engine::Ref<engine::GameObject>> candySpawnPoints;
    engine::Ref<CandyShopMuzzoScript> shopCharacter;
    engine::Vector3 layout43LocalPosition{0.0f, -0.297f, 0.0f};

    static void Reflect(engine::TypeBuilder<CandyShopStageScript>& type);

    void Start() override;

    /// The ceiling button was pressed: a shower of candies.
    void HandleCandyButton();
    /// The gumball machine's turn ended: one gumball thrown at the boss.
    void EjectGumball();
    /// The shelf was tapped: one big candy; false when none could be made.
    bool HandleBGCandyButton();
    /// The big candy went: the shelf fills again.
    void HandleWeaponCallback();

    engine::Coroutine SpawnCandies();
    engine::Coroutine OccasionallyShowMuzzo();
    engine::Coroutine OccasionallySpawnBomb();

private:
    /// A weapon object made from PREFAB and placed at POINT (level 0); null when none was made.
    template <typename T>
    T* MakeWeapon(engine::GameObject* prefab, const engine::GameObject* point);
    void ThrowAtBoss(engine::GameObject& thrown, float strength) const;
};

}  // namespace game
