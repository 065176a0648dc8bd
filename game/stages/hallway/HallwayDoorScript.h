#pragma once
// The classroom door in the hallway: a tap swings it open and it slams into whatever stands in
// front of it. The boss's torso is flung across the hallway with his whole body weightless for a
// moment, a push that fades over about a second; loose objects get a small knock. A second tap
// shuts it.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Vector3.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/StageObjectScript.h"

namespace engine {
class Rigidbody;
}

namespace game {

class HallwayDoorScript : public StageObjectScript {
    BRAKKEL_COMPONENT(HallwayDoorScript, StageObjectScript)
public:
    using Clip = engine::ResourceRef<engine::AudioClip>;

    static constexpr float kReach = 1.2f;
    static constexpr float kBossHitVolume = 0.3f;
    static constexpr float kTorsoGravity = -11.662f;
    static constexpr float kHeadGravity = -4.998f;
    static constexpr float kLimbShare = 0.1f;
    static constexpr float kSpinDrag = 32.0f;
    static constexpr float kDecayGrowth = 0.6f;

    engine::Ref<engine::GameObject> hitEffectPrefab;
    Clip openSound, closeSound, bossHitSound, objectHitSound;
    std::string closedSprite, openSprite;
    engine::Ref<engine::Transform> openColliderCentre;
    engine::Ref<engine::Rigidbody> flyingBody;
    engine::Ref<engine::Rigidbody> flyingHead;
    std::vector<engine::Ref<engine::Rigidbody>> ragdollParts;
    engine::Vector3 closedColliderCentre;
    bool isClosed = true;
    float baseForce = 150.0f;
    float bossForceFactor = 3.0f;
    float otherForceFactor = 0.2f;
    bool pushesPositiveX = true;
    float maxFlyForce = 1000.0f;
    float flyForce = 1000.0f;
    float flyForceDecay = 1.0f;
    float baseLimbForce = -800.0f;
    float limbForce = -800.0f;
    /// Frames of the running throw (for tests and the run report).
    int throwFrames = 0;

    static void Reflect(engine::TypeBuilder<HallwayDoorScript>& type);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;

    void OpenDoor();
    void CloseDoor();
    bool IsThrowing() const { return static_cast<bool>(flyingBody); }

private:
    float Direction() const { return pushesPositiveX ? 1.0f : -1.0f; }
    void SlamInto();
    void StartThrow(engine::Rigidbody& torso);
    /// Gives the thrown boss his weight and spin back and readies the next throw.
    void EndThrow();
};

}  // namespace game
