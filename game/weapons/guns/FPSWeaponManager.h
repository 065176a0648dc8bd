#pragma once
// The manager of a first-person launcher: a launcher model at the bottom of the screen that tilts
// or slides toward the finger, and projectiles that leave its muzzle and land on whatever was under
// the finger when the shot was made.
#include <array>
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"
#include "game/toolkit/OrloConst.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class FPSWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(FPSWeaponManager, WeaponManager)
public:
    std::array<engine::Ref<engine::GameObject>, 2> launchEffectPrefabs{};
    engine::Ref<engine::Transform> launchPoint;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> launcherCamera;
    float moveTime = 0.1f;
    float rotateTime = 0.1f;
    engine::Vector3 restPosition = OrloConst::offScreenPosition;
    engine::Vector3 restPosition4by3 = OrloConst::offScreenPosition;
    /// 1 rotate only; 2 slide against the finger and tilt; 3 slide with the finger and tilt.
    int aimMode = 0;

    static void Reflect(engine::TypeBuilder<FPSWeaponManager>& type);

    void Start() override;
    void ReselectWeaponManager() override;
    engine::Coroutine DestroyManagerSoon() override;
    void LaunchWeapon(WeaponScript* projectile, const engine::Vector3& point, float force, bool fixedForce) override;
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                               float force, TouchType type) override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;

    engine::Vector3 GetInitialPosition() const;
    /// The launcher's aim at the finger by aimMode.
    void Aim(const engine::Vector3& current);
    /// Where the launcher slides in aim modes 2 and 3 for a finger at offset D from the camera.
    engine::Vector3 SlideTarget(const engine::Vector3& d) const;

protected:
    /// The permission rules of a creation; evicts the oldest object at the cap. False: refused.
    bool MayCreate(engine::GameObject* touched, TouchType type);
    /// Counts a made object and listens for its end.
    WeaponScript* AdoptMade(engine::GameObject* made);
    engine::Vector3 LaunchPointPosition() const;
};

}  // namespace game
