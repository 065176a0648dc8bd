#pragma once
// One pendulum: a great blade hung from a pivot above the view that sweeps once across the stage
// in two seconds. The first boss part it meets is struck (the boss flung the blade's way, up and
// spun) or, by a chance per level, gripped and sawn at four times before the fling.
#include <array>

#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace engine {
class FixedJoint;
}

namespace game {

class PendulumWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(PendulumWeaponScript, WeaponScript)
public:
    /// The fling: a velocity change sideways and up, and a spin the blade's way.
    static constexpr float kFlingSide = 10.0f, kFlingUp = 10.0f, kFlingSpin = 1000.0f;
    /// A gripping blow's push the blade's way, and its share of the level's damage and coins.
    static constexpr float kSawPush = 10.0f, kSawShare = 1.0f / 3.0f;

    float halfSwingTime = 1.0f;
    float pivotHeight = 3.0f;
    float shinkuPause = 0.2f;
    int shinkuHits = 4;
    std::array<float, 2> swingAngles{75.0f, 80.0f};
    std::array<float, 2> shinkuChances{0.1f, 0.25f};
    Clips strikeSounds;
    bool hasHit = false;
    float swingPhase = -1.0f;
    bool swingRight = true;
    float swingAngle = 75.0f;
    engine::Vector3 pivotPoint{};
    bool isShinku = false;
    /// The grip of a Shinku while it lasts.
    engine::Ref<engine::FixedJoint> grip;

    static void Reflect(engine::TypeBuilder<PendulumWeaponScript>& type);

    void SetSwingRight(bool right) { swingRight = right; }
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Coroutine Shinku(engine::Ref<engine::Collider> part);

    /// The blade's angle about the pivot now, degrees (positive: to the right of it).
    float Angle() const;

private:
    void SetAngle(float degrees);
    void Fling();
    void ShowHitEffect();
};

}  // namespace game
