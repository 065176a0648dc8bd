#pragma once
// The nuclear bomb: it falls through everything, detonates below a fixed height and sets off a
// chain of blasts around the boss, the first with the flash over the whole screen and, upgraded,
// a charred boss.
#include "engine/base/Vector3.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/guns/RPGWeaponScript.h"

namespace game {

class WhiteLightScript;

class NuclearWeaponScript : public RPGWeaponScript {
    BRAKKEL_COMPONENT(NuclearWeaponScript, RPGWeaponScript)
public:
    static constexpr float kFallStep = 0.04f;
    static constexpr float kBlastHalfWidth = 4.0f;

    float detonationHeight = -0.75f;
    float lifetimeAfterStart = 6.0f;
    float age = 0.0f;
    bool detonated = false;
    engine::Vector3 detonationPoint;
    bool firstBlastPending = true;
    float blastCountdown = 0.0f;
    float blastInterval = 0.5f;
    bool blastOnLeft = false;
    engine::Vector3 nextBlastPoint;
    bool bossCharred = false;
    engine::Vector3 effectPoint;
    int blasts = 0;

    static void Reflect(engine::TypeBuilder<NuclearWeaponScript>& type);

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision&) override {}
    void DoExplosionWithDamage(float radius, float force, float upwardsModifier, const engine::Vector3& point) override;
    void DoDamage(float radius, float force, float upwardsModifier, const engine::Vector3& point);
    engine::Coroutine createFlash(float seconds);

    /// The fade back of the flash, run on the flash itself: it happens even when the bomb is gone.
    static engine::Coroutine FadeFlashBack(engine::Ref<WhiteLightScript> flash, float delay);
};

}  // namespace game
