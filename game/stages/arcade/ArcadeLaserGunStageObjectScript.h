#pragma once
// The laser cabinet's gun: a tap turns it toward the boss (at most 45 degrees either way),
// shines its laser for three seconds with a beam bullet every 0.3 s, and turns it back.
#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/Coroutine.h"
#include "game/play/StageObjectScript.h"

namespace game {

class ArcadeLaserGunStageObjectScript : public StageObjectScript {
    BRAKKEL_COMPONENT(ArcadeLaserGunStageObjectScript, StageObjectScript)
public:
    static constexpr float kMaxAim = 45.0f;
    static constexpr float kTurnTime = 1.0f;
    static constexpr float kShineTime = 3.0f;
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kBulletInterval = 0.3f;
    static constexpr float kBulletSpeedFactor = 5.0f;

    engine::Ref<engine::GameObject> laserPrefab, muzzleFlashPrefab, beamBulletPrefab, lastBullet;
    engine::Ref<engine::Transform> muzzle;
    float fireCooldown = 0.0f;
    engine::Quaternion aimRotation = engine::Quaternion::identity;
    engine::Vector3 aimDirection;
    bool isFiring = false;
    bool isShooting = false;
    /// Bullets fired and shots taken (for the run report).
    int bulletsFired = 0, shotsTaken = 0;

    static void Reflect(engine::TypeBuilder<ArcadeLaserGunStageObjectScript>& type);

    void Start() override;
    void Update() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;

    // --- virtual operations, in slot order ----------------------------------------------------
    virtual bool checkFiring() const { return isFiring; }

    engine::Coroutine shoot();

    /// The aim toward a target seen at ANGLE degrees from the gun: the turn in degrees and
    /// whether the bullets fly at the target (else along the clamped diagonal).
    struct Aim {
        float turn;
        bool atTarget;
    };
    static Aim AimFor(float angle);
};

}  // namespace game
