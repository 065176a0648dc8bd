#pragma once
// The key hidden in a locker: dragged onto the nerd's locker it unlocks it and is used up; a drop
// anywhere else leaves it where it is.
#include "game/play/StageObjectScript.h"

namespace game {

class HallwayLockerScript;

class HallwayKeyScript : public StageObjectScript {
    BRAKKEL_COMPONENT(HallwayKeyScript, StageObjectScript)
public:
    engine::Ref<HallwayLockerScript> dragToObject;

    static void Reflect(engine::TypeBuilder<HallwayKeyScript>& type);

    void ApplyStageObjectAction(engine::GameObject* target) override;
};

}  // namespace game
