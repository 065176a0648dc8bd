// The playground stage: loaded from its prefab, its room and its pieces placed for the screen.
#include "engine/render/SpriteRenderer.h"
#include "game/play/StageRoom.h"
#include "game/stages/playground/PlaygroundStageScript.h"
#include "tests/play/PlayFixture.h"

namespace game::testing {
namespace {

class PlaygroundStageTest : public PlayFixture {
protected:
    void TearDown() override {
        GameModel::screenRatio = 0;
        PlayFixture::TearDown();
    }
    PlaygroundStageScript* Load() {
        stageHandler_->SelectStage(StageID::Playground);
        StepSeconds(0.6f);
        return dynamic_cast<PlaygroundStageScript*>(play_scene_->GetCurrentStage());
    }
};

TEST_F(PlaygroundStageTest, ThePlaygroundLoadsWithItsYardAndARoomAroundTheBossSpawn) {
    PlaygroundStageScript* stage = Load();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(play_scene_->GetCurrentStageID(), engine::ToInt(StageID::Playground));
    const std::optional<StageRoom> room = StageRoom::Of(*stage);
    ASSERT_TRUE(room.has_value());
    EXPECT_TRUE(room->Contains(stage->bossSpawnPosition));
    EXPECT_LT(room->left, -1.5f);
    EXPECT_GT(room->right, 1.5f);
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
    for (const Case c : {Case{0, 0.0f, 1.0f}, Case{1, 0.0f, 1.0f}, Case{2, -0.297f, 1.3f}}) {
        SCOPED_TRACE("layout " + std::to_string(c.layout));
        GameModel::screenRatio = c.layout;
        stageHandler_->RemoveCurrentStage();
        Step();
        PlaygroundStageScript* stage = Load();
        ASSERT_NE(stage, nullptr);
        EXPECT_NEAR(stage->transform().localPosition().y, c.rootY, 1e-5f);
        EXPECT_NEAR(stage->layoutObject1->transform().localScale().y, c.scaleY, 1e-5f);
        EXPECT_NEAR(stage->layoutObject2->transform().localScale().y, c.scaleY, 1e-5f);
        EXPECT_NEAR(stage->layoutObject1->transform().localScale().x, 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace game::testing
