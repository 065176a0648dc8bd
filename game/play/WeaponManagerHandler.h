#pragma once
// Keeps the one current weapon manager (made from its prefab on the first selection, reused
// later), routes the touches of the play area to the weapon object under the finger and to the
// manager, and registers every spawned weapon object in one of three fixed rings so that the
// number of live weapon objects stays bounded: when a ring wraps, its oldest object goes.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/TouchType.h"
#include "game/state/WeaponID.h"

namespace engine {
class GameObject;
}

namespace game {

class WeaponManager;

/// A fixed ring of object handles; the slot at the cursor holds the oldest registration.
template <int N>
struct WeaponRing {
    std::array<engine::Ref<engine::GameObject>, N> slots{};
    int index = 0;
};

class WeaponManagerHandler : public engine::Behaviour {
    BRAKKEL_COMPONENT(WeaponManagerHandler, engine::Behaviour)
public:
    static constexpr int miscObjectsLimit = 50;
    static constexpr int permanentWeaponsLimit = 15;
    static constexpr int temporaryWeaponsLimit = 100;
    /// Manager prefabs are "<prefix><WeaponID name><suffix>".
    static constexpr std::string_view kManagerPrefix = "prefabs/weapons/managers/";
    static constexpr std::string_view kManagerSuffix = "Manager";

    template <int N>
    using Ring = WeaponRing<N>;
    inline static Ring<miscObjectsLimit> miscObjects;
    inline static Ring<permanentWeaponsLimit> permanentWeapons;
    inline static Ring<temporaryWeaponsLimit> temporaryWeapons;

    std::map<WeaponID, engine::Ref<WeaponManager>> weaponManagers;
    engine::Ref<WeaponManager> currentWeaponManager;
    WeaponID currentWeaponID = WeaponID::NoWeapon;
    WeaponID previousWeaponID = WeaponID::NoWeapon;
    float maxTouchDuration = 300.0f;
    float touchDuration = 0.0f;

    static void Reflect(engine::TypeBuilder<WeaponManagerHandler>& type);

    void Update() override;
    WeaponID GetCurrentWeaponID() const { return currentWeaponID; }
    void SelectWeapon(WeaponID id);
    void DeselectWeapon(WeaponID id);
    void SwapPreviousWeapon();
    void WeaponAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                      TouchType type);
    bool IsPlaySceneDraggingDisabled() const;
    void ResetWeapons();
    void RemovePermanentWeapon(WeaponID id);

    static engine::GameObject* GetWeaponManagerPrefab(WeaponID id);
    static engine::GameObject* InstantiateWeapon(engine::GameObject* prefab);
    static engine::GameObject* InstantiateWeapon(engine::GameObject* prefab, const engine::Vector3& position);
    static engine::GameObject* InstantiateWeapon(engine::GameObject* prefab, bool permanent);
    static void RegisterMiscGO(engine::GameObject* object);
    static void RegisterPermanentWeaponGO(engine::GameObject* object);
    static void RegisterTemporaryWeaponGO(engine::GameObject* object);
    /// Evicts the oldest live registered object of one weapon from the ring its lifetime names,
    /// passing over those kept at the cap (none at all when every one is kept).
    static void RemoveWeaponGO(WeaponID id, float lifetime);
    /// Empties every ring (between scenes and tests; nothing is destroyed).
    static void ClearRings();
    /// The manager prefab lookup; tests and the scene builder may supply prefabs made in code.
    inline static std::map<WeaponID, engine::Ref<engine::GameObject>> prefabOverrides;

private:
    static engine::GameObject* Register(engine::GameObject* made);
    /// Narrator line of a weapon's selection, or -1.
    static int NarratorLineFor(WeaponID id);
};

}  // namespace game
