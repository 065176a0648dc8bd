#pragma once
// A shark: it swims a route of waypoints placed relative to the camera, turning about at each,
// and leaves after the last. Passing close to the boss's head it may lunge once: it vanishes in a
// splash and throws out a pair of jaws; a shark that passes up its chance never lunges.
#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/PassThroughWeaponScript.h"

namespace game {

class SharkWeaponScript : public PassThroughWeaponScript {
    BRAKKEL_COMPONENT(SharkWeaponScript, PassThroughWeaponScript)
public:
    static constexpr int kLungeOdds = 4;  // a draw of 0..9 at or above this lunges
    static constexpr float kLegOverlap = 0.3f;
    static constexpr float kJawsDrop = 0.4f;
    static constexpr float kJawsAboveFloor = 0.1f;  // the jaws' lowest start on a 4:3 screen

    std::vector<engine::Vector3> waypoints;
    engine::Vector3 spawnOffset{-1.0f, 0.0f, 0.0f};
    engine::Vector3 spawnPosition;
    float swimTime = 2.0f;
    float turnTime = 2.0f;
    bool facingRight = false;
    double checkInterval = 0.2;
    double lastCheckTime = 0.0;
    double attackRange = 1.1;
    bool isActive = true;
    bool isArmed = true;
    engine::Ref<engine::GameObject> jawsPrefab;
    float jawsSideForce = 0.0f;
    float jawsUpForce = 0.0f;
    std::array<float, 2> jawsEatHeadChance{0.1f, 0.1f};
    engine::ResourceRef<engine::AudioClip> attackSound;

    static void Reflect(engine::TypeBuilder<SharkWeaponScript>& type);

    using WeaponScript::InitWeaponScript;
    void InitWeaponScript(const engine::Vector3& point, int level) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Update() override;

    virtual void switchDirection();
    void moveIntoPosition();
    void SharkAttack();
    engine::Coroutine driveIntoPosition();
};

}  // namespace game
