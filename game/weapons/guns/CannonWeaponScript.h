#pragma once
// The tank: it drives onto the stage from one side, turns its barrel toward the finger, fires
// cannonballs with a burning fuse and a recoil, and when its load is spent drives off, turns
// about, reloads and comes back from the other side at the next touch.
#include <array>
#include <string>
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "game/play/WeaponScript.h"

namespace game {

class CannonWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(CannonWeaponScript, WeaponScript)
public:
    /// The fuse burns down by this much over half a shot interval, in steps of kFuseStep.
    static constexpr float kFuseDrop = 0.14f;
    static constexpr float kFuseStep = 0.01f;
    static constexpr float kSettleStep = 0.1f;
    static constexpr float kTreadSpeed = 90.0f;

    std::array<float, 2> reloadTimes{1.0f, 1.0f};
    std::array<int, 2> ammoPerLoad{5, 10};
    engine::Ref<engine::GameObject> barrelTip;
    engine::Ref<engine::GameObject> barrel;
    engine::Ref<engine::GameObject> turret;
    engine::Ref<engine::GameObject> fuse;
    engine::Ref<engine::GameObject> tankBody;
    engine::Ref<engine::GameObject> cannonballPrefab;
    std::array<float, 2> shotIntervals{1.0f, 1.0f};
    engine::Ref<engine::GameObject> muzzleFlashPrefab;
    engine::Vector3 driveDirection{-1.0f, 0.0f, 0.0f};
    engine::Vector3 inPositionOffset;
    engine::Vector3 offsetWide, offsetNormal, offsetOther, offset4by3;
    float driveTime = 1.5f;
    int ammo = 0;
    bool isDriving = false;
    engine::Vector3 fuseRestLocalPosition;
    bool isFlipped = false;
    float minBarrelAngle = 15.0f;
    float maxBarrelAngle = 160.0f;
    float shotTimer = 0.0f;
    engine::Vector3 recoilDirection{1.0f, 0.0f, 0.0f};
    float hitCooldown = 0.2f;
    float hitTimer = 0.0f;
    float shotForce = 200.0f;
    float cameraHeight4by3 = 0.0f;
    engine::Vector3 aimVector;
    engine::Vector3 lastCameraPosition;
    bool isFiring = false;
    bool isInPosition = false;
    /// The names of the parts, found under the tank at its start.
    std::string turretName = "Turret", barrelName = "Barrel", barrelTipName = "BarrelTip", fuseName = "Fuse",
                bodyName = "TankBody", muzzleName = "Muzzle", turretMountName = "TurretMount";

    static void Reflect(engine::TypeBuilder<CannonWeaponScript>& type);

    using WeaponScript::InitWeaponScript;
    void InitWeaponScript(const engine::Vector3& point, int level) override;
    void Start() override;
    void Update() override;
    void WeaponAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                      TouchType type) override;
    void OnCollisionEnter(const engine::Collision& contact) override;

    // --- added virtual operations --------------------------------------------------------------
    virtual void switchDirection();

    void doShot();
    void moveIntoPosition();
    void moveOutOfPosition();
    void reload();
    void Recoil();
    void playDriveSound();
    void startTreadsClockwise();
    void startTreadsCounterClockwise();
    void stopTreads();

    engine::Coroutine driveIntoPosition();
    engine::Coroutine driveOutOfPosition();
    engine::Coroutine burnFuseAndShoot();
    engine::Coroutine moveFuseDown(float time, float distance);
    engine::Coroutine RecoilHelper();
    engine::Coroutine reloadTank();

    /// The barrel angle for a finger at AIM (turret minus touch point): clamped above the turret.
    float BarrelAngleFor(const engine::Vector3& aim) const;

protected:
    /// The mirror every tank shares when it turns about: body picture and collider, its off- and
    /// on-screen points, its place off screen and the turret back on its mount.
    void MirrorTank();

private:
    engine::CoroutineHandle drive_;
    engine::Vector3 CameraFloor() const;
    engine::Coroutine DriveTo(engine::Vector3 offset);
    void SetTreads(bool on, float speed);
    void SetBarrelAngle(float degrees);
    engine::GameObject* FindPart(engine::GameObject* under, const std::string& name) const;
    int level() const { return weaponLevelInInt(); }
};

}  // namespace game
