#pragma once
// A jagged broken bulb (the halves of a split light bulb): dragged, it turns its point toward the
// boss; thrown hard at him it sticks in without damage and shatters later; anything else it
// breaks against shatters it like any breakable.
#include "engine/audio/AudioClip.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/weapons/thrown/ShardMakerWeaponScript.h"

namespace game {

class BrokenLightBulbWeaponScript : public ShardMakerWeaponScript {
    BRAKKEL_COMPONENT(BrokenLightBulbWeaponScript, ShardMakerWeaponScript)
public:
    /// Aim this far below the head when aiming below it.
    static constexpr float kBelowHead = 0.4f;
    /// A stuck bulb is still in its part when one of the part's colliders is this close.
    static constexpr float kStuckCheckRadius = 0.05f;
    /// Halves stuck into the boss this run, for the run report.
    inline static int stabCount = 0;

    engine::ResourceRef<engine::AudioClip> stabSound;
    engine::Ref<engine::GameObject> bossHead;
    engine::Ref<engine::GameObject> stuckTo;
    bool aimBelowHead = true;
    bool pointAtBoss = true;
    float minAimDistanceSq = 0.3f;
    float stuckCheckDelay = 1.0f;
    float stuckShatterDelay = 10.0f;

    static void Reflect(engine::TypeBuilder<BrokenLightBulbWeaponScript>& type);

    void OnCollisionEnter(const engine::Collision& contact) override;
    void WeaponAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                      TouchType type) override;
    void Start() override;

    void StabBoss(const engine::Collision& contact);
    engine::Coroutine DelayDestroy(float seconds);
    engine::Coroutine DelayCheckDistance(float seconds);

private:
    void ShatterStuck();
};

}  // namespace game
