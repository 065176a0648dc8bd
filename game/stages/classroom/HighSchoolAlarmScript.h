#pragma once
// The classroom's fire alarm: a click sets it ringing for its duration (the red light on, the
// bell looping, the sprinkler spraying), washes the chalk off the board, completes the alarm
// objective and leaves three slippery puddles on the floor, one or two seconds apart.
#include "engine/audio/AudioClip.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/StageObjectScript.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class HighSchoolAlarmScript : public StageObjectScript {
    BRAKKEL_COMPONENT(HighSchoolAlarmScript, StageObjectScript)
public:
    /// Where the sprinkler hangs, world units.
    static constexpr engine::Vector3 kSprinklerPosition{0.0407f, 0.8f, -0.7f};

    engine::ResourceRef<engine::AudioClip> sirenSound, bellSound;
    engine::Ref<engine::Transform> puddleSpot1, puddleSpot2, puddleSpot3;
    engine::Ref<engine::GameObject> chalkStick;
    engine::Ref<engine::GameObject> puddlePrefab;
    engine::Ref<engine::GameObject> sprinklerPrefab;
    engine::Ref<engine::GameObject> sprinkler;
    engine::Ref<engine::ParticleSystem> sprinklerEmitter;
    float alarmDuration = 10.0f;
    bool isOn = false;
    /// Puddles made by this alarm so far (for tests and the run report's counts).
    int puddlesMade = 0;

    static void Reflect(engine::TypeBuilder<HighSchoolAlarmScript>& type);

    void Start() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    bool IsAlarmOn() const { return isOn; }
    void SwitchImage();
    void SetupWaterPS();
    engine::Coroutine DelayStopAlarm(float seconds);
    engine::Coroutine CreateWater();

private:
    void SetSpraying(bool on);
};

}  // namespace game
