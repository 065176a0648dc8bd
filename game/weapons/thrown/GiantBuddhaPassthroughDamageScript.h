#pragma once
// The giant statue's crush trigger: every boss part coming into it is hurt, and the first one
// flattens him, once per statue and never after the trigger has met a wall or the floor.
#include "engine/core/TypeRegistry.h"
#include "game/play/PassThroughWeaponScript.h"

namespace game {

class GiantBuddhaPassthroughDamageScript : public PassThroughWeaponScript {
    BRAKKEL_COMPONENT(GiantBuddhaPassthroughDamageScript, PassThroughWeaponScript)
public:
    static constexpr float kFlattenSeconds = 4.0f;
    /// Shared by every crush trigger; each new one clears it.
    inline static bool flattenDone = false;
    /// Flattenings this run (the run report and tests read it).
    inline static int flattenCount = 0;

    void Start() override;
    void SetWeaponLevel(int level) { SetWeaponLevelInInt(level); }
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
