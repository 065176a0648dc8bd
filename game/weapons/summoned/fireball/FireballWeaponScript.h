#pragma once
// One fireball: it orbits its cluster with its collider off for a moment, then on; fired, it gets
// a body of its own and a push toward the boss's head that grows with the distance, and bursts
// with the framework's hit at its first contact with anything but another fireball.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/WeaponScript.h"

namespace game {

class BossScript;

class FireballWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(FireballWeaponScript, WeaponScript)
public:
    engine::Ref<engine::GameObject> trailPrefab;
    engine::ResourceRef<engine::AudioClip> fireSound;
    engine::Ref<BossScript> boss;
    engine::Ref<engine::GameObject> trail;
    engine::Ref<engine::Transform> trailTransform;
    float fireForce = 400.0f;
    float colliderDelay = 1.0f;

    static void Reflect(engine::TypeBuilder<FireballWeaponScript>& type);

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void fire();
    engine::Coroutine EnableColliderSoon();

private:
    void SetColliderEnabled(bool on);
};

}  // namespace game
