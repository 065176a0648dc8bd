// What every stage's props share: pieces placed by the layout kind, the per-prop hit counts of
// the run report, and a weapon part lying on a stage collected by a tap.
#include "engine/tween/TweenSystem.h"
#include "game/play/StageDropItemWeaponPartScript.h"
#include "game/play/StageProps.h"
#include "game/play/WeaponPartStageObjectScript.h"
#include "game/stages/StageLayout.h"
#include "tests/stages/StageFixture.h"

namespace game::testing {
namespace {

class StageSharedTest : public StageFixture {
protected:
    void TearDown() override {
        StageProps::hits.clear();
        StageDropItemWeaponPartScript::onPartCollected.Clear();
        StageFixture::TearDown();
    }
    /// A touch that begins and ends at once at a world point: a click on what lies there.
    void Tap(float x, float y) {
        play_scene_->TouchBegan(0, Screen(x, y));
        play_scene_->TouchEnded(0, Screen(x, y), Screen(x, y));
    }
};

TEST_F(StageSharedTest, PiecesMoveOnlyWhenThereIsAPieceToMove) {
    engine::GameObject& piece = MakeBox("Piece", 0.5f, 0.2f);
    StageLayout::ShiftWorldX(&piece, -0.25f);
    StageLayout::PlaceLocal(nullptr, {1, 1, 1});
    StageLayout::ScaleLocal(&piece, {1.0f, 1.3f, 1.0f});
    EXPECT_EQ(piece.transform().position(), engine::Vector3(0.25f, 0.2f, -0.5f));
    EXPECT_EQ(piece.transform().localScale(), engine::Vector3(1.0f, 1.3f, 1.0f));
    GameModel::screenRatio = 2;
    EXPECT_TRUE(StageLayout::IsFourThree());
    EXPECT_FALSE(StageLayout::IsNormal());
}

TEST_F(StageSharedTest, EveryActionOfAPropCountsUnderItsNameAndACopyCountsWithIt) {
    EXPECT_EQ(StageProps::PropName("Frog(Clone)(Clone)"), "Frog");
    engine::GameObject& go = MakeBox("Bell", 0.0f, 0.5f);
    go.AddComponent<StageObjectScript>();
    Step();
    Tap(0.0f, 0.5f);
    StageProps::CountHit("Bell(Clone)");
    EXPECT_EQ(StageProps::hits["Bell"], 2);
}

TEST_F(StageSharedTest, AWeaponPartOnTheStageIsTakenByOneTapIntoAnIcon) {
    scene_->AddSystem(std::make_unique<engine::TweenSystem>());
    play_scene_->weaponPartDropPrefab = engine::Resources::LoadPrefab("prefabs/play/WeaponPartPickup");
    engine::GameObject& go = MakeBox("CasePart", -0.4f, 0.1f);
    auto* part = go.AddComponent<WeaponPartStageObjectScript>();
    part->weaponPartID = WeaponPartID::Spring;
    part->isClickable = false;
    int icons = 0;
    StageDropItemWeaponPartScript::onPartCollected.Subscribe([&](engine::GameObject*, engine::GameObject*) { ++icons; });
    Step();
    Tap(-0.4f, 0.1f);
    StepSeconds(0.6f);
    EXPECT_EQ(icons, 0) << "not clickable yet: still behind its glass";
    part->isClickable = true;
    Tap(-0.4f, 0.1f);
    StepSeconds(0.6f);
    EXPECT_EQ(icons, 1);
    EXPECT_FALSE(go.activeSelf());
    part->ClickAction({}, {});
    StepSeconds(0.6f);
    EXPECT_EQ(icons, 1) << "taken once";
}

}  // namespace
}  // namespace game::testing
