#pragma once
// A fireball of the cabinet: it enters at a screen edge at the boss's height and flies across;
// on the boss it throws and hurts him, or, one time in ten, holds on and pounds him six times
// before throwing him. It burns out after its lifetime, long after leaving the screen.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/stages/arcade/ArcadeKit.h"

namespace engine {
class Transform;
}

namespace game {

class ArcadeHadokenScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(ArcadeHadokenScript, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> hitEffectPrefab;
    arcade::Clip hitSound, launchSound;
    engine::Transform* cachedTransform = nullptr;
    float speed = 5.0f;
    float direction = 1.0f;
    float superChance = 0.1f;
    /// Seconds until the fireball is gone; 0 or less keeps it for good.
    float lifetime = 4.0f;
    bool hasHit = false;
    bool isSuper = false;
    bool isHeld = false;

    static void Reflect(engine::TypeBuilder<ArcadeHadokenScript>& type);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Coroutine shinku(engine::Ref<engine::GameObject> other);

private:
    void Throw() const;
    void Strike(engine::GameObject& part, float damage, float coins) const;
};

}  // namespace game
