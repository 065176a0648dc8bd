#pragma once
// The thunder hammer: it falls from just under the roof when it appears; held, it darkens the
// screen, strikes boss parts through its trigger with a blast and, after a short delay, spins up
// with every dragged frame. Let go at full spin it is hurled at the boss's body; let go earlier it
// simply drops and the screen brightens. It comes to rest a second after it lies still, and goes
// once it has left the stage.
#include <array>

#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/handheld/SwordActionMeleeWeaponScript.h"

namespace engine {
class Transform;
}

namespace game {

class ThorsHammerWeaponScript : public SwordActionMeleeWeaponScript {
    BRAKKEL_COMPONENT(ThorsHammerWeaponScript, SwordActionMeleeWeaponScript)
public:
    /// Frozen rotation about x and y, position z free.
    static constexpr int kLooseConstraints = 48;
    /// How dark the held hammer makes the screen, and how fast it fades in and out.
    static constexpr float kDarkAlpha = 0.7f;
    static constexpr float kFadeSeconds = 1.0f;
    /// The stage whose room is tested as a box around the origin.
    static constexpr int kBoxedStage = 8;

    engine::ResourceRef<engine::AudioClip> landingSound;
    engine::Ref<engine::GameObject> landingEffect;
    std::array<float, 2> rehitDelay{0.5f, 0.35f};
    engine::Transform* hammerTransform = nullptr;
    float spinAcceleration = 2.0f;
    float maxSpin = 50.0f;
    float spinDelay = 1.0f;
    float throwForce = 100.0f;
    float spin = 0.0f;
    engine::Vector3 baseAngularVelocity;
    bool spinNegative = false;
    bool isSpinning = false;
    bool isThrown = false;
    bool isDropping = false;
    float scaledThrowForce = 0.0f;
    float scaledDropForce = 0.0f;
    bool triggerArmed = false;

    static void Reflect(engine::TypeBuilder<ThorsHammerWeaponScript>& type);

    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDragBegin() override;
    void OnDragMoved() override;
    void OnDragEnd() override;

    engine::Coroutine turnOnTrigger();
    engine::Coroutine DelaySpin(float seconds);
    engine::Coroutine DelayHoming(float seconds);
    engine::Coroutine DelaySetToKinamatic(float seconds);
    engine::Coroutine TestBounds(float seconds);
    engine::Coroutine DelayFreeRotation(float seconds);

    /// Whether this hammer's darkening is showing (or fading in) and has not been faded out.
    bool darkensScreen() const { return darkened_; }

private:
    void Darken();
    /// Fades this hammer's darkening out, if it left one.
    void Brighten();
    void Loosen();
    bool IsOutOfStage() const;
    void StopWhirr();

    bool darkened_ = false;
};

}  // namespace game
