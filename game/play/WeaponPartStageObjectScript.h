#pragma once
// A weapon part lying on a stage as a prop (inside a case, under a tile): while clickable, a tap
// turns it into the play scene's weapon-part pickup, collected at once, and the prop goes.
#include "engine/core/TypeRegistry.h"
#include "game/play/StageObjectScript.h"
#include "game/state/WeaponPartID.h"

namespace game {

class WeaponPartStageObjectScript : public StageObjectScript {
    BRAKKEL_COMPONENT(WeaponPartStageObjectScript, StageObjectScript)
public:
    /// The part handed over; NoPart: drawn when it is collected.
    WeaponPartID weaponPartID = WeaponPartID::NoPart;
    bool isTaken = false;

    static void Reflect(engine::TypeBuilder<WeaponPartStageObjectScript>& type);
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
};

}  // namespace game
