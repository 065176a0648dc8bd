#pragma once
// A classroom loudspeaker: shows sound waves when the stage mumbles; hard hits wear it down and
// after five it breaks.
#include <string>
#include "engine/audio/AudioClip.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/StageObjectScript.h"

namespace game {

class HighSchoolSpeakerScript : public StageObjectScript {
    BRAKKEL_COMPONENT(HighSchoolSpeakerScript, StageObjectScript)
public:
    engine::ResourceRef<engine::AudioClip> hitSound;
    engine::Ref<engine::GameObject> soundWavePrefab;
    engine::Ref<engine::Transform> waveAnchor;
    std::string brokenSprite;
    engine::Ref<engine::GameObject> brokenEffectPrefab;
    int hitsToBreak = 5;
    float hitCooldown = 1.0f;
    float minHitSpeedSqr = 30.0f;
    int hitsLeft = 5;
    bool canBeHit = true;
    bool isBroken = false;

    static void Reflect(engine::TypeBuilder<HighSchoolSpeakerScript>& type);

    void Start() override;
    void Update() override { StageObjectScript::Update(); }
    void OnCollisionEnter(const engine::Collision& collision) override;
    virtual void OnBrokenCollisionEnter(const engine::Collision& collision);
    virtual void DestroyWorkingSpeaker();

    void playSoundWavePS();
    bool IsBroken() const { return isBroken; }
    void SwitchToBrokenImage();
    engine::Coroutine DelayAllowHit(float seconds);
};

}  // namespace game
