// Every stage entered from the map; what every stage's props share: props placed by the layout
// kind, the per-prop hit counts of the run report, a weapon part lying on a stage collected by a
// tap, and the bits of a hit kept inside the room.
#include <string>
#include <vector>

#include "engine/base/EnumInfo.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "game/play/StageDropItemWeaponPartScript.h"
#include "game/play/StageProps.h"
#include "game/play/WeaponPartStageObjectScript.h"
#include "game/stages/StageLayout.h"
#include "game/state/StageInfo.h"
#include "game/state/StageState.h"
#include "game/ui/MapStageActions.h"
#include "game/ui/MapTapRoute.h"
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

// Every stage of the map's table, once unlocked, is entered from its icon, and its scene is there:
// the stage spawned from its prefab is the one asked for.
TEST_F(StageSharedTest, EveryUnlockedStageOfTheMapEntersItsOwnScene) {
    ASSERT_FALSE(model_->catalogues.stageInfoDict.empty());
    for (const auto& [id, info] : model_->catalogues.stageInfoDict) {
        SCOPED_TRACE(std::string(engine::EnumName(id)));
        info->stageState = static_cast<int>(StageState::Unlocked);
        EXPECT_EQ(MapStageActions::RouteTap(info.get()), MapTapRoute::EnterStage);
        const StageScript* stage = Spawn(id);
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->stageID, id);
    }
}

// The bits a hit throws (splinters, sparks, stars) stay inside the room on both stages: a wide
// screen shows the picture past the invisible side walls, where they would fly on.
TEST_F(StageSharedTest, TheBitsOfAHitStayInsideTheRoom) {
    for (const StageID id : {StageID::Classroom, StageID::Playground}) {
        for (const char* effect : {"Splinter", "Spark", "BonkStar"}) {
            SCOPED_TRACE(std::string(engine::EnumName(id)) + " " + effect);
            StageScript* stage = Spawn(id, ScreenLayout::Wide);
            ASSERT_NE(stage, nullptr);
            const engine::GameObject* prefab = engine::Resources::LoadPrefab(std::string("prefabs/effects/") + effect);
            ASSERT_NE(prefab, nullptr);
            const float right = stage->rightWall->GetComponent<engine::Collider>()->bounds().min().x;
            const float left = stage->leftWall->GetComponent<engine::Collider>()->bounds().max().x;
            std::vector<engine::Ref<engine::GameObject>> bits;
            for (int i = 0; i < 16; ++i) {
                const float x = i % 2 == 0 ? right - 0.02f : left + 0.02f;
                // Turned so that their own up points at the wall next to them.
                const float turn = i % 2 == 0 ? -90.0f : 90.0f;
                bits.emplace_back(engine::Object::Instantiate(prefab, {x, 0.0f, -0.6f}, engine::Quaternion::Euler(0, 0, turn)));
            }
            for (int frame = 0; frame < 20; ++frame) {
                Step();
                for (const auto& bit : bits) {
                    if (!bit) continue;
                    const float x = bit->transform().position().x;
                    EXPECT_LE(x, right + 1e-4f);
                    EXPECT_GE(x, left - 1e-4f);
                }
            }
            for (const auto& bit : bits) engine::Object::Destroy(bit.Get());
            stageHandler_->RemoveCurrentStage();
            Step();
        }
    }
}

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
