#pragma once
// The base of thrown food and soft objects. A hard enough contact hurts the boss (now and then
// with a startled face instead of his own flinch) and leaves splat remains stuck to the part it
// hit, or leaves remains on a prop that takes them; by default the object is used up at its
// first hard contact. The egg, football and chocolate build on it.
#include <vector>
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class DraggableObject;

class FoodWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(FoodWeaponScript, WeaponScript)
public:
    using Prefabs = std::vector<engine::Ref<engine::GameObject>>;
    /// A disarmed food object's threshold: no real contact reaches it.
    static constexpr float kDisarmedSqrSpeed = 100000.0f;
    static constexpr float kDragDelay = 0.8f;
    /// Splats on the boss lie just in front of his parts.
    static constexpr float kRemainsDepth = -1.006f;
    static constexpr float kStartledChance = 0.1f;

    Prefabs faceRemainsPrefabs;
    Prefabs partRemainsPrefabs;
    Prefabs objectRemainsPrefabs;
    bool destroyOnHit = true;
    float minImpactSqrSpeed = 20.0f;
    bool keepArmedAfterHit = false;
    /// The detonation splat: the scale of remains on parts other than the head, and the chance
    /// of one splat on the screen.
    float detonationPartScale = 0.5f;
    float screenSplatChance = 0.3f;

    static void Reflect(engine::TypeBuilder<FoodWeaponScript>& type);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;

    // --- virtual operations, after WeaponScript's -------------------------------------------
    /// One random entry of PREFABS near POINT (within SPREAD in x and y), rolled at random and
    /// stuck to PARENT. The base ignores SCALE.
    virtual void ShowFruitRemains(const Prefabs& prefabs, const engine::Vector3& point, engine::GameObject* parent,
                                  float scale, float spread);
    /// Dresses a splat just made: remains on a part at SCALE, or (null scale) one stuck to the screen.
    virtual void DressRemains(engine::GameObject& /*made*/, const float* /*scale*/) {}

    engine::Coroutine WaitAndEnableDragging(float delay, engine::Ref<DraggableObject> draggable);
    /// Set off by a blast (the object's detonatable raised its event): splats on every boss part
    /// within the explosion radius, by chance one splat on the screen, and the object goes.
    void DetonationExplosion();

private:
    void HitBoss(const engine::Collision& contact, engine::GameObject& part);
    void ShowImpactEffect();
};

}  // namespace game
