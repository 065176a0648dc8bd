#pragma once
// An item the fish-market boss has grabbed: it spins in his hand while he winds up, then flies at
// the screen, growing. A tap in flight smashes it (objectives 16 and, for a second tap within
// 3 s, 18); an item that reaches the screen cracks and shakes it, the boss laughs and coins fall
// out of the counter.
#include "engine/audio/AudioClip.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/state/BossID.h"
#include "game/state/WeaponID.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/StageObjectScript.h"

namespace engine {
class Transform;
}

namespace game {

class BodyPart;
class BossScript;
class FishMarketStageScript;

class FishMarketThrowingScript : public StageObjectScript {
    BRAKKEL_COMPONENT(FishMarketThrowingScript, StageObjectScript)
public:
    enum State { Held = 0, Flying = 1, Tapped = 2, Reached = 3, Done = 4 };

    static constexpr float kSpin = 360.0f;
    static constexpr float kTargetSpread = 0.8f;
    static constexpr float kBusyRetry = 1.0f;
    static constexpr float kStuckTime = 2.0f;
    static constexpr float kSlideTime = 2.0f;
    static constexpr float kShakeAmount = 0.3f;
    static constexpr float kShakeDecrease = 0.03f;
    static constexpr float kFullLoss = 5.0f;
    static constexpr int kLossMin = 5, kLossMaxExclusive = 11;
    /// The crack lies just inside the camera's near plane, in front of the whole stage.
    static constexpr float kCrackInset = 0.05f;

    engine::Ref<engine::GameObject> hitEffectPrefab;
    engine::Ref<engine::GameObject> crackPrefab;
    engine::ResourceRef<engine::AudioClip> hitSound;
    engine::Ref<BossScript> boss;
    engine::Ref<FishMarketStageScript> stage;
    engine::Ref<engine::Transform> cameraTransform;
    float windUpTime = 2.0f;
    float flightTime = 1.0f;
    int throwState = Held;
    float flightElapsed = 0.0f;
    float growth = 0.0f;
    bool bossKnockedOut = false;
    float nearClip = 0.0f;
    float aspect = 1.0f;
    float velocityX = 0.0f, velocityY = 0.0f;

    static void Reflect(engine::TypeBuilder<FishMarketThrowingScript>& type);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;

    engine::Coroutine attack();
    engine::Coroutine PlayerHit();

    /// Coins a hit on the screen takes from a balance of BALANCE, given the draw DRAWN (5 to 10):
    /// never more than the balance, all of a balance under 5, nothing from none.
    static float CoinLoss(float balance, int drawn);

private:
    bool BossBusy() const;
    void bossDeathHandler(bool, BossID, WeaponID, engine::Ref<BodyPart>);
    void bossWokeUpHandler(BossID);
};

}  // namespace game
