#pragma once
// The crow: each cycle it patrols back and forth near the top of the stage, then dives along a
// half-sine arc through the boss's head and up the far side, pecking a boss part it touches (at
// most once a second), and flies home to start again. Its fifth peck ends it with an effect.
#include "engine/audio/AudioClip.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/WeaponScript.h"

namespace game {

class CrowWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(CrowWeaponScript, WeaponScript)
public:
    static constexpr float kPatrolHeightSpread = 0.1f;
    static constexpr float kCruiseTurn = 90.0f;
    static constexpr float kFlipTime = 0.25f;
    static constexpr float kPeckRest = 1.0f;
    /// Steps this close to the dive's middle keep the last turn (the look there is undefined).
    static constexpr int kStraightSteps = 2;

    engine::Ref<engine::GameObject> spriteObject;
    engine::ResourceRef<engine::AudioClip> attackSound;
    std::string attackSprite;
    engine::Ref<engine::Transform> attackTarget;
    float patrolSpanMin = 2.0f, patrolSpanMax = 3.0f;
    float legTime = 2.0f;
    float returnTimePerUnit = 0.1f;
    float patrolTimeMin = 2.0f, patrolTimeMax = 4.0f;
    int swoopSteps = 50;
    float swoopTime = 1.0f;
    int maxPecks = 5;
    int pecks = 0;
    float cruiseHeight = 0.8f;
    bool isFacingRight = false;
    float patrolSpan = 0.0f;
    engine::Vector3 homePosition{};
    bool canPeck = true;
    /// The dive's step now (-1 outside a dive): a test reads where the crow is at each.
    int swoopStep = -1;

    static void Reflect(engine::TypeBuilder<CrowWeaponScript>& type);

    void Awake() override;
    /// Begins a cycle: at the engine's start, and again after each dive.
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void FlipImage(bool faceRight);

    engine::Coroutine Fly();
    engine::Coroutine Attack();
    engine::Coroutine CanHitSoon();

private:
    void SetAnimating(bool on);
};

}  // namespace game
