#pragma once
// The wind-up chattering teeth: hop toward the boss once a hop interval, keep turning to face
// his head, bite a boss part they touch (then rest a cool-down) and now and then scare him. At
// their end they jump aside and fall through the floor. Also the base of the shark's jaws.
#include <array>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class BossScript;

class TeethToyWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(TeethToyWeaponScript, WeaponScript)
public:
    /// The stage without gravity: the toy hops straight at the boss there.
    static constexpr int kNoGravityStage = 8;
    static constexpr float kScareChance = 0.8f;  // a hop scares him when a draw is above this
    static constexpr float kScareDistance = 1.5f;
    static constexpr float kDefaultBiteCooldown = 1.0f;
    static constexpr float kLeaveDelay = 1.5f;

    engine::Ref<BossScript> targetBoss;
    std::array<float, 2> biteCooldown{0.0f, 0.0f};
    bool isBiteCooling = false;
    float hopInterval = 1.0f;
    double lastHopTime = 0.0;
    int hopSideForce = 500;
    int hopUpForce = 500;
    int hopCount = -1;
    bool turnsTowardBoss = true;
    double turnInterval = 0.02;
    double lastTurnTime = 0.0;
    bool facingRight = false;
    /// The push of the jump aside at the end, mirrored to either side.
    engine::Vector3 leaveForce{900.0f, 660.0f, 0.0f};

    static void Reflect(engine::TypeBuilder<TeethToyWeaponScript>& type);

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void DestroyWeapon() override;

    engine::Coroutine SelfDestruct();
    engine::Coroutine RunHitCoolDownTimer();

protected:
    /// Mirrors the toy to face the side where POINT lies.
    void FaceSideOf(const engine::Vector3& point);
    BossScript* Target();

private:
    void Hop();
    void Turn();
};

}  // namespace game
