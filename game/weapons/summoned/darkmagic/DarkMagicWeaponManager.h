#pragma once
// Dark magic: every tap is a dark blast at the touch. The manager keeps the boss darkened while
// the player keeps hitting his head and brings his colour back a few seconds after the last hit
// (or at once when the weapon is put away).
#include "engine/base/Color.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class DarkMagicWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(DarkMagicWeaponManager, WeaponManager)
public:
    /// Seconds between two looks at the last hit.
    static constexpr float kCheckInterval = 1.0f;

    float colorReturnDelay = 3.0f;
    float colorReturnTime = 0.5f;
    bool isColorChanged = false;
    float lastHitTime = 0.0f;
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};

    static void Reflect(engine::TypeBuilder<DarkMagicWeaponManager>& type);

    bool colorHasChanged() const { return isColorChanged; }
    void updateHitTimeStamp();
    void changeColorBack();

    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                               float force, TouchType type) override;
    void DeselectWeaponManager() override;
    engine::Coroutine ChangeColorBack();
};

}  // namespace game
