// The bonus round's displays: the combo count's labels, bar, border and milestones, its final
// flight and reset; the eight knock-out lights with the objective button's beat and the countdown.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/boss/BossScript.h"
#include "game/toolkit/CameraScript.h"
#include "game/ui/ComboScript.h"
#include "tests/hud/HudFixture.h"

namespace game::testing {
namespace {

// Drives the combo display by calling its methods directly and stepping frames with Run. Frames
// last 0.02 s, since 25 of them make 0.5 s in the countdown test below, so frame counts here
// convert to seconds.
class ComboTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        combo_ = PlayScene::instance->comboController.Get();
        ASSERT_NE(combo_, nullptr);
        // Alpha and Depth index labels 0 to 2 unchecked, so a different label count has to stop
        // the test here; a fatal failure in SetUp skips the test body.
        ASSERT_EQ(combo_->comboLabels.size(), 3u);
    }
    float Alpha(int label) const { return combo_->comboLabelTexts[label]->color.a; }
    float Depth(int label) const { return combo_->comboLabels[label]->transform().localPosition().z; }
    int Milestones() const {
        int n = 0;
        // rfind with start 0 matches only at the beginning of the name, so this is a prefix test,
        // and its bool adds 0 or 1. Only root objects are looked at: an effect parented to
        // something else would not be counted.
        for (const engine::GameObject* object : scene_->RootObjects()) n += object->name().rfind("ComboMilestone", 0) == 0;
        return n;
    }
    ComboScript* combo_ = nullptr;
};

TEST_F(ComboTest, CountsTakeTheLabelsInTurnAndOlderOnesFade) {
    combo_->ShowText();
    EXPECT_EQ(combo_->labelIndex, 1) << "the first count lands on label 1";
    EXPECT_EQ(combo_->comboLabelTexts[1]->Text(), "0");
    // The index wraps over three labels: 0 is on label 1, then 1 goes to label 2, 2 to label 0 and
    // 3 to label 1 again.
    for (int n = 1; n <= 3; ++n) combo_->DisplayCombo(n);  // two slices in one frame among them
    EXPECT_EQ(combo_->labelIndex, 1) << "the fourth count is on label 1 again";
    EXPECT_EQ(combo_->comboLabelTexts[1]->Text(), "3");
    EXPECT_FLOAT_EQ(Depth(1), ComboScript::activeLabelDepth);
    EXPECT_FLOAT_EQ(Depth(0), 0.0f);
    EXPECT_FLOAT_EQ(Depth(2), 0.0f);
    const float z = combo_->comboLabels[1]->transform().localEulerAngles().z;
    // Folds the angle into a signed tilt so the range check works across zero: 350 becomes -10,
    // while 15 stays 15.
    const float tilt = z > 180.0f ? z - 360.0f : z;
    EXPECT_GE(tilt, -20.5f);
    EXPECT_LE(tilt, 19.5f);
    EXPECT_GT(combo_->comboLabels[1]->transform().localScale().x, 1.4f) << "pops in large";
    Run(5);
    EXPECT_FLOAT_EQ(Alpha(1), 1.0f) << "the newest keeps its alpha";
    EXPECT_LT(Alpha(0), 0.8f);
    EXPECT_LT(Alpha(2), 0.8f) << "the count shown a moment ago fades at once";
    EXPECT_NEAR(combo_->comboLabels[1]->transform().localScale().x, 1.0f, 1e-4f) << "shrinks back to normal";
    // Lands on label 2, which makes label 1 an older count.
    combo_->DisplayCombo(4);
    Run(3);
    EXPECT_LT(Alpha(1), 1.0f) << "pushed back, it fades";
}

TEST_F(ComboTest, TheCountGreensOutFillsTheBarAndDarkensTheBorder) {
    CameraScript* camera = PlayScene::instance->cameraScript.Get();
    ASSERT_NE(camera, nullptr);
    const bool hasBorder = static_cast<bool>(camera->borderSprite);
    const engine::Transform& fill = combo_->barFill->transform();
    struct Case {
        int count;
        float green, border, fill;
        // A running total, so the cases must stay in ascending order on the same combo.
        int milestones;  // effects spawned so far
    };
    int shown = 0;
    // Green is 1 - count/100 and the border alpha count/50, neither of them clamped: 140 gives
    // -0.4 and 2.8. The fill is count/100 but stops at 1. Milestones come at 100, 110, 120 and
    // 130, so 105 and 140 add none.
    for (const Case c : {Case{0, 1.0f, 0.0f, 0.0f, 0}, Case{25, 0.75f, 0.5f, 0.25f, 0}, Case{50, 0.5f, 1.0f, 0.5f, 0},
                         Case{100, 0.0f, 2.0f, 1.0f, 1}, Case{105, -0.05f, 2.1f, 1.0f, 1}, Case{110, -0.1f, 2.2f, 1.0f, 2},
                         Case{120, -0.2f, 2.4f, 1.0f, 3}, Case{130, -0.3f, 2.6f, 1.0f, 4}, Case{140, -0.4f, 2.8f, 1.0f, 4}}) {
        combo_->DisplayCombo(c.count);
        // Read after the call, because each count moves on to another label.
        shown = combo_->labelIndex;
        EXPECT_NEAR(combo_->comboLabelTexts[shown]->color.g, c.green, 1e-5f) << c.count;
        if (hasBorder) {
            EXPECT_NEAR(camera->GetBorderAlpha(), c.border, 1e-5f) << c.count;
        }
        EXPECT_NEAR(fill.localScale().y, c.fill, 1e-5f) << c.count;
        const float y = combo_->barEmptyPosition.y + (combo_->barFullPosition.y - combo_->barEmptyPosition.y) * c.fill;
        EXPECT_NEAR(fill.localPosition().y, y, 1e-5f) << c.count << ": grows from the empty anchor, stops at its full place";
        EXPECT_EQ(combo_->milestonesReached, c.milestones) << c.count;
    }
    // No frame runs during the loop, so the spawned effects have had no time to expire.
    EXPECT_EQ(Milestones(), 4);
}

TEST_F(ComboTest, TheFinalScoreFliesToTheMiddleGrowsAndResets) {
    combo_->ShowText();
    combo_->DisplayCombo(42);
    const engine::Vector3 home = combo_->transform().localPosition();
    ExpectNear(home, combo_->displayPosition);
    combo_->ShowFinalScore();
    EXPECT_FLOAT_EQ(combo_->barFill->GetComponent<engine::SpriteRenderer>()->color.a, 0.0f);
    // 1.1 s in, the display is at the camera's centre; the 100 frames further down bring it to 3.1
    // s.
    Run(55);
    const engine::Vector3 camera = PlayScene::instance->mainCamera->transform().position();
    EXPECT_NEAR(combo_->transform().position().x, camera.x, 1e-3f);
    EXPECT_NEAR(combo_->transform().position().y, camera.y, 1e-3f);
    EXPECT_GT(combo_->transform().localScale().x, 1.2f);
    Run(100);  // past the three seconds
    ExpectNear(combo_->transform().localPosition(), combo_->displayPosition);
    ExpectNear(combo_->transform().localScale(), {1.0f, 1.0f, 1.0f});
    for (int i = 0; i < 3; ++i) EXPECT_LE(Alpha(i), 0.0f) << "hidden";
}

class KillCounterTest : public HudTest {
protected:
    int LightsOn() const {
        int n = 0;
        // Only a full alpha of exactly 1 counts as lit; a dimmed light is off.
        for (const auto& light : hud_->killCounterLights) n += light->color.a == 1.0f;
        return n;
    }
    bool On(int i) const { return hud_->killCounterLights[i]->color.a == 1.0f; }
    float ButtonScale() const { return hud_->objectiveButton->transform().localScale().x; }
};

TEST_F(KillCounterTest, EachKnockOutLightsItsOwnLight) {
    ASSERT_EQ(hud_->killCounterLights.size(), 8u);
    EXPECT_EQ(LightsOn(), 0);
    for (int n = 1; n <= 3; ++n) BossScript::onFNKillCount.Invoke(n);
    EXPECT_EQ(LightsOn(), 3);
    // Count n lights index n - 1, so 5 lights index 4 and leaves index 3 dark.
    BossScript::onFNKillCount.Invoke(5);
    EXPECT_TRUE(On(4));
    EXPECT_FALSE(On(3)) << "a skipped count leaves its light off";
    BossScript::onFNKillCount.Invoke(9);
    EXPECT_EQ(hud_->KillCounter(), 9);
    EXPECT_EQ(LightsOn(), 4) << "past eight only the count changes";
    BossScript::onFNKillCount.Invoke(0);
    EXPECT_EQ(LightsOn(), 0);
}

TEST_F(KillCounterTest, EightBeatsTheObjectiveButtonUntilReset) {
    ASSERT_TRUE(hud_->objectiveButton);
    BossScript::onFNKillCount.Invoke(8);
    EXPECT_EQ(LightsOn(), 8);
    // The scale rises and falls, so the peak over 50 frames is kept; a single sample could fall
    // between beats.
    float biggest = 1.0f;
    for (int frame = 0; frame < 50; ++frame) {
        Run(1);
        biggest = std::fmax(biggest, ButtonScale());
    }
    EXPECT_GT(biggest, 1.15f) << "the button beats";
    Run(3);
    BossScript::onFNKillCount.Invoke(0);
    EXPECT_FLOAT_EQ(ButtonScale(), 1.0f);
    Run(20);
    EXPECT_FLOAT_EQ(ButtonScale(), 1.0f) << "the beat is stopped, not only reset";
    EXPECT_EQ(LightsOn(), 0);
}

TEST_F(KillCounterTest, TheCountdownPutsOneLightOutEachEighth) {
    BossScript::onFNKillCount.Invoke(8);
    Run(7);
    BossScript::onFNCountDown.Invoke(4.0f);
    // 4 s over eight lights is 0.5 s each. This extra frame puts every check just past its edge:
    // the first comes after 26 frames, or 0.52 s.
    Run(1);
    EXPECT_EQ(LightsOn(), 8);
    for (int out = 1; out <= 8; ++out) {
        Run(25);  // 0.5 s
        EXPECT_EQ(LightsOn(), 8 - out) << out;
        // With that many out, index out is the first still lit; at 8 there is no such light to ask
        // for.
        if (out < 8) {
            EXPECT_TRUE(On(out)) << "they go out from the first";
        }
    }
    // The scale may have stopped anywhere in the beat, so it is compared with itself 0.6 s later
    // and not with 1.
    const float scale = ButtonScale();
    Run(30);
    EXPECT_FLOAT_EQ(ButtonScale(), scale) << "the beat stopped with the countdown";
}

}  // namespace
}  // namespace game::testing
