#pragma once
// An ice spike grown by the freeze ray on a stage wall: it fades in and grows, stands for ten
// seconds, and whenever a boss part is inside it hurts the boss's body and pushes him out along
// the spike. All spikes together hurt at most once per hit interval.
#include <string_view>
#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BossScript;

class IceGunSpikeScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(IceGunSpikeScript, engine::Behaviour)
public:
    static constexpr std::string_view kLeftWallName = "LeftWall";
    static constexpr std::string_view kRightWallName = "RightWall";
    static constexpr std::string_view kRoofName = "Roof";
    static constexpr float kStandTime = 10.0f;
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kPush = 400.0f;

    /// Shared by every spike: when one last hurt the boss, and the boss they hurt.
    inline static float lastHitTime = 0.0f;
    inline static engine::Ref<BossScript> cachedBoss;

    engine::Ref<engine::GameObject> hitEffect;
    engine::Ref<engine::SpriteRenderer> sprite;
    float damage = 1.0f;
    float hitInterval = 0.5f;
    float coins = 1.0f;
    engine::Color startColour{1.0f, 1.0f, 1.0f, 0.0f};

    static void Reflect(engine::TypeBuilder<IceGunSpikeScript>& type);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    engine::Coroutine startAnimation();
    engine::Coroutine startCountdown();

private:
    /// One hit when the interval allows; true when it reached the boss.
    bool TryHit(engine::Collider& other);
};

}  // namespace game
