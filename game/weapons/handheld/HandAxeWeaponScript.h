#pragma once
// The hand axe: a crowbar-shaped swing without the push train; a clean chop deals damage with a
// blood burst, bloodies the screen in the rated edition and the blade as hits add up. A chop
// with the handle does nothing but start the cool-down.
#include <string>
#include "game/weapons/handheld/CrowbarMeleeWeaponScript.h"

namespace game {

class HandAxeWeaponScript : public CrowbarMeleeWeaponScript {
    BRAKKEL_COMPONENT(HandAxeWeaponScript, CrowbarMeleeWeaponScript)
public:
    engine::Ref<engine::GameObject> bloodPrefab;
    std::string bloodSpriteName = "HandAxeBlood";
    int bloodStage = 0;
    int hitCount = 0;

    static void Reflect(engine::TypeBuilder<HandAxeWeaponScript>& type);

    void OnCollisionEnter(const engine::Collision& contact) override;
    virtual void AddBlood();
};

}  // namespace game
