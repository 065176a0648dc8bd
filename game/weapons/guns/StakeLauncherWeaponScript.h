#pragma once
// A launched stake: it flies to the touch and stays stuck in what it hit. A stake in a boss part
// usually pins the part for a while as a finger would hold it, and a head or body hit now and then
// goes into a hand or a foot instead.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/weapons/guns/FPSWeaponScript.h"

namespace game {

class DraggableObject;

class StakeLauncherWeaponScript : public FPSWeaponScript {
    BRAKKEL_COMPONENT(StakeLauncherWeaponScript, FPSWeaponScript)
public:
    static constexpr float kStuckDepth = -0.63f;
    static constexpr float kPinDelay = 0.1f;
    static constexpr float kPinLift = 12.0f;

    engine::ResourceRef<engine::AudioClip> stickSound;
    float pinChance = 0.8f;
    float redirectChance = 0.2f;
    float pinTime = 10.0f;

    static void Reflect(engine::TypeBuilder<StakeLauncherWeaponScript>& type);

    void AttackObject(engine::GameObject* target) override;
    void OnDestroy() override;
    engine::Coroutine StickToWall(engine::Ref<engine::GameObject> part);

    /// The hand or foot a pinning head or body hit goes into instead (coin: the left one), or the
    /// part itself when it is neither or that limb is gone.
    static engine::GameObject* RedirectTarget(engine::GameObject& part, bool coin);

private:
    /// The part this stake holds (its drag ends with the stake, however the stake goes).
    engine::Ref<DraggableObject> pinned_;
    bool holding_ = false;
    void EndPin();
};

}  // namespace game
