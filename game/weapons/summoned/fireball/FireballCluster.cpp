/*
 * Grows fireballs on a spinning ring while charging, then lets them go and removes itself. Update
 * runs everything from three clocks: spawnTimer spaces the growing, fireTimer the shooting, and
 * charge decides which of the two may happen. ballCount is both the number of balls held and the
 * next free slot in balls, so the balls array works as a stack.
 */
#include "game/weapons/summoned/fireball/FireballCluster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/summoned/SummonedTally.h"
#include "game/weapons/summoned/fireball/FireballWeaponScript.h"

namespace game {

void FireballCluster::Reflect(engine::TypeBuilder<FireballCluster>& type) {
    type.Field("fireballPrefab", &FireballCluster::fireballPrefab)
        .Field("maxBalls", &FireballCluster::maxBalls)
        .Field("ballInterval", &FireballCluster::ballInterval);
}

int FireballCluster::MaxBalls() const { return std::max(0, maxBalls[static_cast<std::size_t>(weaponLevelInInt())]); }

void FireballCluster::Start() {
    WeaponScript::Start();
    spawnTimer = ballInterval;
    balls.assign(static_cast<std::size_t>(MaxBalls()), nullptr);
}

// Charge builds at 2 per second and drains at 1, so a 3 second hold keeps the cluster spinning for
// 6 more. Charging must be switched on before the first update: a new cluster has neither charge
// nor balls and would remove itself at once.
void FireballCluster::Update() {
    const float dt = engine::Time::deltaTime();
    if (spawnTimer > 0.0f) spawnTimer -= dt;
    if (fireTimer > 0.0f) fireTimer -= dt;
    charge += isCharging ? 2.0f * dt : -dt;
    if (charge <= 0.0f && ballCount == 0) {
        if (!isDestroyed) DestroyWeapon();
        return;
    }
    if (ballCount < MaxBalls() && isCharging && spawnTimer <= 0.0f && fireballPrefab) GrowBall();
    if (charge <= 0.0f && ballCount > 0 && fireTimer <= 0.0f) ShootBall();
    transform().Rotate(engine::Vector3{0.0f, 0.0f, kSpinSpeed} * dt);
}

void FireballCluster::GrowBall() {
    engine::GameObject* ball =
        engine::Object::Instantiate(fireballPrefab.Get(), OrloConst::offScreenPosition, engine::Quaternion::identity);
    if (ball == nullptr) return;
    // Start sized the list from the limit at that time; this keeps the index below valid if the
    // limit has grown since.
    if (balls.size() < static_cast<std::size_t>(MaxBalls())) balls.resize(static_cast<std::size_t>(MaxBalls()));
    balls[static_cast<std::size_t>(ballCount)] = ball;
    const engine::Vector3 centre = transform().position();
    if (auto* script = ball->GetComponent<WeaponScript>()) script->InitWeaponScript(centre, weaponLevelInInt());
    ball->transform().SetParent(&transform());
    ball->transform().SetLocalPosition({0.0f, kOrbitRadius, 0.0f});
    // Spreads the balls evenly over the full number allowed: with 3 they sit at 0, 120 and 240
    // degrees. As children they turn with the cluster, which keeps the spacing.
    ball->transform().RotateAround(centre, {0.0f, 0.0f, 1.0f},
                                   static_cast<float>(ballCount) / static_cast<float>(MaxBalls()) * 360.0f);
    ballCount += 1;
    spawnTimer = ballInterval;
}

void FireballCluster::ShootBall() {
    // A ball gone while orbiting is skipped at once: the next one may go this same frame's turn.
    if (engine::GameObject* ball = balls[static_cast<std::size_t>(ballCount - 1)].Get();
        ball != nullptr && !ball->IsMarkedForDestroy()) {
        // Detaching must come before fire(), which aims from the local position; without a parent
        // that is the world position.
        ball->transform().SetParent(nullptr);
        if (auto* script = ball->GetComponent<FireballWeaponScript>()) script->fire();
        fireTimer = ballInterval;
        SummonedTally::Count(&SummonedTally::fireballsHurled, "fireballsHurled");
    }
    ballCount -= 1;
}

}  // namespace game
