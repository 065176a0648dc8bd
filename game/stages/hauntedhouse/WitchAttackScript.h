#pragma once
// The witch flying over the haunted house: every two seconds she flies her path and then either
// throws something at the boss's head with a cackle (69 draws in 99) or drops something where she
// is. A bullet knocks her down: she tumbles down and to the left, spinning, and waits out of sight
// until her next flight.
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/play/StageObjectScript.h"
#include "game/stages/StageKit.h"

namespace engine {
class Collider;
}

namespace game {

class WeaponScript;

class WitchAttackScript : public StageObjectScript {
    BRAKKEL_COMPONENT(WitchAttackScript, StageObjectScript)
public:
    static constexpr float kFlightTime = 2.3f;
    static constexpr float kThrowDelay = 1.3f;
    static constexpr int kLastThrowDraw = 69;
    static constexpr float kSpawnDepth = -0.5f;
    static constexpr float kPush = 500.0f;
    static constexpr float kDropLife = 60.0f;
    static constexpr float kFallTime = 2.0f;
    static constexpr float kSpinTime = 1.0f;
    static constexpr float kParkDelay = 2.0f;
    static inline const engine::Vector3 kFallStep{-1.5f, -1.0f, 0.0f};

    enum class Attack { Throw, Drop };

    stages::Clip cackleSound;
    std::vector<engine::Ref<engine::GameObject>> throwPrefabs, dropPrefabs;
    engine::Ref<engine::GameObject> effectPrefab;
    engine::Ref<engine::GameObject> container;
    double attackInterval = 2.0;
    double lastAttackTime = 0.0;
    bool isHit = false;
    /// Where she waits after a fall.
    engine::Vector3 parkPosition{3.0f, 3.0f, 1.357913f};

    static void Reflect(engine::TypeBuilder<WitchAttackScript>& type);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Coroutine AttackBoss();
    engine::Coroutine ResetWitch();

    /// The attack a draw R of Random.Range(1, 100) makes.
    static Attack AttackFor(int r) { return r < kLastThrowDraw + 1 ? Attack::Throw : Attack::Drop; }
    /// The falling path of N nodes from AT: each node 1.5 to the left of and 1 below the one before.
    static std::vector<engine::Vector3> FallNodes(const engine::Vector3& at, std::size_t n);
    /// Knocks her down as a bullet would.
    void ShootDown();
    void Throw();
    void Drop();

private:
    /// The prefab picked from LIST with its weapon script (and body, when NEEDS_BODY), or null
    /// when the list is empty or the prefab lacks them; a bad list is logged once.
    engine::GameObject* Pick(const std::vector<engine::Ref<engine::GameObject>>& list, bool needsBody, bool& logged) const;
    /// Makes PREFAB below the container with its effect, started at AT on level 1.
    WeaponScript* Make(engine::GameObject* prefab, const engine::Vector3& at, const engine::Quaternion& rotation);
    bool loggedThrows_ = false;
    bool loggedDrops_ = false;
};

}  // namespace game
