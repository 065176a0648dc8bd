#pragma once
// The tank: it drives onto the stage from one side at the first touch, turns its turret toward
// the finger (never into the sector below it) and fires a shell at most once per fire interval,
// with a recoil of barrel and hull. Its magazine spent, it drives off, swaps sides, reloads and
// comes back from the other side at the next touch. The boss bumping into it is hurt, at most
// once per hit cool-down.
#include <array>
#include <string>

#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class TankWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(TankWeaponScript, WeaponScript)
public:
    static constexpr float kRadToDeg = 57.29578f;
    static constexpr float kTreadSpeed = 90.0f;
    static constexpr float kDriveSoundVolume = 0.5f;

    std::array<float, 2> reloadTime{1.0f, 1.0f};
    std::array<int, 2> clipSize{5, 10};
    std::array<float, 2> fireInterval{1.0f, 1.0f};
    engine::Ref<engine::GameObject> shellPrefab;
    engine::Vector3 startPosition{-1.0f, 0.0f, 0.0f};
    engine::Vector3 stagePosition{0.0f, 0.0f, 0.0f};
    /// When above 0 and a stage is up, both positions sit this high over its floor (every layout
    /// puts the floor elsewhere).
    float rideHeight = 0.0f;
    float driveTime = 1.5f;
    float arcLowAngle = 15.0f;
    float arcHighAngle = 160.0f;
    engine::Vector3 recoilOffset{1.0f, 0.0f, 0.0f};
    float hitCooldown = 0.2f;
    float shellForce = 200.0f;
    int ammo = 0;
    float fireTimer = 0.0f;
    float hitTimer = 0.0f;
    bool isMoving = false;
    bool isMirrored = false;
    /// A drive off the stage runs (one drive at a time: a second deselection changes nothing).
    bool isDrivingOut = false;
    engine::Ref<engine::GameObject> turretPivot, turret, barrel, body;
    std::string turretPivotName = "TurretPivot", turretName = "Turret", barrelName = "Barrel", bodyName = "Body",
                mountName = "Mount", muzzleName = "Muzzle";

    static void Reflect(engine::TypeBuilder<TankWeaponScript>& type);

    bool isInPosition() const { return inPosition_; }
    void setInPosition(bool value) { inPosition_ = value; }

    using WeaponScript::InitWeaponScript;
    void InitWeaponScript(const engine::Vector3& point, int level) override;
    void WeaponAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                      TouchType type) override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void Update() override;

    void doShot(engine::Vector3 direction);
    void Recoil();
    void moveIntoPosition();
    void moveOutOfPosition();
    void reload();
    void switchDirection();
    void playDriveSound();
    void stopTreads();
    void startTreadsClockwise();
    void startTreadsCounterClockwise();

    engine::Coroutine RecoilHelper();
    engine::Coroutine driveIntoPosition();
    engine::Coroutine driveOutOfPosition();
    engine::Coroutine reloadTank();

    /// The turret angle (degrees) for D = pivot minus finger, moved out of the sector below the
    /// turret to its edge on the side the tank faces.
    float TurretAngleFor(const engine::Vector3& d) const;

private:
    void SetTreads(bool on, float speed);
    void TurnTurretTo(float degrees);
    void SitOnFloor();
    int level() const { return weaponLevelInInt(); }

    bool inPosition_ = false;
    engine::Vector3 barrelRest_;
};

}  // namespace game
