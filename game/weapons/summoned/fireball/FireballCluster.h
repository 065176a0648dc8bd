#pragma once
// A spinning cluster of fireballs: while its touch is held it grows a ball every interval, up to
// its level's number, on a circle round it; after the touch it spins on for half the charge's
// rate, then hurls the balls at the boss's head one per interval, newest first, and goes once
// none is left.
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class FireballCluster : public WeaponScript {
    BRAKKEL_COMPONENT(FireballCluster, WeaponScript)
public:
    static constexpr float kOrbitRadius = 0.3f;
    static constexpr float kSpinSpeed = 720.0f;

    engine::Ref<engine::GameObject> fireballPrefab;
    std::array<int, 2> maxBalls{3, 6};
    std::vector<engine::Ref<engine::GameObject>> balls;
    float ballInterval = 1.0f;
    bool isCharging = false;
    int ballCount = 0;
    float spawnTimer = 0.0f;
    float charge = 0.0f;
    float fireTimer = 0.0f;

    static void Reflect(engine::TypeBuilder<FireballCluster>& type);

    void setCharge(bool charging) { isCharging = charging; }
    void Start() override;
    void Update() override;

private:
    int MaxBalls() const;
    void GrowBall();
    void ShootBall();
};

}  // namespace game
