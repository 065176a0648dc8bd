#pragma once
// The black hole: it glides to the middle of the view, flashes three bursts, then for nine seconds
// pulls the boss's body toward it, spinning and slowing it and hurting it twice a second while the
// body is inside, and fades away. It rides on the main camera.
#include <array>

#include "engine/base/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class AudioRepeatScript;

class UFOBlackHolePSScript : public WeaponScript {
    BRAKKEL_COMPONENT(UFOBlackHolePSScript, WeaponScript)
public:
    static constexpr float kDamageInterval = 0.5f;
    static constexpr float kPull = 100.0f;
    static constexpr float kSpin = 30.0f;
    static constexpr float kSlowing = 0.95f;

    std::array<engine::Ref<engine::ParticleSystem>, 4> pullParticles{};
    std::array<engine::Ref<engine::ParticleSystem>, 2> ambientParticles{};
    engine::Ref<engine::ParticleSystem> burstParticles;
    engine::Ref<engine::SpriteRenderer> holeSprite;
    engine::ResourceRef<engine::AudioClip> burstSound;
    engine::Ref<AudioRepeatScript> pullSound;
    engine::Ref<engine::Transform> bossBody;
    bool isPulling = false;
    bool isFadingOut = false;
    float fadeInTime = 6.0f;
    float fadeOutTime = 3.0f;
    engine::Color holeColour;
    float damageTimer = 0.0f;

    static void Reflect(engine::TypeBuilder<UFOBlackHolePSScript>& type);

    void Start() override;
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    engine::Coroutine playAnimation();

private:
    void FetchBody();
    void SetEmitting(bool on, bool ambientToo);
};

}  // namespace game
