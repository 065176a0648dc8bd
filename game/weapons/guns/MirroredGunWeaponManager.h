#pragma once
// The mirrored pair: two guns at the camera that fire together, the first at the finger and the
// second, its mirror image, half a fire interval later along its own axis. It carries its own
// clip, reload with a twin magazine drop, recoil, flashes and shells, and follows the camera.
#include <array>
#include "engine/audio/AudioClip.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/WeaponManager.h"

namespace engine {
class Transform;
}

namespace game {

class MirroredGunWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(MirroredGunWeaponManager, WeaponManager)
public:
    using ClipRef = engine::ResourceRef<engine::AudioClip>;
    static constexpr float kRecoilTime = 0.1f;
    static constexpr float kRecoilDistance = 0.2f;

    engine::Ref<engine::GameObject> firstGun, secondGun;
    engine::Ref<engine::GameObject> firstMagazine, secondMagazine;
    engine::Ref<engine::Transform> firstMuzzle, secondMuzzle;
    std::array<int, 2> clipSize{0, 0};
    std::array<float, 2> reloadTime{0.0f, 0.0f};
    ClipRef reloadSound;
    std::array<engine::Ref<engine::GameObject>, 2> muzzleFlashPrefabs{};
    std::array<float, 2> spread{0.0f, 0.0f};
    engine::Ref<engine::GameObject> shellPrefab;
    engine::Ref<engine::Transform> firstEjector, secondEjector;
    int ammo = -1;
    float magazineEjectForce = 100.0f;
    float magazineLifetime = 10.0f;
    bool reloadedThisTouch = false;
    float shellEjectForce = 200.0f;
    bool frontPlane = false;
    engine::Vector3 lastCameraPosition;

    static void Reflect(engine::TypeBuilder<MirroredGunWeaponManager>& type);

    void InitWeaponManager(WeaponID id) override;
    void Update() override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    void LaunchWeapon(WeaponScript* object, const engine::Vector3& direction, float force, bool fixedForce) override;

    // --- added virtual operations, in slot order ----------------------------------------------
    virtual void rotateGuns(const engine::Vector3& point);
    virtual void ReloadGun();

    engine::Coroutine CreateVolley(engine::GameObject* touched, engine::Vector3 start, engine::Vector3 finger,
                                   float force, TouchType type);
    void RecoilGuns();
    engine::Coroutine RecoilGunsHelper(float time);
    engine::GameObject* PopBulletShell(engine::Transform& ejector);
    engine::Coroutine WaitAndPlayReloadSound(float time);

private:
    /// One gun's bullet along DIRECTION (turned by the spread) from MUZZLE, with its flash and shell.
    void FireOne(engine::GameObject* touched, engine::Transform* muzzle, engine::Vector3 direction, float force,
                 engine::Transform* ejector);
    /// The loose copy of a magazine while the real one is away, parented to GUN.
    engine::GameObject* CopyMagazine(engine::GameObject& magazine, engine::GameObject& gun, engine::Vector3& rest);
    void ReleaseMagazine(engine::GameObject* copy, const engine::GameObject& gun);
    float HalfInterval() const;
};

}  // namespace game
