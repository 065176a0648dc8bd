#pragma once
// A balloon that carries a load (the balloon bomb's bomb, or a string tied to the stage or the
// boss): it floats and keeps itself upright, pops with a blast at a tap, and leaving the stage's
// height band removes the load quietly.
#include <string_view>
#include "engine/core/TypeRegistry.h"
#include "game/play/GrenadeWeaponScript.h"

namespace game {

class BalloonScript : public GrenadeWeaponScript {
    BRAKKEL_COMPONENT(BalloonScript, GrenadeWeaponScript)
public:
    /// Its picture is one of five colours: this name followed by 1 to 5.
    static constexpr std::string_view kSpritePrefix = "Balloon";
    static constexpr int kColours = 5;
    /// The band reaches this far above the stage's roof wall.
    static constexpr float kAboveRoof = 2.0f;
    /// Chance that a pop makes the boss look whacked, wherever he is.
    static constexpr float kWhackedChance = 0.1f;

    float uprightStability = 0.3f;
    float uprightSpeed = 1.0f;
    float popHeight = 1.0f;

    static void Reflect(engine::TypeBuilder<BalloonScript>& type);

    void OnDestroy() override;
    void WeaponAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                      TouchType type) override;
    void Update() override;
    void Start() override;
    void DoExplosionWithDamage(float radius, float force, float upwardsModifier, const engine::Vector3& point) override;

    /// The torque that turns a body spinning at ANGULAR (rad/s) with UP as its up axis back upright.
    engine::Vector3 UprightTorque(const engine::Vector3& angular, const engine::Vector3& up) const;

private:
    /// The weapon object that carries this balloon as its child, if any.
    WeaponScript* Carrier() const;
    /// The load goes: the carrying weapon, or the balloon itself when it is the weapon object.
    void RemoveLoad();
};

}  // namespace game
