#pragma once
// The manager of a slash weapon: keeps one slash object for as long as the weapon is selected.
// A touch that begins brings it to the finger (the very first one makes it, parked off screen, and
// the held frames glide it in), held frames slash, and the end of the touch parks it again.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class SlashWeaponScript;

class SlashWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(SlashWeaponManager, WeaponManager)
public:
    engine::Ref<SlashWeaponScript> slashWeapon;

    static void Reflect(engine::TypeBuilder<SlashWeaponManager>& type);

    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                               const engine::Vector3& current, float force, TouchType type) override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                             const engine::Vector3& current, TouchType type) override;

protected:
    /// A touch began: make the object, or bring the one there is to the finger with its spawn sound.
    void BeginSlash(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                    TouchType type);
    /// A touch moved or was held: the object slashes toward the finger.
    void ContinueSlash(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current);
    /// The touch ended: the object waits off screen.
    void ParkSlash();
};

}  // namespace game
