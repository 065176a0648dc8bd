#pragma once
// The fish market's root script: the room placed for the 4:3 screen, and the boss's attack cycle:
// every so often he hops toward the goods on the stall until a hand is within reach of a ready
// item, grabs it (at times one in each hand) and throws it at the screen. It also keeps the two
// short windows the market's props share: a thrown item tapped lately, and a flaming launch lately.
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/state/BossID.h"
#include "game/state/WeaponID.h"
#include "game/play/StageScript.h"

namespace engine {
class Transform;
}

namespace game {

class BodyPart;
class BossScript;
class FishMarketItemScript;

class FishMarketStageScript : public StageScript {
    BRAKKEL_COMPONENT(FishMarketStageScript, StageScript)
public:
    enum class Hand { Left = 0, Right = 1 };

    static constexpr float kHopPause = 2.0f;
    static constexpr float kReachSqr = 0.15f;
    static constexpr float kFarSqr = 100.0f;
    static constexpr float kSecondHandDelay = 0.5f;
    static constexpr float kGrabTime = 0.3f;
    static constexpr float kShortestDelay = 1.0f;
    static constexpr float kWindow = 3.0f;
    static constexpr float kHeldDepth = -0.54f;
    static inline const engine::Vector3 kHopForce{50.0f, 250.0f, 0.0f};

    std::vector<engine::Ref<engine::GameObject>> items;
    engine::Ref<BossScript> boss;
    engine::Ref<engine::Transform> bossBody, bossLeftHand, bossRightHand;
    std::vector<engine::Ref<engine::Transform>> itemTransforms;
    engine::Ref<engine::GameObject> layoutPiece1, layoutPiece2, layoutPiece3, layoutPiece4;
    float attackDelayMin = 20.0f;
    float attackDelayMax = 40.0f;
    float twoHandChance = 0.2f;
    bool isAttacking = false;
    /// Mirrors the standing boss's knock-out; the cycle itself asks the boss, so a boss switched
    /// away while knocked out does not leave it set.
    bool bossKnockedOut = false;
    engine::Vector3 rootPosition43{0.0f, -0.1446f, 0.0f};
    engine::Vector3 piece1Position43{0.0f, -0.533318f, 0.0f};
    engine::Vector3 piece2Position43{0.0f, 0.854583f, 0.0f};
    engine::Vector3 piece3Position43{0.0f, 0.117498f, 0.0f};
    engine::Vector3 piece3Scale43{1.0f, 4.5f, 1.0f};
    engine::Vector3 piece4Position43{-1.444271f, 0.245005f, 1.8f};

    static void Reflect(engine::TypeBuilder<FishMarketStageScript>& type);

    void Start() override;
    void OnDestroy() override;

    bool hitBackToBack() const { return hitBackToBack_; }
    bool addFlames() const { return addFlames_; }
    /// A thrown item was tapped: the 3 s back-to-back window opens.
    void SetHitTrue();
    /// The octopus left on fire: the 3 s burning window opens.
    void SetAddFlames();

    engine::Coroutine startBossAttack();
    engine::Coroutine startHopping();
    engine::Coroutine throwItem(int index, Hand hand, float delay);
    engine::Coroutine HitBackToBack();
    engine::Coroutine RemoveFlames();

    /// The ready item nearest each hand in the plane (squared distances; -1 for none).
    struct Reach {
        int left = -1, right = -1;
        float leftSqr = kFarSqr, rightSqr = kFarSqr;
        bool found = false;
    };
    Reach NearestReadyItems() const;
    /// The standing boss is knocked out (or waking); false without a boss.
    bool BossIsDown() const;

private:
    void RefreshBoss();
    void RefreshParts();
    FishMarketItemScript* ItemAt(int index) const;
    void bossDeathHandler(bool, BossID, WeaponID, engine::Ref<BodyPart>);
    void bossWokeUpHandler(BossID);

    bool hitBackToBack_ = false;
    bool addFlames_ = false;
};

}  // namespace game
