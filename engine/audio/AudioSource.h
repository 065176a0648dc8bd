#pragma once
// A sound source on a scene object: one clip, played, stopped and looped, at the object's
// position, with its own volume and pitch. Disabling or destroying it stops its sound.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"

namespace engine {

class AudioClip;

class AudioSource : public Behaviour {
    BRAKKEL_COMPONENT(AudioSource, Behaviour)
public:
    /// The clip Play uses (a prefab names it by resource name).
    ResourceRef<AudioClip> clip;
    /// Starts playing when the component is first enabled on an active object.
    bool playOnAwake = false;
    bool loop = false;
    bool mute = false;

    static void Reflect(TypeBuilder<AudioSource>& type);

    void SetClip(std::shared_ptr<AudioClip> value);
    /// 0..1 (clamped); applies to what is playing.
    float volume() const { return volume_; }
    void SetVolume(float value);
    /// Playback speed factor, recorded with each play (the mixer plays at the clip's speed).
    float pitch() const { return pitch_; }
    void SetPitch(float value) { pitch_ = value; }

    /// Plays the clip from its start, ending what this source played before.
    void Play();
    void Stop();
    /// True while the clip (or a one-shot of this source) is playing.
    bool isPlaying() const;
    /// Plays another clip once over the current one, at volume * volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    VoiceId voice_ = 0;
    std::vector<VoiceId> oneShots_;
    bool playedOnAwake_ = false;
};

}  // namespace engine
