#pragma once
// The inflatable tube man: its two floppy jointed arms are kicked up and down at random several
// times a second and pushed up all the while; for two seconds out of every seven they reach for
// the boss's head instead.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace engine {
class Rigidbody;
}

namespace game {

class BossScript;

class TubeManWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(TubeManWeaponScript, WeaponScript)
public:
    engine::Ref<engine::GameObject> leftArm;
    engine::Ref<engine::GameObject> rightArm;
    engine::Ref<engine::Rigidbody> leftArmBody;
    engine::Ref<engine::Rigidbody> rightArmBody;
    engine::Ref<BossScript> boss;
    float flingInterval = 0.2f;
    engine::Vector3 flingDirection{0.0f, 1.0f, 0.0f};
    float armForce = 30.0f;
    bool isAttackingBoss = false;
    float calmTime = 5.0f;
    float attackTime = 2.0f;

    static void Reflect(engine::TypeBuilder<TubeManWeaponScript>& type);

    void Start() override;
    void Update() override;
    engine::Coroutine FlingArmsRandom();
    engine::Coroutine WaitAndAttackTowardsBoss();
};

}  // namespace game
