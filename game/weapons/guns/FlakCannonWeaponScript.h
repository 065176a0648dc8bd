#pragma once
// The spread cannon's pellet: it bounces off the stage's side walls, floor and roof (keeping the
// speed it had before the contact) a few times before it acts like an ordinary bullet.
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "game/weapons/guns/GunWeaponScript.h"

namespace game {

class FlakCannonWeaponScript : public GunWeaponScript {
    BRAKKEL_COMPONENT(FlakCannonWeaponScript, GunWeaponScript)
public:
    engine::Ref<engine::Rigidbody> pelletBody;
    int maxBounces = 2;
    int bounceCount = 0;
    bool randomBounceFlip = false;
    engine::Vector3 lastVelocity;

    static void Reflect(engine::TypeBuilder<FlakCannonWeaponScript>& type) {
        type.Field("maxBounces", &FlakCannonWeaponScript::maxBounces)
            .Field("randomBounceFlip", &FlakCannonWeaponScript::randomBounceFlip);
    }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
};

}  // namespace game
