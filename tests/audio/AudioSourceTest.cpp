/*
 * Tests AudioSource inside a running scene, using the silent backend's record of what was played
 * instead of real sound. The fixture adds an AudioSystem to the scene, and the tests step frames
 * to let playing time pass.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    // The master volume is set to 1 so that recorded volumes equal the source's own.
    AudioSourceTest() {
        Audio::SetBackend(nullptr);
        Audio::SetMasterVolume(1.0f);
        scene_.AddSystem(std::make_unique<AudioSystem>());
    }
    ~AudioSourceTest() override { Audio::SetBackend(nullptr); }

    // The position is away from the origin so that a recorded position can only match if it was
    // taken from the object.
    AudioSource& Source(const char* name, float clipLength) {
        GameObject& object = scene_.CreateGameObject(name);
        object.transform().SetPosition({4, 5, 0});
        AudioSource* source = object.AddComponent<AudioSource>();
        source->SetClip(AudioClip::CreateSilent(name, clipLength));
        return *source;
    }

    Scene scene_;
};

}  // namespace

TEST_F(AudioSourceTest, PlaysForTheClipLengthAtItsPosition) {
    AudioSource& siren = Source("siren", 0.5f);
    siren.SetVolume(0.7f);
    siren.SetPitch(1.2f);
    EXPECT_FALSE(siren.isPlaying());
    siren.Play();
    EXPECT_TRUE(siren.isPlaying());
    const auto played = Audio::Played();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].clip, "siren");
    EXPECT_FLOAT_EQ(played[0].volume, 0.7f);
    EXPECT_FLOAT_EQ(played[0].pitch, 1.2f);
    EXPECT_TRUE(*played[0].position == Vector3(4, 5, 0));
    scene_.RunFrames(20);  // a third of a second
    EXPECT_TRUE(siren.isPlaying());
    // Forty frames in all are two thirds of a second, past the half-second clip.
    scene_.RunFrames(20);
    EXPECT_FALSE(siren.isPlaying());

    siren.loop = true;
    siren.Play();
    // Two seconds is four times the clip's length, so only looping can keep it playing.
    scene_.RunFrames(120);
    EXPECT_TRUE(siren.isPlaying());
    siren.Stop();
    EXPECT_FALSE(siren.isPlaying());

    siren.PlayOneShot(AudioClip::CreateSilent("blip", 0.1f), 0.5f);
    EXPECT_TRUE(siren.isPlaying());
    // The one-shot's scale multiplies the source's volume: 0.7 * 0.5 = 0.35.
    EXPECT_FLOAT_EQ(Audio::Played().back().volume, 0.35f);
    siren.PlayOneShot(nullptr);
    siren.mute = true;
    siren.Play();
    // A muted source still records a play, at volume 0.
    EXPECT_FLOAT_EQ(Audio::Played().back().volume, 0.0f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsIt) {
    AudioSource& beam = Source("beam", 5.0f);
    beam.loop = true;
    beam.Play();
    beam.SetEnabled(false);
    EXPECT_FALSE(beam.isPlaying());
    beam.SetEnabled(true);
    beam.Play();
    // The looping clip would never end by itself, so a count of 0 after the frame shows that
    // destruction stopped it.
    Object::Destroy(beam.gameObject());
    scene_.RunFrame();
    ASSERT_NE(Audio::Silent(), nullptr);
    EXPECT_EQ(Audio::Silent()->PlayingCount(), 0);

    // A source set to play on awake plays once it is enabled on an active object.
    GameObject& object = scene_.CreateGameObject("ambience");
    // Made inactive first, so the clip and playOnAwake can be set before activation triggers the
    // play.
    object.SetActive(false);
    AudioSource* ambience = object.AddComponent<AudioSource>();
    ambience->SetClip(AudioClip::CreateSilent("wind", 2.0f));
    ambience->playOnAwake = true;
    // The record already holds the beam's plays, so the test compares against a count taken just
    // before activation.
    const auto before = Audio::Played().size();
    object.SetActive(true);
    EXPECT_EQ(Audio::Played().size(), before + 1);
    EXPECT_TRUE(ambience->isPlaying());
}
