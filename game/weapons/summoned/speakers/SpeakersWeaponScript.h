#pragma once
// A party speaker: dragging it while it is silent starts a tune that loops for as many whole plays
// as fit in musicTime. While it plays the speaker bounces to the beat, its emitters run and every
// blast interval it sends out a blast that pushes everything near and hurts the boss's body when it
// is within reach. Asked to go, it waits for its music to end.
#include <array>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class AudioRepeatScript;
class DraggableObject;

class SpeakersWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(SpeakersWeaponScript, WeaponScript)
public:
    static constexpr float kDanceStep = 0.3f;
    static constexpr float kRemovalPoll = 0.1f;

    Clips musicClips;
    engine::Ref<DraggableObject> draggable;
    engine::Ref<AudioRepeatScript> musicPlayer;
    std::array<float, 2> blastIntervals{0.5f, 0.5f};
    engine::Ref<engine::GameObject> removalEffectPrefab;
    float colliderDelay = 0.5f;
    bool isPlaying = false;
    float musicTime = 10.0f;

    static void Reflect(engine::TypeBuilder<SpeakersWeaponScript>& type);

    /// Seconds one start of a tune of LENGTH lasts: the whole plays that fit in MUSIC; none for a
    /// tune of no length (it could never end).
    static std::optional<float> MusicRunTime(float music, float length);

    bool IsLeaving() const { return leaving_; }

    void Start() override;
    void Update() override;
    void DestroyWeapon() override;

    void startMusic();
    void stopMusic();
    void startSoundEffectPS();
    void stopSoundEffectPS();
    virtual void DoExplosionWithDamage(float radius, float force, float upwardsModifier, const engine::Vector3& point);

    engine::Coroutine waitAndEnableCollider();
    engine::Coroutine doExplosionsWhileMusicPlays();
    engine::Coroutine doSpeakerDance(float stepTime);
    engine::Coroutine stopMusicAfter(float seconds);
    engine::Coroutine waitAndDestroy();

private:
    bool leaving_ = false;
};

}  // namespace game
