// The playground stage: loaded from its prefab, its room and its pieces placed for the screen.
#include "engine/render/SpriteRenderer.h"
#include "game/play/StageRoom.h"
#include "game/stages/playground/PlaygroundStageScript.h"
#include "tests/play/PlayFixture.h"

namespace game::testing {
namespace {

// Loads the playground through the stage handler, as play does, and checks how it is laid out for
// different screens. The layout is a static value on the model that has to be set before the stage
// loads, so LoadOn sets it, removes the current stage and loads a new one. Tests then compare the
// room, the yard's pieces and the backdrop with the expected figures for that layout. A stage
// pointer from an earlier load must not be used after the next LoadOn.
class PlaygroundStageTest : public PlayFixture {
protected:
    void TearDown() override {
        // The layout is static and outlives the fixture, so it is put back to 0 lest a later test
        // load its stage for the wrong screen.
        GameModel::screenRatio = 0;
        PlayFixture::TearDown();
    }
    PlaygroundStageScript* Load() {
        stageHandler_->SelectStage(StageID::Playground);
        // Selecting does not make the stage available at once; time has to run before it is the
        // current one. The cast gives null if another stage, or none, is current, so callers
        // assert the result.
        StepSeconds(0.6f);
        return dynamic_cast<PlaygroundStageScript*>(play_scene_->GetCurrentStage());
    }
    /// The playground loaded afresh on stage layout LAYOUT.
    PlaygroundStageScript* LoadOn(int layout) {
        GameModel::screenRatio = layout;
        stageHandler_->RemoveCurrentStage();
        // Lets the removal take effect before the same stage is selected again.
        Step();
        return Load();
    }
};

TEST_F(PlaygroundStageTest, ThePlaygroundLoadsWithItsYardAndARoomAroundTheBossSpawn) {
    PlaygroundStageScript* stage = Load();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(play_scene_->GetCurrentStageID(), engine::ToInt(StageID::Playground));
    // Empty when no room can be made out from the stage, so it is asserted before anything is read
    // from it.
    const std::optional<StageRoom> room = StageRoom::Of(*stage);
    ASSERT_TRUE(room.has_value());
    EXPECT_TRUE(room->Contains(stage->bossSpawnPosition));
    EXPECT_LT(room->left, -1.5f);
    EXPECT_GT(room->right, 1.5f);
    // A renderer alone is not enough: its sprite must have been found too, or the piece would be
    // present but invisible.
    for (const auto& piece : {stage->layoutObject1, stage->layoutObject2}) {
        ASSERT_TRUE(piece);
        const auto* art = piece->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(art, nullptr) << piece->name();
        EXPECT_NE(art->CurrentSprite(), nullptr) << piece->name() << " has its art";
    }
}

TEST_F(PlaygroundStageTest, OnlyThe43ScreenLowersTheYardAndStretchesItsTwoPieces) {
    struct Case {
        int layout;
        float rootY, scaleY;
    };
    // Layout 2 is the 4:3 one. The root drops by 0.297 and the two pieces grow by 1.3 in height
    // alone; their width must stay at 1.
    for (const Case c : {Case{0, 0.0f, 1.0f}, Case{1, 0.0f, 1.0f}, Case{2, -0.297f, 1.3f}}) {
        SCOPED_TRACE("layout " + std::to_string(c.layout));
        PlaygroundStageScript* stage = LoadOn(c.layout);
        ASSERT_NE(stage, nullptr);
        EXPECT_NEAR(stage->transform().localPosition().y, c.rootY, 1e-5f);
        EXPECT_NEAR(stage->layoutObject1->transform().localScale().y, c.scaleY, 1e-5f);
        EXPECT_NEAR(stage->layoutObject2->transform().localScale().y, c.scaleY, 1e-5f);
        EXPECT_NEAR(stage->layoutObject1->transform().localScale().x, 1.0f, 1e-5f);
    }
}

// The sun is drawn on the scenery: the scenery keeps its shape on every screen, while the sky
// behind it stretches to fill the 4:3 screen's taller view from edge to edge.
TEST_F(PlaygroundStageTest, TheSceneryKeepsItsShapeAndTheSkyFillsTheViewOnEveryScreen) {
    struct Case {
        int layout;
        float aspect, halfHeight;
    };
    // Layout 1 is tried at two aspects, as the same placement has to serve both. The half height
    // is that of the view: 1 on the wider screens and 1.333 on 4:3.
    for (const Case c : {Case{0, 1.5f, 1.0f}, Case{1, 16.0f / 9.0f, 1.0f}, Case{1, 21.0f / 9.0f, 1.0f},
                         Case{2, 4.0f / 3.0f, 1.333f}}) {
        SCOPED_TRACE("aspect " + std::to_string(c.aspect));
        PlaygroundStageScript* stage = LoadOn(c.layout);
        ASSERT_NE(stage, nullptr);
        engine::Transform* scenery = stage->transform().Find("Background");
        engine::Transform* sky = stage->transform().Find("Sky");
        ASSERT_NE(scenery, nullptr);
        ASSERT_NE(sky, nullptr);
        // The scale includes that of the parents, so a stretch applied to the stage's root would
        // show up here as well.
        const engine::Vector3 shape = scenery->lossyScale();
        EXPECT_NEAR(shape.x, shape.y, 1e-5f) << "the scenery is drawn as it was made";
        const engine::Bounds art = sky->gameObject().GetComponent<engine::SpriteRenderer>()->GetBounds();
        // The sprite's bounds are local to the sky, so its corners are carried into world space
        // before they are compared with the view.
        const engine::Vector3 low = sky->TransformPoint(art.min());
        const engine::Vector3 high = sky->TransformPoint(art.max());
        // Half the view's width is its half height times the aspect: 2.333 at 21:9, but about
        // 1.777 at 4:3, where the extra demand is in height. The view is taken as centred on the
        // origin.
        const float halfWidth = c.halfHeight * c.aspect;
        EXPECT_LE(low.x, -halfWidth);
        EXPECT_GE(high.x, halfWidth);
        EXPECT_LE(low.y, -c.halfHeight);
        EXPECT_GE(high.y, c.halfHeight) << "sky up to the top of the screen";
    }
}

}  // namespace
}  // namespace game::testing
