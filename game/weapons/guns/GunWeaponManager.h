#pragma once
// The manager of every gun drawn beside the finger: the gun object (the manager's own) is placed
// next to the touch facing the boss, turns with the finger and fires projectiles along the line
// from the finger through the gun. It counts the clip, reloads after a per-level time, and runs
// the small mechanics of a real gun: recoil kick, pump stroke, a tilting hammer, spent shells,
// the muzzle flash and a magazine that drops out during a reload.
#include <array>
#include <vector>
#include "engine/audio/AudioClip.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/WeaponManager.h"
#include "game/state/WoundID.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BodyPart;
class BossScript;

class GunWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(GunWeaponManager, WeaponManager)
public:
    using ClipRef = engine::ResourceRef<engine::AudioClip>;
    /// Depth planes of the gun in front of and behind the boss.
    static constexpr float kFrontPlane = -0.54f;
    static constexpr float kBackPlane = -0.48f;
    /// How far from the touch, toward the boss's head, the gun is put down.
    static constexpr float kPlaceDistance = 0.3f;

    std::array<int, 2> clipSize{0, 0};
    std::array<float, 2> reloadTime{0.0f, 0.0f};
    ClipRef reloadSound;
    ClipRef reloadDoneSound;
    engine::Ref<engine::GameObject> magazine;
    std::array<engine::Ref<engine::GameObject>, 2> muzzleFlashPrefabs{};
    engine::Ref<engine::GameObject> shellPrefab;
    engine::Ref<engine::Transform> muzzle;
    engine::Ref<engine::Transform> shellEjectPoint;
    std::array<float, 2> spreadAngle{0.0f, 0.0f};
    engine::Ref<engine::GameObject> hammer;
    std::array<float, 2> pumpTime{0.0f, 0.0f};
    /// Empty: the gun has no pump stroke; likewise an empty kick array means no kick.
    std::vector<float> pumpDelay{0.0f, 0.0f};
    std::vector<float> kickDistance{0.0f, 0.0f};
    std::vector<float> kickTime{0.0f, 0.0f};
    engine::Ref<engine::GameObject> pumpObject;
    engine::Ref<engine::Transform> pumpTransform;
    engine::Ref<engine::GameObject> heldShell;
    engine::Ref<BossScript> boss;
    bool inFrontOfBoss = true;
    int bulletsLeft = -1;
    float magazineDropForce = 100.0f;
    float magazineLifetime = 10.0f;
    float shellEjectForce = 200.0f;
    bool fireOnRelease = false;
    bool shellsInFront = false;
    bool justReloaded = false;
    float hammerAngle = 0.0f;
    bool hammerDown = false;
    float pumpDistance = 0.002f;
    bool isTouching = false;
    float facing = 1.0f;
    float kickStartTime = -1.0f;
    engine::Vector3 kickOffset;
    engine::Vector3 kickRestPosition;
    float pumpStartTime = -1.0f;
    engine::Vector3 pumpOffset;
    engine::Vector3 pumpRestPosition;
    float pumpWait = 0.0f;
    bool followCamera = false;
    engine::Vector3 lastCameraPosition;

    static void Reflect(engine::TypeBuilder<GunWeaponManager>& type);

    void Awake() override;
    void Update() override;
    void InitWeaponManager(WeaponID id) override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& from, const engine::Vector3& to,
                               float force, TouchType type) override;
    void LaunchWeapon(WeaponScript* projectile, const engine::Vector3& direction, float force,
                      bool fixedForce) override;

    // --- added virtual operations, in slot order ----------------------------------------------
    virtual void WaitAndPump();
    virtual void DoPump(float delay);
    virtual void ExecuteKick();
    virtual void DoKick(const engine::Vector3& direction);
    virtual void ReloadGun();
    virtual void RotateLauncher(const engine::Vector3& direction);

    // --- non-virtual --------------------------------------------------------------------------
    static engine::Vector3 Animate(const engine::Vector3& from, const engine::Vector3& to, float elapsed,
                                   float duration);
    engine::GameObject* PopBulletShell(const engine::Vector3& at);
    engine::GameObject* PopStationaryBulletShell(const engine::Vector3& at);
    engine::Coroutine WaitAndPlayReloadSound(float delay);
    engine::Coroutine executeReloadAnimation(float time);
    /// The reload's drop of a gun part: a loose copy falls out at 0.2 of TIME, pushed along the
    /// gun's axis by PUSH x magazineDropForce (negative: the other way), and the part is back at 0.7.
    engine::Coroutine DropPart(engine::Ref<engine::GameObject> part, float time, float push);

    /// A rotation about z only: the look rotation of DIRECTION with UP, its x and y parts dropped.
    static engine::Quaternion TurnAboutZ(const engine::Vector3& direction, const engine::Vector3& up);
    /// The entry of a per-level array, 0 when the array is shorter.
    static float AtLevel(const std::vector<float>& values, int level);
    /// The gun's axis in the plane, mirrored with its facing.
    engine::Vector3 GunAxis() const;
    engine::Vector3 MuzzlePosition() const;
    /// V turned by a random angle within half the level's spread.
    engine::Vector3 Spread(engine::Vector3 v) const;

protected:
    /// Steps 1 to 3 of a touch: cooldowns read, flags cleared, the boss fetched, the gun placed,
    /// turned or fired by touch type. Returns whether this event fires.
    bool HandleTouchPhase(const engine::Vector3& start, const engine::Vector3& current, TouchType type);
    /// Began: the gun goes down next to the finger facing the boss's head.
    void PlaceGun(const engine::Vector3& start);
    /// The hammer goes down for a shot when it is up.
    void LowerHammer();
    /// The hammer goes back up when it is down.
    void RaiseHammer();
    /// What a shot does after its projectiles: pump, kick and shell.
    void AfterShot(const engine::Vector3& current);
    /// The end of an ended touch: the gun is parked.
    void ParkGun();
    /// The shot itself: one CreateWeapon call; subclasses make several. Returns false when a
    /// projectile could not be made (the touch step then ends).
    virtual bool FireProjectiles(engine::GameObject* touched, const engine::Vector3& current, TouchType type);
    /// Projectile creation with its start moved from the muzzle by OFFSET (along the muzzle's axis).
    WeaponScript* CreateProjectile(engine::GameObject* touched, const engine::Vector3& from, const engine::Vector3& to,
                                   float force, const engine::Vector3& offset);
    /// Spawns the level's muzzle flash turned along V.
    engine::GameObject* SpawnMuzzleFlash(engine::GameObject* prefab, const engine::Vector3& v);
    /// A beam's strike on a boss part: the hit is counted for the run and sent to the part's boss.
    void BeamHitBoss(BodyPart& part, float damage, float coins, WoundID wound, bool react = true) const;
    /// A beam's blast: every body within RADIUS of POINT is pushed away from it.
    static void PushAround(const engine::Vector3& point, float force, float radius, float upwardsModifier);
    /// Whether a per-level array was given at all (an empty one switches its effect off).
    static bool HasData(const std::vector<float>& values) { return !values.empty(); }
};

}  // namespace game
