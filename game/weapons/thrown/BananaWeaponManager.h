#pragma once
// The banana's manager. It owns the two flags every banana object shares: one slip at a time
// (released every two seconds) and one banana hanging from the boss at a time. After the player
// switches weapons it stays for three minutes, so peels left lying keep working.
#include "engine/core/Coroutine.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class BananaWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(BananaWeaponManager, WeaponManager)
public:
    static constexpr float kSlipUnlockInterval = 2.0f;
    static constexpr float kStayAfterDeselect = 180.0f;

    /// Set by a slip; while set no peel makes the boss slip.
    inline static bool slipLocked = false;
    /// Set while a banana dangles from the boss.
    inline static bool bananaHanging = false;

    static void Reflect(engine::TypeBuilder<BananaWeaponManager>& type);

    void Start() override;
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                               float force, TouchType type) override;
    void DeselectWeaponManager() override;
    void ReselectWeaponManager() override;

    engine::Coroutine CanSlip(float interval);
    /// Destroys the manager after DELAY seconds (stopped by a reselection or a new banana).
    engine::Coroutine DestroyWeapon(float delay);
};

}  // namespace game
