#pragma once
// A spot in the hallway where a locker is made at start: the locker prefab (or the default one
// from the resources), placed from this spot, told whether it may hide the key or the bell and
// whether it holds the nerd.
#include "game/play/StageObjectScript.h"

namespace game {

class HallwayGenerateLockerScript : public StageObjectScript {
    BRAKKEL_COMPONENT(HallwayGenerateLockerScript, StageObjectScript)
public:
    engine::Ref<engine::GameObject> lockerParent;
    engine::Ref<engine::GameObject> lockerPrefab;
    bool generateLocker = true;
    bool isNerdLocker = false;
    bool canHoldKey = false;
    bool canHoldBell = false;
    /// The locker made here.
    engine::Ref<engine::GameObject> locker;

    static void Reflect(engine::TypeBuilder<HallwayGenerateLockerScript>& type);

    void Start() override;
};

}  // namespace game
