#pragma once
// A classroom loudspeaker: shows sound waves when the stage mumbles; hard hits wear it down and
// after five it breaks. It hangs on a wall and is no shelf: whatever comes to lie on top of it
// passes through it until it is clear again.
#include <string>
#include <utility>
#include <vector>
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
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    virtual void OnBrokenCollisionEnter(const engine::Collision& collision);
    virtual void DestroyWorkingSpeaker();

    void playSoundWavePS();
    bool IsBroken() const { return isBroken; }
    void SwitchToBrokenImage();
    engine::Coroutine DelayAllowHit(float seconds);

    /// A body lying this long on top (slower than restSpeed) is let through.
    float restTime = 0.5f;
    float restSpeed = 1.0f;
    /// Colliders let through for lying on top; each meets the speaker again once clear of it.
    std::vector<engine::Ref<engine::Collider>> letThrough;
    /// Colliders lying on top now, with the time they came to rest there.
    std::vector<std::pair<engine::Ref<engine::Collider>, float>> resting;

private:
    void LetThrough(engine::Collider& other);
};

}  // namespace game
