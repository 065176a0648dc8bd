#pragma once
// A fizzy-drink bottle: shaken while dragged, knocked hard against a wall or bumped by another pop
// bottle, it fizzes (a spray from its top, a hop and a spin); let go while fizzing, or set off by
// a neighbour, it shoots off along its axis toward its bottom. It breaks like any breakable.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/weapons/thrown/ShardMakerWeaponScript.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class PopBottlesWeaponScript : public ShardMakerWeaponScript {
    BRAKKEL_COMPONENT(PopBottlesWeaponScript, ShardMakerWeaponScript)
public:
    /// The spray sits this far above the bottle's centre, at its top.
    static constexpr float kSprayHeight = 0.23f;
    /// Names shorter than this (bare props and walls of the room) are not looked at.
    static constexpr std::size_t kMinOtherNameLength = 9;
    /// Chance that a knock from another pop bottle sets this one off.
    static constexpr float kNeighbourChance = 0.4f;
    /// While fizzing in the hand it is spun until it turns this fast about z.
    static constexpr float kMaxSpin = 10.0f;

    engine::ResourceRef<engine::AudioClip> popSound;
    engine::Ref<engine::GameObject> sprayPrefab;
    engine::Ref<engine::GameObject> spray;
    engine::Ref<engine::ParticleEmitter> sprayEmitter;
    float shakeStep = 0.0f;
    float shakesToFizz = 0.0f;
    float shakeTotal = 0.0f;
    bool isShaken = false;
    float flyForce = 10.0f;
    float popUpForce = 10.0f;
    float spinTorque = 10.0f;
    float wallShakeSpeedSq = 20.0f;
    float lastX = 0.0f, lastY = 0.0f;
    float currentX = 0.0f, currentY = 0.0f;
    float mass = 1.0f;

    static void Reflect(engine::TypeBuilder<PopBottlesWeaponScript>& type);

    void OnCollisionEnter(const engine::Collision& contact) override;
    void WeaponAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                      TouchType type) override;
    void Start() override;

    void SetShaken(bool shaken);
    void PopUpBottle();
    /// Pushes the bottle along its own axis from its top toward its bottom.
    void FlyToRotation();
    /// That axis for a roll of THETA degrees: (sin, -cos) in the screen plane.
    static engine::Vector3 BottomDirection(float theta);
};

}  // namespace game
