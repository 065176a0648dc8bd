/*
 * Checks the game camera's zoom, boss following and shake in a small play scene with one boss head
 * and one stage. The fixture wires camera, border, boss and stage together, and FollowStage gives
 * the stage its limits and waits until the camera has read them. Tests then move the head or call
 * the script, run frames, and compare position, size and border alpha. FollowStage comes before
 * the head is moved in these tests, so the camera starts from the origin.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/CameraFollowScript.h"
#include "game/toolkit/CameraScript.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/StageScript.h"
#include "tests/common/BarePlayScene.h"
#include "tests/toolkit/ToolkitScene.h"

namespace {

using game::CameraScript;
using game::testing::ToolkitScene;

class GameCamera : public ToolkitScene {
protected:
    // An orthographic size of 1 with aspect 1.5 gives a view of half width 1.5 and half height 1,
    // which the expected positions build on. Boss, head and stage scripts are disabled before any
    // frame runs, so only the tests move the head.
    GameCamera() {
        engine::GameObject& eye = scene.CreateGameObject("Main Camera");
        camera = eye.AddComponent<engine::Camera>();
        camera->orthographicSize = 1.0f;
        camera->SetAspect(1.5f);
        engine::GameObject& border = scene.CreateGameObject("border");
        border.transform().SetParent(&eye.transform(), false);
        borderSprite = border.AddComponent<engine::SpriteRenderer>();
        script = eye.AddComponent<CameraScript>();
        script->borderSprite = borderSprite;
        // The play scene the camera follows: its current boss (only a head, idle) and stage.
        play = &game::testing::AddBarePlayScene(scene);
        boss = scene.CreateGameObject("boss").AddComponent<game::BossScript>();
        boss->SetEnabled(false);
        engine::GameObject& headObject = scene.CreateGameObject("head");
        game::BodyPart* headPart = headObject.AddComponent<game::BodyPart>();
        headPart->SetEnabled(false);
        boss->head = headPart;
        head = &headObject.transform();
        play->bossHandler->AddBoss(boss);
        play->bossHandler->currentBoss = boss;
        stage = &scene.CreateGameObject("stage");
        auto* stageScript = stage->AddComponent<game::StageScript>();
        stageScript->SetEnabled(false);
        play->stageHandler->currentStage = stageScript;
    }
    // The screen ratio is a static that outlives the fixture. Left at Wide it would keep the next
    // test's dead zone at 0.5, where the normal layout expects 0.4.
    ~GameCamera() override { game::GameModel::screenRatio = 0; }

    // The limits apply to the edges of the view, not to its centre: with a half width of 1.5 the
    // centre can reach 5 - 1.5 = 3.5 in x.
    void FollowStage(bool x, bool y) {
        auto* follow = stage->AddComponent<game::CameraFollowScript>();
        follow->followBossX = x;
        follow->followBossY = y;
        follow->minX = -5;
        follow->maxX = 5;
        follow->minY = -3;
        follow->maxY = 3;
        follow->bossBoundX = 0.5f;
        follow->bossBoundY = 0.5f;
        RunSeconds(0.6);  // the stage settings are read 0.5 s after start
    }
    engine::Vector3 Position() const { return script->transform().position(); }

    // These point at objects the scene owns, so a test that destroys one must not use its pointer
    // afterwards.
    engine::Camera* camera = nullptr;
    engine::SpriteRenderer* borderSprite = nullptr;
    CameraScript* script = nullptr;
    engine::Transform* head = nullptr;
    engine::GameObject* stage = nullptr;
    game::PlayScene* play = nullptr;
    game::BossScript* boss = nullptr;
};

// Zooming to 0.5 over 1 s passes size 0.75 at half time, when the camera is already centred on the
// head. The border does not follow in proportion: half of 0.85 would be 0.425, outside the
// tolerance around 0.35.
TEST_F(GameCamera, ZoomHalvesHoldsAndReturnsWithTheBorder) {
    FollowStage(false, false);
    head->SetPosition({0.3f, 0.2f, 0});
    script->ZoomToTransform(0.5f, 1.0f, head);
    EXPECT_TRUE(script->isInZoomSequence());
    RunSeconds(0.5);
    EXPECT_NEAR(camera->orthographicSize, 0.75f, 0.03f);
    EXPECT_NEAR(script->GetBorderAlpha(), 0.35f, 0.05f);
    EXPECT_NEAR(Position().x, 0.3f, 1e-4f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 0.5f);
    EXPECT_TRUE(script->isZoomHolding);
    EXPECT_FLOAT_EQ(script->GetBorderAlpha(), 0.85f);
    script->ZoomToTransform(0.1f, 5.0f, head);  // ignored while holding
    RunSeconds(2.2);
    EXPECT_FALSE(script->isInZoomSequence());
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1.0f);
    EXPECT_FLOAT_EQ(script->GetBorderAlpha(), 0.0f);
    EXPECT_EQ(Position(), engine::Vector3::zero);  // no follow on this stage: back to the origin
}

// The wide layout matters for the first check: with the normal layout's 0.4 a head at 0.5 would
// already be outside the zone.
TEST_F(GameCamera, FollowLeavesTheDeadZoneStrictlyAndSlowsWhileDragged) {
    game::GameModel::screenRatio = static_cast<int>(game::ScreenLayout::Wide);  // keeps the dead zone at 0.5
    FollowStage(true, false);
    head->SetPosition({0.5f, 0, 0});
    RunSeconds(0.1);
    EXPECT_TRUE(script->isFollowSettled);  // exactly on the bound: no follow
    head->SetPosition({4.0f, 0, 0});
    // The first frame only ends the settled state; the movement is measured after the second.
    scene.RunFrame(game::testing::kFrame);
    EXPECT_FALSE(script->isFollowSettled);
    scene.RunFrame(game::testing::kFrame);
    // A tenth of the way to the target (the head clamped so the view of half width 1.5 stays
    // inside the bound of 5: x 3.5), capped at 0.4 per frame.
    EXPECT_NEAR(Position().x, 0.35f, 1e-4f);
    // The gap is now 3.15, so a tenth would be 0.315; the cap of 0.04 gives 0.35 + 0.04 = 0.39.
    boss->SetBeingDragged(true);
    scene.RunFrame(game::testing::kFrame);
    EXPECT_NEAR(Position().x, 0.39f, 1e-4f);  // capped at 0.04 while the boss is dragged
    script->transform().SetPosition({-3, 0, 0});
    // The script keeps its own record of the position, so it is moved together with the transform.
    // The gap then is 3.5 + 3 = 6.5.
    script->lastPosition = {-3, 0, 0};
    boss->SetBeingDragged(false);
    scene.RunFrame(game::testing::kFrame);
    EXPECT_NEAR(Position().x, -2.6f, 1e-4f);  // 0.65 wanted, 0.4 allowed
    boss->SetBeingDragged(false);
    // Steps stay at 0.4 until the gap falls to 4, then it shrinks by a tenth per frame. Coming
    // within 0.001 takes some 80 frames more, hence the long wait.
    RunSeconds(4.0);
    // The view (half width 1.5) stays inside the bound of 5.
    EXPECT_NEAR(Position().x, 3.5f, 1e-3f);
    EXPECT_TRUE(script->isFollowSettled);
}

// The amount falls by 0.125 per frame, from 0.5 to 0.375, and after the renewal from 0.25 to 0 in
// two frames. These fractions are exact in binary, so no rounding adds a frame.
TEST_F(GameCamera, ShakeDiesAwayPerFrameAndRenewalKeepsTheRest) {
    FollowStage(false, false);
    script->shakeCamera(0.5f, 0.125f);
    scene.RunFrame(game::testing::kFrame);
    EXPECT_GT(Position().magnitude(), 0.0f);
    EXPECT_FLOAT_EQ(script->shakeAmount, 0.375f);
    script->shakeCamera(0.25f, 0.125f);  // renewed: same rest position
    // The camera is displaced when the shake is renewed. Taking its current position as the rest
    // would leave it off the origin afterwards.
    EXPECT_EQ(script->shakeRestPosition, engine::Vector3::zero);
    for (int i = 0; i < 2; ++i) scene.RunFrame(game::testing::kFrame);
    EXPECT_LE(script->shakeAmount, 0.0f);
    // The shake ends in the frame after the amount runs out, and that frame also puts the camera
    // back.
    scene.RunFrame(game::testing::kFrame);
    EXPECT_FALSE(script->isShaking);
    EXPECT_EQ(Position(), engine::Vector3::zero);
}

// Only the x zone is narrowed, from 0.5 to 0.4. The right bound is stored as the stage gives it,
// 5, without the view's half width taken off.
TEST_F(GameCamera, TheNormalLayoutNarrowsTheStageDeadZone) {
    FollowStage(true, true);
    EXPECT_FLOAT_EQ(script->bossBoundX, 0.4f);
    EXPECT_FLOAT_EQ(script->bossBoundY, 0.5f);
    EXPECT_FLOAT_EQ(script->cameraBoundRight, 5.0f);
}

// The boss is removed before the stage settings are read, so that step has to cope with null too.
// A shake with no decay would never end by itself, so a camera at the origin shows that it was not
// applied.
TEST_F(GameCamera, WithoutABossTheCameraOnlyWaits) {
    play->bossHandler->currentBoss = nullptr;
    FollowStage(true, true);
    head->SetPosition({4, 2, 0});
    script->shakeCamera(1.0f, 0.0f);
    RunSeconds(0.5);
    EXPECT_EQ(Position(), engine::Vector3::zero);
}

TEST_F(GameCamera, AStageWithoutSettingsKeepsTheCameraWhereItIs) {
    FollowStage(true, true);
    head->SetPosition({3, 1, 0});
    // The camera must come to rest first, or the remaining glide would count as movement against
    // the saved position.
    RunSeconds(3.0);
    const engine::Vector3 before = Position();
    scene.Destroy(*stage->GetComponent<game::CameraFollowScript>());
    // The handler is called by hand to make the camera look for settings again. The 1 s wait
    // exceeds the 0.5 s reading delay, and only then does the head cross to the other side.
    script->stageChangedHandler(game::StageID{});
    RunSeconds(1.0);
    head->SetPosition({-3, -1, 0});
    RunSeconds(1.0);
    EXPECT_NEAR((Position() - before).magnitude(), 0.0f, 1e-4f);
}

}  // namespace
