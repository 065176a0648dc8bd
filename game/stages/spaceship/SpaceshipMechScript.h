#pragma once
// The mech standing by on the spaceship, fighting the boss by itself: its two lights pulse every
// ten seconds; every two to three minutes its two guns fire a burst of twenty shots at the boss
// (now and then holing the screen); every 40 to 60 s up to three missiles leave its launchers,
// each launcher's missile icon blank for five seconds after.
#include "engine/audio/AudioClip.h"
#include "engine/base/Color.h"
#include "engine/base/Quaternion.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class SpaceshipMechScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(SpaceshipMechScript, engine::Behaviour)
public:
    engine::Ref<engine::Transform> gun1FlashA, gun1FlashB, gun2FlashA, gun2FlashB;
    engine::Ref<engine::GameObject> hitEffectPrefab, screenHolePrefab, missilePrefab, launchEffectPrefab;
    engine::Ref<engine::SpriteRenderer> missileIconA, missileIconB, missileIconC;
    engine::Ref<engine::SpriteRenderer> light1, light2;
    engine::ResourceRef<engine::AudioClip> gunSound, screenHoleSound;
    engine::Ref<engine::ParticleSystem> gunSmoke1, gunSmoke2;
    engine::Color spentIconColor{1.0f, 1.0f, 1.0f, 0.0f};
    engine::Quaternion missileRotation = engine::Quaternion::Euler(0.0f, 0.0f, 270.0f);
    /// Seconds between bursts and between salvos, drawn as whole numbers (upper bound excluded).
    int burstDelayMin = 120, burstDelayMax = 180;
    int salvoDelayMin = 40, salvoDelayMax = 60;
    int shotsPerBurst = 20;
    float missileThrust = 600.0f;
    float missileCooldownTime = 5.0f;

    static void Reflect(engine::TypeBuilder<SpaceshipMechScript>& type);

    void Start() override;

    engine::Coroutine PulsateLights();
    engine::Coroutine AutoFireGuns();
    engine::Coroutine AutoFireMissiles();
    engine::Coroutine FireGuns();
    void FireMissile(int launcher);
    engine::Coroutine missileCooldown(engine::Ref<engine::SpriteRenderer> icon);

private:
    void Shot();
};

}  // namespace game
