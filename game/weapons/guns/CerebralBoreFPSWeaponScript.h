#pragma once
// The flying cerebral bore: a first-person projectile that turns into a hopping bore where it lands.
#include "engine/core/Ref.h"
#include "game/weapons/guns/FPSWeaponScript.h"

namespace game {

class CerebralBoreFPSWeaponScript : public FPSWeaponScript {
    BRAKKEL_COMPONENT(CerebralBoreFPSWeaponScript, FPSWeaponScript)
public:
    engine::Ref<engine::GameObject> sidewaysBorePrefab;
    float boreLaunchFactor = 60.0f;

    static void Reflect(engine::TypeBuilder<CerebralBoreFPSWeaponScript>& type) {
        type.Field("sidewaysBorePrefab", &CerebralBoreFPSWeaponScript::sidewaysBorePrefab)
            .Field("boreLaunchFactor", &CerebralBoreFPSWeaponScript::boreLaunchFactor);
    }

    void AttackObject(engine::GameObject* target) override;
};

}  // namespace game
