#pragma once
// The manager of one weapon: turns the routed touches of the play area into weapon objects
// (tap, swipe or hold, with cool-downs and a cap on live objects), places and launches them,
// severs on a knock-out by its own weapon, and destroys itself a moment after it has been
// deselected once none of its objects is left.
#include <array>
#include <vector>
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/BossID.h"
#include "game/state/TouchType.h"
#include "game/state/WeaponID.h"
#include "game/state/WeaponLevel.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BodyPart;
class DraggableObject;
class WeaponScript;

class WeaponManager : public engine::Behaviour {
    BRAKKEL_COMPONENT(WeaponManager, engine::Behaviour)
public:
    engine::Transform* managerTransform = nullptr;
    engine::Ref<engine::GameObject> weaponPrefab;
    /// Live objects allowed by level; negative: no cap.
    std::array<int, 2> maxWeaponCount{-1, -1};
    std::array<float, 2> tapCooldown{0.0f, 0.0f};
    std::array<float, 2> holdCooldown{0.0f, 0.0f};
    WeaponID weaponID = static_cast<WeaponID>(-1);
    WeaponLevel weaponLevel = WeaponLevel::Owned;
    bool registerWeapons = true;
    bool disablePlaySceneDragging = false;
    bool refuseWhenFull = false;
    /// Live objects created by this manager.
    int weaponCount = 0;
    float holdDelay = 0.5f;
    bool holdLaunchEnabled = false;
    bool fixedLaunchForce = false;
    float launchForce = 300.0f;
    float cooldownTimer = 0.0f;
    float holdTimer = 0.0f;
    float swipeTimer = 0.0f;
    bool holdLaunched = false;
    float managerDestroyDelay = 1.0f;
    /// On a knock-out by this weapon: 0 nothing, 1 sever the part hit last, 2 sever head and limbs.
    int deathSeverMode = 0;
    float deathSeverChance = 0.1f;

    static void Reflect(engine::TypeBuilder<WeaponManager>& type);

    // --- virtual operations, in slot order ----------------------------------------------------
    void OnDestroy() override;
    virtual void bossDeathHandler(bool dramatic, BossID boss, WeaponID weapon, engine::Ref<BodyPart> part);
    virtual void DestroyWeaponHandler(WeaponScript* object);
    virtual void ReselectWeaponManager();
    virtual void CheckAndDestroyWeaponManager();
    virtual engine::Coroutine DestroyManagerSoon();
    virtual void DeselectWeaponManager();
    virtual void LaunchWeapon(WeaponScript* object, const engine::Vector3& drag, float force, bool fixedForce);
    virtual WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                                       const engine::Vector3& current, float force, TouchType type);
    virtual void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                                     const engine::Vector3& current, TouchType type);
    virtual void InitWeaponManager(WeaponID id);
    void Update() override;
    void Start() override;
    void Awake() override;

    // --- non-virtual --------------------------------------------------------------------------
    int GetWeaponLevel() const { return weaponLevel == WeaponLevel::Upgraded ? 1 : 0; }
    int GetWeaponCount() const { return weaponCount; }
    engine::Coroutine WaitAndEnableDragger(engine::Ref<DraggableObject> draggable);
    void UpdatedWeaponLevelHandler(WeaponLevel level);

    /// Launch force of a touch: d2 is the squared drag, elapsed the seconds since it began
    /// (at least one frame, so a touch that begins and ends in one frame has a finite speed).
    float LaunchForceFor(float d2, float elapsed) const;
    /// FROM leaves TO in its place (a grenade's spawned weapon): TO is counted instead of FROM,
    /// so the live count falls when TO goes. Nothing happens when FROM is not counted.
    void HandOver(WeaponScript* from, WeaponScript* to);

protected:
    /// Counts a made object and listens for its end (its destroy report lowers the count once).
    void Adopt(WeaponScript* weapon);
    /// The common tail of a creation: counts the object, places it and launches it.
    WeaponScript* AdoptAndLaunch(engine::GameObject* made, engine::GameObject* touched, const engine::Vector3& start,
                                 const engine::Vector3& current, float force);
    void Launch(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                TouchType type);

    /// Forgets the oldest counted object at once (its own destroy report then counts nothing).
    void WriteOffOldest();
    /// Stops listening to OBJECT and lowers the count when it was counted; nothing more.
    void ForgetWeapon(WeaponScript* object);

    /// The capped creation of managers that make their objects themselves: refused (null) when
    /// full and refuseWhenFull; at or over the cap the weapon's oldest object is evicted, and only
    /// its destroy report lowers the count. The object is made through the registry (or plainly)
    /// but not counted yet: Adopt it.
    engine::GameObject* InstantiateWithinCap();
    /// The same for another prefab of the weapon (a thrown one beside the held one).
    engine::GameObject* InstantiateWithinCap(engine::GameObject* prefab);

private:
    bool subscribed_ = false;
    bool levelSubscribed_ = false;
    std::vector<engine::Ref<WeaponScript>> live_;
};

}  // namespace game
