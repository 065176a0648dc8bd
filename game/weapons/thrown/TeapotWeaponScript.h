#pragma once
// A pot of hot tea: carried by touch (held rigidly at its handle) it tilts itself toward the boss
// when he is roughly below it, and tipped past the horizontal it pours: a stream from the spout
// and a drop of tea every third pour step, ten drops in a full pot. Dropped or thrown it breaks
// like any breakable, its shards showing only in the rated edition.
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/thrown/ShardMakerWeaponScript.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class TeapotWeaponScript : public ShardMakerWeaponScript {
    BRAKKEL_COMPONENT(TeapotWeaponScript, ShardMakerWeaponScript)
public:
    engine::Ref<engine::GameObject> pourStreamPrefab;
    engine::Ref<engine::GameObject> fastStreamPrefab;
    engine::Ref<engine::GameObject> spoutEffectPrefab;
    engine::Ref<engine::GameObject> liquidPrefab;
    engine::Ref<engine::GameObject> emptyDestroyEffect;
    engine::Ref<engine::GameObject> spout;
    engine::Ref<engine::GameObject> spoutEffect, pourStream, fastStream;
    engine::Ref<engine::ParticleSystem> pourParticles, fastParticles;
    engine::Ref<engine::GameObject> handle;
    float spillInterval = 0.1f;
    int ticksPerDrop = 3;
    int maxDrops = 10;
    float fastPourSpeedSq = 2.0f;
    bool spillReady = true;
    int tick = 3;
    int dropsMade = 0;
    float halfViewWidth = 1.0f;
    engine::Vector3 spoutPosition;
    float dragHoldTime = 0.3f;
    float dragHoldTimer = 0.3f;

    static void Reflect(engine::TypeBuilder<TeapotWeaponScript>& type);

    void OnDestroy() override;
    /// Its shards show in the rated edition only, not by the blood rule.
    bool ReleasesShards() const override;
    void WeaponAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                      TouchType type) override;
    void Update() override;
    void Start() override;

    // --- its own virtual operations ----------------------------------------------------------
    virtual engine::Coroutine SpillTimer();
    virtual void InitializeCoffeeLiquid(const engine::Vector3& point);
    virtual void SpillCoffee();
    virtual void AimCup();

    /// The roll the pot turns to with the boss's body at D.x (D the unit vector from the spout to
    /// him) on a view HALF_WIDTH wide; upright when he is well to one side.
    static float TargetRoll(float dx, float halfWidth);
    /// A pot rolled THETA degrees pours.
    static bool IsTipped(float theta) { return theta >= 90.0f && theta <= 270.0f; }

private:
    void RefreshSpout();
    void DestroyEffects();
};

}  // namespace game
