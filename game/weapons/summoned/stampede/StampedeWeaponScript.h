#pragma once
// The stampede: it runs along the floor across the whole view, from just outside one edge to
// beyond the other, bobbing, shaking the screen as it sets off; every boss part it runs through
// is hurt and a boss lying low is flattened.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class BossScript;

class StampedeWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(StampedeWeaponScript, WeaponScript)
public:
    static constexpr float kStartOffset = 3.0f;
    static constexpr float kEndOffset = 2.9f;
    static constexpr float kRunY = -0.55f;
    static constexpr float kRunDepth = -1.5f;

    engine::Ref<BossScript> boss;
    bool isMovingRight = true;
    /// Whether this herd has run into him yet (counted once a herd).
    bool hasHitBoss = false;
    float runSpeed = 2.0f;
    engine::Vector3 runVelocity{};

    static void Reflect(engine::TypeBuilder<StampedeWeaponScript>& type);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
