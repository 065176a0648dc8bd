/*
 * Drives the toolkit behaviours through simulated frames and checks the state they leave on their
 * objects: alpha, sprite name, physics flags, recorded sounds and tweens. Most tests set up a
 * component's fields, advance the scene with RunSeconds or RunFrame, then compare with values
 * worked out from the timings. Waits stop a little short of a deadline or run a little past it, so
 * a check does not hang on one exact frame. Changing a duration in a test therefore means
 * recomputing the waits after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/AutoDestroyObject.h"
#include "game/toolkit/FadeScript.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/SpriteAnimationScript.h"
#include "tests/toolkit/ToolkitScene.h"

namespace {

using game::testing::ToolkitScene;

// Numbering starts at 1, so Frames("f", 4) holds f1 to f4. The animation test builds the same
// names from its prefix and frame range, so the two must agree.
std::shared_ptr<engine::SpriteCollection> Frames(const std::string& prefix, int count) {
    auto collection = std::make_shared<engine::SpriteCollection>("frames");
    for (int i = 1; i <= count; ++i) {
        engine::Sprite sprite;
        sprite.name = prefix + std::to_string(i);
        collection->Add(sprite);
    }
    return collection;
}

class Behaviours : public ToolkitScene {
protected:
    // The object starts on f1, which SpriteSwapsByName depends on. The reference points at a
    // component of a scene object and is good only while that object lives.
    engine::SpriteRenderer& SpriteObject(const char* name) {
        engine::GameObject& object = scene.CreateGameObject(name);
        auto* sprite = object.AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(Frames("f", 4), 1);
        return *sprite;
    }
};

// Halfway through a one second fade from 1 to 0 the alpha is about 0.5. The second wait brings the
// total to 1.06 s, just past the end, so the target must be met exactly.
TEST_F(Behaviours, FadeToReachesItsTargetAndRemovesItself) {
    engine::SpriteRenderer& sprite = SpriteObject("sprite");
    game::OrloTool::FadeTo(&sprite.gameObject(), 0.0f, 1.0f);
    RunSeconds(0.5);
    EXPECT_NEAR(sprite.color.a, 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(sprite.color.r, 1.0f);
    RunSeconds(0.56);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.0f);
    // The component gets one more frame to disappear, so its removal need not fall in the very
    // frame that reaches the target.
    scene.RunFrame(game::testing::kFrame);
    EXPECT_EQ(sprite.gameObject().GetComponent<game::FadeScript>(), nullptr);
}

// The first fade would be near 0.8 after 0.2 s. A duration of zero must give the target within one
// frame, without dividing the progress by it.
TEST_F(Behaviours, ASecondFadeReplacesTheFirstAndAZeroFadeSnaps) {
    engine::SpriteRenderer& sprite = SpriteObject("sprite");
    game::OrloTool::FadeTo(&sprite.gameObject(), 0.0f, 1.0f);
    RunSeconds(0.2);
    game::OrloTool::FadeTo(&sprite.gameObject(), 0.25f, 0.0f);
    scene.RunFrame(game::testing::kFrame);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.25f);
    // A first fade that was still alive would pull the alpha away from 0.25 during this wait.
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.25f);
    EXPECT_TRUE(sprite.gameObject().GetComponents<game::FadeScript>().empty());
}

// The period covers one direction only: the alpha is about 0.5 at 0.5 s, close to 1 at 0.98 s and
// back near 0.5 at 1.48 s. A full rise and fall takes two periods.
TEST_F(Behaviours, APulseRisesAndFallsOverItsPeriod) {
    engine::SpriteRenderer& sprite = SpriteObject("sprite");
    auto* fade = sprite.gameObject().AddComponent<game::FadeScript>();
    fade->isPulsing = true;
    fade->applyStartAlpha = true;
    fade->pulsePeriod = 1.0f;
    scene.RunFrame(game::testing::kFrame);  // Start applies the start alpha
    RunSeconds(0.5);
    EXPECT_NEAR(sprite.color.a, 0.5f, 0.05f);
    RunSeconds(0.48);
    const float top = sprite.color.a;
    EXPECT_GT(top, 0.9f);
    RunSeconds(0.5);
    EXPECT_LT(sprite.color.a, top);
    EXPECT_NEAR(sprite.color.a, 0.5f, 0.1f);
}

// Only changes of the shown name are recorded, so a frame held for many updates counts once, while
// the wrap from f4 to f1 adds a new entry.
TEST_F(Behaviours, FrameAnimationLoopsOrHoldsTheLastFrame) {
    for (const bool looping : {true, false}) {
        engine::SpriteRenderer& sprite = SpriteObject(looping ? "loop" : "once");
        auto* anim = sprite.gameObject().AddComponent<game::OrloSpriteAnimationScript>();
        anim->framePrefix = "f";
        anim->firstFrame = 1;
        anim->lastFrame = 4;
        anim->frameTime = 0.1f;
        anim->isLooping = looping;
        anim->nextFrame = 1;
        std::vector<std::string> shown;
        for (int i = 0; i < 200 && shown.size() < 6; ++i) {
            scene.RunFrame(game::testing::kFrame);
            if (shown.empty() || shown.back() != sprite.spriteName()) shown.push_back(sprite.spriteName());
            // A held animation shows four names and never reaches the limit of six. The frames up
            // to here prove that it stays on f4 before the loop is cut short.
            if (!looping && i > 100) break;
        }
        if (looping) {
            EXPECT_EQ(shown, (std::vector<std::string>{"f1", "f2", "f3", "f4", "f1", "f2"}));
        } else {
            EXPECT_EQ(shown, (std::vector<std::string>{"f1", "f2", "f3", "f4"}));
        }
    }
}

// The restart at 0.6 s moves the end from 1.0 s to 1.6 s. The object must therefore live at 1.4 s
// and be gone at 1.7 s, with the callback run once.
TEST_F(Behaviours, AutoDestroyWaitsItsDelayAndARestartBeginsAgain) {
    engine::GameObject& object = scene.CreateGameObject("splat");
    auto* life = object.AddComponent<game::AutoDestroyObject>();
    life->destroyDelay = 1.0f;
    int before = 0;
    life->onBeforeDestroy = [&before] { ++before; };
    // The Ref turns false when the object is destroyed, so it can still be asked when the plain
    // reference and the component pointer no longer can.
    const engine::Ref<engine::GameObject> ref(object);
    RunSeconds(0.6);
    life->ResetDestroyTimer();
    RunSeconds(0.8);
    EXPECT_TRUE(ref);
    RunSeconds(0.3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(before, 1);
}

// The end comes at 0.5 + 1.0 = 1.5 s, so the object is still there at 1.48 s and gone at 1.58 s. A
// restart that took effect at 1.0 s would keep it alive far longer.
TEST_F(Behaviours, FadingOutWithWaitEndsAfterLifetimePlusFade) {
    engine::SpriteRenderer& sprite = SpriteObject("blood");
    sprite.gameObject().AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* life = sprite.gameObject().AddComponent<game::AutoDestroyObject>();
    life->destroyDelay = 0.5f;
    life->fadeOut = true;
    life->fadeTime = 1.0f;
    life->dropAway = true;  // ignored while waiting for the fade
    const engine::Ref<engine::GameObject> ref(sprite.gameObject());
    RunSeconds(1.0);
    EXPECT_TRUE(life->IsDestroying());
    life->ResetDestroyTimer(10.0f);  // too late: the sequence goes on
    EXPECT_TRUE(sprite.gameObject().GetComponent<engine::Rigidbody>()->isKinematic);
    RunSeconds(0.48);
    EXPECT_TRUE(ref);
    RunSeconds(0.1);
    EXPECT_FALSE(ref);
}

// A kinematic body does not react to forces, so it has to be freed before the push can show as
// velocity. pushLeft turns the positive force toward negative x, and the trigger flag lets the
// prop fall through other colliders.
TEST_F(Behaviours, DropAwayFreesTheBodyAndPushesIt) {
    engine::GameObject& object = scene.CreateGameObject("prop");
    object.AddComponent<engine::BoxCollider>();
    auto* body = object.AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* life = object.AddComponent<game::AutoDestroyObject>();
    life->dropAway = true;
    life->waitForFade = false;
    life->pushLeft = true;
    life->dropForceX = 100.0f;
    life->dropTime = 1.0f;
    RunSeconds(0.1);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(body->useGravity);
    EXPECT_LT(body->velocity().x, 0.0f);
    EXPECT_TRUE(object.GetComponent<engine::BoxCollider>()->isTrigger);
}

TEST_F(Behaviours, RepeatLoopRestartsInsteadOfDoubling) {
    engine::GameObject& object = scene.CreateGameObject("saw");
    auto* loop = object.AddComponent<game::AudioRepeatScript>();
    loop->clip = engine::AudioClip::CreateSilent("buzz", 0.1f);
    loop->repeatInterval = 0.4f;
    loop->volume = 0.5f;
    loop->StartLoop();
    loop->StartLoop();
    RunSeconds(1.0);  // each start plays at once; then one loop plays at 0.4 and 0.8
    // Two loops running side by side would have played at 0, 0.4 and 0.8 each, six sounds in all.
    EXPECT_EQ(engine::Audio::Played().size(), 4u);
    EXPECT_FLOAT_EQ(engine::Audio::Played().front().volume, 0.5f);
    loop->StopLoop();
    EXPECT_FALSE(loop->IsPlaying());
    RunSeconds(1.0);
    EXPECT_EQ(engine::Audio::Played().size(), 4u);
}

// A sound at game volume 0 is still recorded as played, with volume 0 x 0.5 = 0, so the two calls
// give two entries.
TEST_F(Behaviours, SoundsFollowTheGameVolumeAndArrayPicksStayInside) {
    const auto clip = engine::AudioClip::CreateSilent("hit", 0.1f);
    game::GameModel::gameVolume = 0.0f;
    game::OrloTool::PlaySound(clip, 0.5f);
    game::GameModel::gameVolume = 1.0f;
    game::OrloTool::PlaySound(clip, engine::Vector3(1, 2, 3), 0.5f);
    ASSERT_EQ(engine::Audio::Played().size(), 2u);
    EXPECT_FLOAT_EQ(engine::Audio::Played()[0].volume, 0.0f);
    EXPECT_FLOAT_EQ(engine::Audio::Played()[1].volume, 0.5f);

    // A null entry can be picked and plays nothing, so about 100 of the 200 picks sound. The
    // limits lie 30 away from that, over four standard deviations, which makes a chance failure
    // very unlikely.
    const std::vector<game::OrloTool::ClipRef> clips{nullptr, clip};
    for (int i = 0; i < 200; ++i) game::OrloTool::PlaySound(clips, engine::Vector3::zero);
    const std::size_t played = engine::Audio::Played().size() - 2;
    EXPECT_GT(played, 70u);
    EXPECT_LT(played, 130u);
    // An empty list has no valid index to pick. The call only has to return, so nothing is checked
    // after it.
    game::OrloTool::PlaySound(std::vector<game::OrloTool::ClipRef>{}, engine::Vector3::zero);
}

// SwitchImageTo stays silent for the current name and for a blank one, but warns and keeps the
// sprite when a name is unknown. ChangeSprite trims first, so the same padded name succeeds there.
TEST_F(Behaviours, SpriteSwapsByName) {
    engine::SpriteRenderer& sprite = SpriteObject("face");
    engine::LogCapture capture;
    game::OrloTool::SwitchImageTo(sprite.gameObject(), "f1");  // already shown
    game::OrloTool::SwitchImageTo(sprite.gameObject(), "   ");
    EXPECT_EQ(capture.Lines().size(), 0u);
    game::OrloTool::SwitchImageTo(sprite.gameObject(), " f2 ");  // looked up padded: unknown
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(sprite.spriteName(), "f1");
    game::OrloTool::ChangeSprite(sprite.gameObject(), " f2 ");  // trimmed
    EXPECT_EQ(sprite.spriteName(), "f2");
    game::OrloTool::ChangeSprite(&sprite, "f3");
    EXPECT_EQ(sprite.spriteName(), "f3");
}

// The second move removes the first, leaving one tween, and both scales are kept, giving three.
// Had the first move gone on, x would have left 0.
TEST_F(Behaviours, PositionTweensReplaceEachOtherScaleTweensStack) {
    engine::GameObject& object = scene.CreateGameObject("button");
    game::OrloTool::MoveTo(object, engine::Vector3(10, 0, 0), 1.0f);
    game::OrloTool::MoveTo(object, engine::Vector3(0, 10, 0), 1.0f);
    EXPECT_EQ(engine::Tween::CountOn(object), 1);
    game::OrloTool::ScaleTo(object, engine::Vector3(2, 2, 2), 1.0f);
    game::OrloTool::ScaleTo(object, engine::Vector3(3, 3, 3), 1.0f, 0.5f);
    EXPECT_EQ(engine::Tween::CountOn(object), 3);
    RunSeconds(1.1);
    EXPECT_NEAR(object.transform().position().y, 10.0f, 1e-3f);
    EXPECT_NEAR(object.transform().position().x, 0.0f, 1e-3f);
    // Stopping with true puts the object at the end values, here a scale of 3, instead of leaving
    // it where the tweens were.
    game::OrloTool::StopAnimation(object, true);
    EXPECT_NEAR(object.transform().localScale().x, 3.0f, 1e-3f);
    EXPECT_EQ(engine::Tween::CountOn(object), 0);
}

}  // namespace
