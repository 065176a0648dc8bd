#pragma once
// A zombie hand in the haunted house's ground. A boss part coming near makes it swipe up at him
// (its pass-through part hurts him), at most once per 5 to 15 s cool-down; past ten hurting hits a
// hit may, by chance, grab him and pull him 0.8 into the ground for ten seconds. A drink held near
// it makes it reach up, snatch the drink and take it under (objective 57).
#include <string>
#include <string_view>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/boss/BossScript.h"
#include "game/play/StageObjectScript.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class HauntedHouseZombieHandScript : public StageObjectScript {
    BRAKKEL_COMPONENT(HauntedHouseZombieHandScript, StageObjectScript)
public:
    /// The name its work is counted under in the run report (every hand alike).
    static constexpr std::string_view kPropName = "ZombieHand";
    static constexpr int kDrinkWeapon = 38;
    static constexpr int kDrinkObjective = 57;
    /// Where a swipe or a snatch starts, in world y (the 4:3 room is lower).
    static constexpr float kLowY = -1.5f;
    static constexpr float kLowY43 = -1.83f;
    /// Where the earth over a pulled boss is made, in world y (lower on the 4:3 layout).
    static constexpr float kBurialY = -1.0f;
    static constexpr float kSwipeTime = 5.3f;
    static constexpr float kSwipeTurn = -75.0f;
    /// A snatched drink must be nearer the hand than this.
    static constexpr float kDrinkReach = 0.7f;
    /// A pull may follow a hit when a draw of 1..99 is below this.
    static constexpr int kPullDraw = 7;
    static constexpr float kHoldTime = 10.0f;

    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::GameObject> handSprite;
    engine::Ref<engine::GameObject> weaponObject;
    /// Its y and z are where a pulled boss is taken.
    engine::Ref<engine::GameObject> groundPoint;
    engine::Ref<engine::GameObject> burialPrefab;
    engine::Ref<engine::GameObject> releasePrefab;
    engine::Ref<engine::GameObject> drinkHoldPoint;
    std::string restImage;
    std::string attackImage;
    float coolDownBase = 5.0f;
    float reachHeight = 0.5f;
    bool isCoolingDown = false;
    bool attackOnStay = true;
    bool isActive = true;
    int hitCount = 0;
    int hitThreshold = 10;
    bool canPull = true;
    float pullDepth = 0.8f;
    float sinkTime = 3.0f;
    int sinkSteps = 20;
    bool isBusy = false;

    static void Reflect(engine::TypeBuilder<HauntedHouseZombieHandScript>& type);

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    void DoZombieAttack(const engine::Collider& other);
    void DoZombieAttack(const engine::Vector3& point);
    void DoZombieDrink(const engine::Collider& other);
    /// Called by the hurting part after each hit it sends.
    void RegisterHitHandler();

    engine::Coroutine RunHitCoolDownTimer();
    engine::Coroutine ZombieHandAttack();
    engine::Coroutine ZombieDrink();
    engine::Coroutine PullBossToGround();
    engine::Coroutine MoveBossDown(float time, int steps, engine::Vector3 from, engine::Vector3 to);

    /// The boss being pulled under now (null when none is).
    BossScript* PulledBoss() const { return pulledBoss_.Get(); }
    /// The pulled boss has sunk all the way and is held there.
    bool IsBossUnder() const { return bossUnder_ && pulledBoss_.Get() != nullptr; }

private:
    /// The drink (a weapon object of WeaponID 38) OTHER belongs to, or null.
    static engine::GameObject* DrinkOf(const engine::Collider& other);
    void RestartCoolDown();
    void SetHandX(float x);
    static float BurialY();
    void Rest();
    engine::Vector3 PutHandLow();
    void EndPull();
    /// The drink a snatch reaches for.
    engine::Ref<engine::GameObject> drink_;
    engine::Ref<BossScript> pulledBoss_;
    bool bossUnder_ = false;
};

}  // namespace game
