#pragma once
// The foam finger's manager: the slash manager's touches, and every touch that begins gives the
// finger a new colour and look.
#include "engine/core/TypeRegistry.h"
#include "game/weapons/handheld/SlashWeaponManager.h"

namespace game {

class FoamFingerWeaponManager : public SlashWeaponManager {
    BRAKKEL_COMPONENT(FoamFingerWeaponManager, SlashWeaponManager)
public:
    static void Reflect(engine::TypeBuilder<FoamFingerWeaponManager>&) {}

    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                             const engine::Vector3& current, TouchType type) override;
};

}  // namespace game
