#pragma once
// The bear trap: a boss part that touches it is snapped into its jaws and held by a joint he can
// tear (for holdTime), then the trap springs open, drops through the floor and goes. It also
// catches the fast-food stage's mouse by its name, pinning itself where it is.
#include <string_view>
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/FixedJoint.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/WeaponScript.h"

namespace game {

class BearTrapWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(BearTrapWeaponScript, WeaponScript)
public:
    /// Boss parts the traps have caught since the start (for the run report).
    inline static int holdCount = 0;
    static constexpr float kHoldBreakForce = 3500.0f;
    static constexpr float kCatchHoldSeconds = 3.0f;
    static constexpr int kObjectiveMouse = 21;
    /// The running mouse of the fast-food stage bears this name.
    static constexpr std::string_view kCatchName = "FastFoodMouse";
    static constexpr std::string_view kSnappedSprite = "BearTrapSnapped";
    static constexpr std::string_view kReleasedSprite = "BearTrap";

    engine::Ref<engine::FixedJoint> holdJoint;
    /// A second piece whose collider lets go together with the trap's own.
    engine::Ref<engine::GameObject> jawObject;
    engine::ResourceRef<engine::AudioClip> snapSound;
    bool disabled = false;
    float holdTime = 3.0f;

    static void Reflect(engine::TypeBuilder<BearTrapWeaponScript>& type);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void EndHold();
    engine::Coroutine BreakHold(float seconds);

    /// The snap and release effect: any entry of the boss-hit list (an empty one makes none).
    engine::GameObject* DrawSnapEffect() const;

private:
    void Snap();
    void CatchPart(engine::GameObject& part, const engine::Collision& contact);
    void CatchByName(engine::GameObject& other);
};

}  // namespace game
