#pragma once
// The vice-principal: while the right door stands open he peeks in now and then, waving his arm.
// Anything that hits him while he is in swaps his picture for a hit picture with its sound;
// closing the door on him sends him back.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/StageObjectScript.h"

namespace game {

class HighSchoolRightDoorScript;

class HighSchoolVPScript : public StageObjectScript {
    BRAKKEL_COMPONENT(HighSchoolVPScript, StageObjectScript)
public:
    static constexpr int kArmSwings = 4;

    engine::ResourceRef<engine::AudioClip> leaveSound;
    std::vector<engine::ResourceRef<engine::AudioClip>> hitSounds;
    std::vector<std::string> hitSprites;
    std::string normalSprite;
    engine::Ref<HighSchoolRightDoorScript> door;
    engine::Ref<engine::GameObject> arm;
    float walkInDelayMax = 60.0f;
    float walkInDelayMin = 30.0f;
    float walkInDelayRange = 0.0f;
    float walkInDelay = 0.0f;
    engine::Vector3 walkInOffset{-1.0f, 0.0f, 0.0f};
    engine::Vector3 walkInRotation{0.0f, 0.0f, 35.0f};
    float walkTime = 1.0f;
    float stayTime = 3.0f;
    float armSwingTime = 0.25f;
    int armSwingCount = 0;
    engine::Vector3 armSwingRotation{0.0f, 0.0f, 20.0f};
    bool isIn = false;
    bool isHit = false;
    engine::Vector3 homePosition;

    static void Reflect(engine::TypeBuilder<HighSchoolVPScript>& type);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void resetTheVP();

    engine::Coroutine DelayTryToWalkIn();
    engine::Coroutine DelayWalkOut(float seconds);
    engine::Coroutine DoneWalkOut(float seconds);
    engine::Coroutine DelayRotateArm(float seconds);

private:
    float DrawWalkInDelay() const;
};

}  // namespace game
