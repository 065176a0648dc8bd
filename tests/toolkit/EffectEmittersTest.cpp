// Effect scripts that tune particle emitters and animation clips.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/ParticleEmitter.h"
#include "game/toolkit/effects/ParticleScale.h"
#include "game/toolkit/effects/SM_animRandomizer.h"
#include "game/toolkit/effects/SM_animSpeedRandomizer.h"
#include "game/toolkit/effects/rampDownParticle.h"
#include "tests/toolkit/EffectScene.h"

namespace {

using engine::Vector3;
using game::testing::EffectScene;

// Builds emitters and animations with known start values, so that a test can tell what a script
// changed from what it left alone.
class EffectEmitters : public EffectScene {
protected:
    // The maximum rate is twice the minimum, which lets the ramp test derive both expected rates
    // from one number.
    engine::ParticleEmitter& Emitter(const std::string& name) {
        auto* emitter = scene.CreateGameObject(name).AddComponent<engine::ParticleEmitter>();
        emitter->minEmission = 10.0f;
        emitter->maxEmission = 20.0f;
        return *emitter;
    }
    // The three clips loop, so a clip that was started does not run out while a test looks at it.
    // The default is "idle", which the chooser's list below leaves out: finding another clip
    // playing shows that the script started it.
    engine::Animation& Animated(const std::string& name) {
        auto* animation = scene.CreateGameObject(name).AddComponent<engine::Animation>();
        for (const char* clip : {"spin", "wobble", "idle"}) {
            auto made = std::make_shared<engine::AnimationClip>();
            made->name = clip;
            made->wrapMode = engine::WrapMode::Loop;
            made->rotation = {{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 90}}};
            animation->AddClip(made, clip);
        }
        animation->defaultClip = "idle";
        return *animation;
    }
};

TEST_F(EffectEmitters, ParticleScaleScalesSizesAndEveryVelocityOnce) {
    engine::ParticleEmitter& emitter = Emitter("sparks");
    emitter.minSize = 0.1f;
    emitter.maxSize = 0.3f;
    emitter.worldVelocity = {1, 2, 3};
    emitter.localVelocity = {0, -1, 0};
    emitter.rndVelocity = {0.5f, 0.5f, 0};
    emitter.angularVelocity = 10;
    emitter.rndAngularVelocity = 4;
    emitter.gameObject().AddComponent<game::ParticleScale>()->scale = 2.0f;
    // The half second spans some 25 frames. Scaling again in a later frame would double the values
    // again, so 0.2 rather than 0.4 or more shows that it happened once.
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(emitter.minSize, 0.2f);
    EXPECT_FLOAT_EQ(emitter.maxSize, 0.6f);
    EXPECT_EQ(emitter.worldVelocity, Vector3(2, 4, 6));
    EXPECT_EQ(emitter.localVelocity, Vector3(0, -2, 0));
    EXPECT_EQ(emitter.rndVelocity, Vector3(1, 1, 0));
    EXPECT_FLOAT_EQ(emitter.angularVelocity, 20);
    EXPECT_FLOAT_EQ(emitter.rndAngularVelocity, 8);
    EXPECT_FLOAT_EQ(emitter.minEmission, 10.0f);  // rates are not sizes
}

// Delay 1 s, duration 2 s: off for a second, full rates until 3 s, ramped to 0 by 4 s, and the
// emitter left on. Each frame writes the rate before lowering the factor, so the ramp reads
// one frame (0.02 of the factor) behind the clock.
TEST_F(EffectEmitters, RampStartsAfterTheDelayAndRampsDownAfterTheDuration) {
    engine::ParticleEmitter& emitter = Emitter("smoke");
    auto* ramp = emitter.gameObject().AddComponent<game::rampDownParticle>();
    ramp->emitDelay = 1.0f;
    ramp->emitDuration = 2.0f;
    struct Point {
        double time;
        bool emitting;
        float minRate;
    };
    // The points at 0.96 s and 1.04 s bracket the end of the delay. At 3.5 s the clock alone would
    // give a factor of 0.5, and the lag makes it 0.52, so the minimum rate is 10 * 0.52 = 5.2; at
    // 3.9 s it is 10 * 0.12 = 1.2. The point at 6 s shows that the rate stays at 0 and does not
    // turn negative.
    for (const Point p : {Point{0.5, false, 10}, Point{0.96, false, 10}, Point{1.04, true, 10}, Point{2.9, true, 10},
                          Point{3.5, true, 5.2f}, Point{3.9, true, 1.2f}, Point{4.1, true, 0}, Point{6.0, true, 0}}) {
        RunUntil(p.time);
        EXPECT_EQ(emitter.emit, p.emitting) << p.time;
        EXPECT_NEAR(emitter.minEmission, p.minRate, 0.05f) << p.time;
        EXPECT_NEAR(emitter.maxEmission, 2 * p.minRate, 0.1f) << p.time;
    }
    EXPECT_FLOAT_EQ(ramp->rampFactor, 0.0f);
    // The start rate must survive the ramp, because the current rate is worked out from it: had it
    // been overwritten with the lowered rate, the reductions would compound.
    EXPECT_FLOAT_EQ(ramp->startMinEmission, 10.0f);
}

TEST_F(EffectEmitters, EmitterScriptsOnAnObjectWithoutAnEmitterWarnAndIdle) {
    engine::GameObject& bare = scene.CreateGameObject("bare");
    bare.AddComponent<game::ParticleScale>();
    bare.AddComponent<game::rampDownParticle>();
    // The capture has to exist before the first frame, where the scripts look for their emitter.
    // One second is about 50 frames, so a count of 2 means one warning from each script and none
    // repeated per frame.
    const engine::LogCapture log;
    RunSeconds(1.0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no particle emitter"), 2);
}

TEST_F(EffectEmitters, AnimationRandomisersPickAClipAndASpeedInRange) {
    // The picks are random, so the ranges are checked over 20 fresh pairs of objects; a single
    // draw could land in range by luck.
    for (int i = 0; i < 20; ++i) {
        engine::Animation& picked = Animated("picked");
        auto* chooser = picked.gameObject().AddComponent<game::SM_animRandomizer>();
        chooser->clips = {"spin", "wobble"};
        engine::Animation& sped = Animated("sped");
        sped.gameObject().AddComponent<game::SM_animSpeedRandomizer>();
        scene.RunFrame(game::testing::kFrame);
        ASSERT_TRUE(chooser->chosenClip == "spin" || chooser->chosenClip == "wobble") << chooser->chosenClip;
        EXPECT_TRUE(picked.IsPlaying(chooser->chosenClip));
        // The clip chooser also gives its clip a random speed, within the same 0.7 to 1.5 as the
        // separate speed script.
        const float speed = picked.GetState(chooser->chosenClip)->speed;
        EXPECT_GE(speed, 0.7f);
        EXPECT_LE(speed, 1.5f);
        // This object has no chooser, so the speed is read from the state of its default clip.
        const float idleSpeed = sped.clipState()->speed;
        EXPECT_GE(idleSpeed, 0.7f);
        EXPECT_LE(idleSpeed, 1.5f);
        engine::Object::Destroy(picked.gameObject());
        engine::Object::Destroy(sped.gameObject());
    }
}

TEST_F(EffectEmitters, AnEmptyClipListOrAnUnknownClipIsReportedNotRead) {
    engine::Animation& empty = Animated("empty");
    auto* none = empty.gameObject().AddComponent<game::SM_animRandomizer>();
    engine::Animation& unknown = Animated("unknown");
    // The list is not empty but names a clip that the animation does not hold, which leads to a
    // different warning from the empty list above.
    unknown.gameObject().AddComponent<game::SM_animRandomizer>()->clips = {"missing"};
    const engine::LogCapture log;
    RunSeconds(0.1);
    // With nothing to choose from, the name stays empty, so a reader of chosenClip must expect
    // that.
    EXPECT_TRUE(none->chosenClip.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no clips"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "cannot play clip 'missing'"), 1);
    EXPECT_TRUE(unknown.IsPlaying("idle"));  // the default clip plays on
}

}  // namespace
