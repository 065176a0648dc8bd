#pragma once
// The drill: it follows the finger with its tip turned toward the boss's head and hits what it
// touches at most every tick. A head hit may bore in: the bit holds the head by a joint, is
// pushed in over the drilling, grinds it every tick and after the last one lets go with a blast.
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/handheld/SlashWeaponScript.h"

namespace engine {
class FixedJoint;
}

namespace game {

class DrillWeaponScript : public SlashWeaponScript {
    BRAKKEL_COMPONENT(DrillWeaponScript, SlashWeaponScript)
public:
    /// How far beyond the finger (toward the head) the tip sits.
    static constexpr float kTipLead = 0.21f;

    engine::Ref<engine::GameObject> drillBit;
    engine::Ref<engine::GameObject> bitTarget;
    engine::Ref<engine::GameObject> finalBlastPrefab;
    engine::Ref<engine::FixedJoint> bitJoint;
    /// Set in the prefab when the bit's resting place is to be recorded at the start.
    engine::Ref<engine::GameObject> bitHolder;
    engine::Vector3 bitRestPosition{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> bossHead;
    float stickChance = 0.25f;
    float jointBreakForce = 250.0f;
    float tickInterval = 0.5f;
    int ticksPerDrill = 4;
    float finalBlastForce = 50.0f;
    float finalBlastTorque = 1300.0f;
    float finalBlastRadius = 1.5f;
    float finalBlastUpwards = 5.0f;
    int tickCount = 0;
    float startSoundDelay = 1.0f;
    float upgradedScale = 1.5f;
    float minTurnDistance = 0.04f;
    bool facingRight = false;
    /// The next held frame turns the drill afresh (set on creation and on every touch that
    /// brings the drill back).
    inline static bool needsFacing = true;

    static void Reflect(engine::TypeBuilder<DrillWeaponScript>& type);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    /// A held frame: turn toward the head and glide so the tip leads the finger.
    void MoveAndLook(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current);

    engine::Coroutine PlayStartSound();
    engine::Coroutine ResetCollisionTimer();

private:
    void FindBoss();
    void Bore(engine::GameObject& head);
    void LetGo();
};

}  // namespace game
