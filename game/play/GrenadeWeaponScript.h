#pragma once
// The base of explosives: cannot be grabbed for a moment after it appears, may go off by itself
// after a fuse, and its blast hurts the boss through the head, may sever the other parts it
// reaches (rated edition), pushes every body in the radius and sets off detonatable objects.
// Contacts only make sounds.
#include <array>
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class DraggableObject;

class GrenadeWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(GrenadeWeaponScript, WeaponScript)
public:
    /// Effect spawned at the blast, by level (a plain instantiate: blasts are few).
    std::array<engine::Ref<engine::GameObject>, 2> blastEffectPrefabs{};
    /// Chance to sever each non-head part in the blast, by level.
    std::array<float, 2> severChance{0.0f, 0.0f};
    /// Seconds from Start to the explosion; 0 or less: no fuse.
    float fuseTime = -1.0f;
    /// Seconds after Start before the object can be dragged.
    float dragEnableDelay = 0.8f;
    /// Explosion effects of explosives sit here (in front of the boss, behind the hit effects).
    static constexpr float kBlastDepth = -0.54f;

    static void Reflect(engine::TypeBuilder<GrenadeWeaponScript>& type);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    /// The blast at the object's own position (the point is not used).
    void DoExplosion(const engine::Vector3& point) override;

    // --- virtual operations, after WeaponScript's -------------------------------------------
    virtual void DoExplosionWithDamage(float radius, float force, float upwardsModifier, const engine::Vector3& point);
    virtual engine::Coroutine WaitAndExplode(float seconds);

    engine::Coroutine WaitAndEnableDragging(float seconds, engine::Ref<DraggableObject> draggable);

    using WeaponScript::DoExplosion;
};

}  // namespace game
