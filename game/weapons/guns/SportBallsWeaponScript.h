#pragma once
// A sports ball: it lands at the touch spinning, is kicked up a quarter of a second later and then
// bounces under physics, hurting the boss once on its first boss contact unless it has touched the
// floor first. It drops through the floor 25 s after its throw, as the bag's balls do.
#include "engine/core/TypeRegistry.h"
#include "game/weapons/guns/BagOfBallsWeaponScript.h"

namespace game {

class SportBallsWeaponScript : public BagOfBallsWeaponScript {
    BRAKKEL_COMPONENT(SportBallsWeaponScript, BagOfBallsWeaponScript)
public:
    static constexpr float kArmDelay = 0.25f;
    static constexpr float kDropOffDelay = 25.0f;

    float spawnScale = 1.0f;

    static void Reflect(engine::TypeBuilder<SportBallsWeaponScript>& type) {
        type.Field("spawnScale", &SportBallsWeaponScript::spawnScale);
    }

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void OnCollisionStay(const engine::Collision& contact) override;

private:
    void Strike(const engine::Collision& contact);
};

}  // namespace game
