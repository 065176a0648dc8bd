#pragma once
// The claw glove: every touch makes a glove whose strike flashes beside it, and a quarter
// second later it rakes the first boss part it meets, once.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class WolverineClawsWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(WolverineClawsWeaponScript, WeaponScript)
public:
    /// After the strike the glove is spent for longer than any glove lives.
    static constexpr float kSpentTimer = -100.0f;

    engine::Ref<engine::GameObject> strikeEffectPrefab;
    engine::Ref<engine::GameObject> strikeAnchor;
    Clips strikeSound;
    float readyDelay = 0.25f;
    float readyTimer = 0.0f;
    bool isReady = false;

    static void Reflect(engine::TypeBuilder<WolverineClawsWeaponScript>& type);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override { OnTriggerEnter(other); }

private:
    void SpawnStrike();
};

}  // namespace game
