#pragma once
// One ice shard of the blizzard: it hits with the framework's first-contact handling and sticks
// in the first wall or boss part it strikes (riding on the part from then on), once.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class IceSpellShardWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(IceSpellShardWeaponScript, WeaponScript)
public:
    int sticksLeft = 1;

    static void Reflect(engine::TypeBuilder<IceSpellShardWeaponScript>& type);

    void OnCollisionEnter(const engine::Collision& contact) override;
};

}  // namespace game
