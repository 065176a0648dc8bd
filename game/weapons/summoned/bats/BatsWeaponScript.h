#pragma once
// One bat of a wave: a homing star dressed as a bat, flapping its wings down and up four times a
// second while it homes in on the boss; every trigger contact squeaks.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/handheld/ShurikenWeaponScript.h"

namespace game {

class BatsWeaponScript : public ShurikenWeaponScript {
    BRAKKEL_COMPONENT(BatsWeaponScript, ShurikenWeaponScript)
public:
    static constexpr float kFirstFlapDelay = 0.1f;
    static constexpr float kWingDown = 120.0f;

    engine::Ref<engine::GameObject> leftWing, rightWing;
    float wingFlapTime = 0.125f;

    static void Reflect(engine::TypeBuilder<BatsWeaponScript>& type);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Coroutine DelayWingsDown(float delay);
    engine::Coroutine DelayWingsUp(float delay);
};

}  // namespace game
