// Prop click, swipe and drag; slow motion's time scale and fixed step; the screen flash.
#include "engine/render/SpriteRenderer.h"
#include "game/play/StageObjectScript.h"
#include "game/play/WhiteLightScript.h"
#include "tests/play/PlayFixture.h"

namespace game::testing {
namespace {

// Drives stage props and the play scene's time, cover and flash controls directly and checks their
// limits. A recording prop counts the clicks and swipes that StageObjectScript recognises and
// keeps the object a drag was applied to. Gestures skip camera picking: they call TouchAction with
// Began, let frames pass, then call it with Ended, so the frames in between are the length of the
// touch. The remaining tests change the play scene or a flash object and step the scene to see
// when the effect arrives and ends.
class GestureProp : public StageObjectScript {
public:
    int clicks = 0;
    int swipes = 0;
    float strength = -1.0f;
    engine::GameObject* applied = nullptr;
    void ClickAction(const engine::Vector3&, const engine::Vector3&) override { ++clicks; }
    void SwipeAction(const engine::Vector2&, float s) override {
        ++swipes;
        strength = s;
    }
    void ApplyStageObjectAction(engine::GameObject* target) override { applied = target; }
};

class PropAndTimeTest : public PlayFixture {
protected:
    GestureProp& Prop(bool clickable, bool swipeable, bool drag) {
        engine::GameObject& go = MakeBox("Prop", 0, 0);
        auto* prop = go.AddComponent<GestureProp>();
        prop->isClickable = clickable;
        prop->isSwipeable = swipeable;
        prop->isDragApplied = drag;
        // One frame lets the new prop start before a gesture reaches it.
        Step();
        return *prop;
    }
    void Gesture(GestureProp& prop, float seconds, float length, engine::GameObject* releasedOn = nullptr) {
        prop.TouchAction(&prop.gameObject(), {0, 0, 0}, {0, 0, 0}, TouchType::Began);
        // Time passes in whole frames, rounded to the nearest: 0.1 s is 5 frames and 0.26 s is 13.
        StepSeconds(seconds);
        prop.TouchAction(releasedOn, {0, 0, 0}, {length, 0, 0}, TouchType::Ended);
    }
};

TEST_F(PropAndTimeTest, AShortStillTouchClicksALongOneDoesNot) {
    struct Case {
        float seconds;
        float wobble;
        int clicks;
    };
    // The first case clicks; each of the others changes one value only. So 0.26 s is too long and
    // a move of 0.08 too far, while 0.1 s and 0.05 are within the limits.
    for (const Case c : {Case{0.1f, 0.05f, 1}, Case{0.26f, 0.05f, 0}, Case{0.1f, 0.08f, 0}}) {
        // A new prop for each case starts its count at 0.
        GestureProp& prop = Prop(true, false, false);
        Gesture(prop, c.seconds, c.wobble);
        EXPECT_EQ(prop.clicks, c.clicks) << c.seconds << " " << c.wobble;
    }
}

TEST_F(PropAndTimeTest, SwipeStrengthGrowsWithSpeedAndIsCapped) {
    // Strength is length / seconds² / 40, at most 1: here 1 / 0.0225 / 40 is about 1.11 and is cut
    // to 1.
    EXPECT_FLOAT_EQ(StageObjectScript::SwipeStrength(1.0f, 0.15f), 1.0f);
    EXPECT_NEAR(StageObjectScript::SwipeStrength(0.09f, 0.29f), 0.09f / 0.0841f / 40.0f, 1e-4f);
    EXPECT_FLOAT_EQ(StageObjectScript::SwipeStrength(0.0f, 0.1f), 0.0f);
    // Began and ended in one frame: a finite strength, not a division by zero.
    EXPECT_TRUE(std::isfinite(StageObjectScript::SwipeStrength(0.01f, 0.0f)));
    GestureProp& both = Prop(true, true, false);
    Gesture(both, 0.1f, 0.05f);
    EXPECT_EQ(both.clicks, 1) << "a short tap is a click and a swipe";
    EXPECT_EQ(both.swipes, 1);
    GestureProp& slow = Prop(false, true, false);
    // A length of 1.0 in 0.4 s is no swipe although 0.05 in 0.1 s was one, so distance alone does
    // not make a swipe.
    Gesture(slow, 0.4f, 1.0f);
    EXPECT_EQ(slow.swipes, 0);
}

TEST_F(PropAndTimeTest, ADragShowsTheTrailAndIsAppliedWhereTheFingerLifts) {
    GestureProp& prop = Prop(false, false, true);
    engine::GameObject& target = MakeBox("Target", 1, 0);
    prop.TouchAction(&prop.gameObject(), {0, 0, 0}, {0, 0, 0}, TouchType::Began);
    EXPECT_TRUE(play_scene_->isDraggingDots);
    // The object passed with Ended, not the prop where the drag began, is the one that receives
    // the action.
    prop.TouchAction(&target, {0, 0, 0}, {1, 0, 0}, TouchType::Ended);
    EXPECT_EQ(prop.applied, &target);
}

TEST_F(PropAndTimeTest, SlowMotionScalesTimeAndTheFixedStepAndASecondCallRestartsIt) {
    Step();
    play_scene_->AlterTime(0.3f, 5.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.006f);
    // The duration runs in unscaled time. After the second call, 0.9 s of frames at half speed
    // leave the 1 s effect on, and 1.1 s end it; scaled time would have reached only 0.55 s.
    StepSeconds(2.0f);
    play_scene_->AlterTime(0.5f, 1.0f);
    // Taken from the normal step, 0.02 * 0.5, and not from the already slowed 0.006.
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.01f);
    StepSeconds(0.9f);
    EXPECT_TRUE(play_scene_->isTimeAltered);
    StepSeconds(0.2f);
    EXPECT_FALSE(play_scene_->isTimeAltered);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the first revert never ran late";
}

TEST_F(PropAndTimeTest, CoversHoldUntilTheLastIsCleared) {
    Step();
    play_scene_->UpdatePlaySceneCovers(PlaySceneCover::WorldMap, true);
    play_scene_->UpdatePlaySceneCovers(PlaySceneCover::ChestGame, true);
    // One cover is still up at this point, so a single shared flag would wrongly report the scene
    // as uncovered.
    play_scene_->UpdatePlaySceneCovers(PlaySceneCover::WorldMap, false);
    EXPECT_TRUE(play_scene_->isPlaySceneCovered);
    play_scene_->UpdatePlaySceneCovers(PlaySceneCover::ChestGame, false);
    EXPECT_FALSE(play_scene_->isPlaySceneCovered);
}

TEST_F(PropAndTimeTest, TheFlashFadesInGameTimeAndHidesWhenClear) {
    engine::GameObject& go = scene_->CreateGameObject("Flash");
    go.AddComponent<engine::SpriteRenderer>();
    auto* flash = go.AddComponent<WhiteLightScript>();
    Step();
    flash->SetAlpha(1.5f);
    EXPECT_FLOAT_EQ(flash->alpha, 1.0f);
    flash->SetAlpha(-1.0f);
    // The depth follows the alpha on the next frame, so a step is needed before it is read.
    Step();
    EXPECT_FLOAT_EQ(go.transform().localPosition().z, WhiteLightScript::kHiddenDepth);
    flash->SetAlpha(0.8f, 0.5f);
    // Rounds to 13 frames, 0.26 s of the 0.5 s fade from 0 to 0.8, so alpha is near 0.416 and the
    // tolerance has to cover the extra half frame.
    StepSeconds(0.25f);
    EXPECT_NEAR(flash->alpha, 0.4f, 0.05f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(flash->alpha, 0.8f);
    Step();
    EXPECT_FLOAT_EQ(go.transform().localPosition().z, WhiteLightScript::kFrontDepth);
}

}  // namespace
}  // namespace game::testing
