#pragma once
// The projectile of a first-person launcher: it leaves the muzzle, shrinks as it flies into the
// scene over its flight time, and lands on the object that was under the finger at the shot.
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class FPSWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(FPSWeaponScript, WeaponScript)
public:
    /// The first step of the flight lasts one frame at 60 frames per second.
    static constexpr float kFirstStep = 0.016666f;

    engine::Ref<engine::GameObject> targetObject;
    engine::Ref<engine::GameObject> splatPrefab;
    engine::Ref<engine::GameObject> remainsObject;
    bool mirrorTowardsTarget = false;
    float flightTime = 0.2f;
    float startScale = 1.0f;
    float endScale = 0.2f;
    bool leaveSplat = true;
    bool destroyAfterAttack = true;
    engine::Vector3 attackPosition;
    engine::Vector3 launchPosition;

    static void Reflect(engine::TypeBuilder<FPSWeaponScript>& type);

    using WeaponScript::InitWeaponScript;
    void InitWeaponScript(engine::GameObject* touched, const engine::Vector3& point, WeaponLevel level) override;
    void Start() override;

    // --- added virtual operations, in slot order ----------------------------------------------
    virtual void AttackObject(engine::GameObject* target);
    virtual void AttackOnObject(engine::GameObject* target);
    virtual engine::Coroutine LaunchAndAttack();

    bool IsMirrored() const;
};

}  // namespace game
