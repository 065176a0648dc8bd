// The spaceship's stage: zero gravity and no stand-up help while it exists (again after every
// boss spawn, each spawn pushed once), both restored when it goes, the floor with its hatch gap,
// the layout, and the map's way in.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/boss/BodyPart.h"
#include "game/play/OutterWallScript.h"
#include "game/ui/MapStageActions.h"
#include "tests/spaceship/SpaceshipFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class SpaceshipStage : public SpaceshipFixture {
protected:
    static bool Floating() {
        return PlaySceneController::gravity == 0.0f && !PlaySceneController::isGravityEnabled &&
               engine::Physics::gravity() == Vector3::zero && !BossScript::canStandUp;
    }
    static bool Normal() {
        return PlaySceneController::gravity == spaceship::kNormalGravity && PlaySceneController::isGravityEnabled &&
               BossScript::canStandUp;
    }
    static float HeadVelocityY(BossScript& boss) {
        return boss.head->GetComponent<engine::Rigidbody>()->velocity().y;
    }
    /// The rig's momentum along y, kg m/s.
    static float MomentumY(BossScript& boss) {
        float sum = 0.0f;
        for (const auto& part : boss.bodyParts) {
            if (const auto* body = part ? part->GetComponent<engine::Rigidbody>() : nullptr) sum += body->mass * body->velocity().y;
        }
        return sum;
    }
    /// Solid (non-trigger) colliders at POINT, and outer walls (triggers that hand back what left the room).
    static int SolidAt(const Vector3& point) {
        int solid = 0;
        for (const auto& collider : engine::Physics::OverlapSphere(point, 0.01f)) {
            if (collider && !collider->isTrigger) ++solid;
        }
        return solid;
    }
    static int OuterWallsAt(const Vector3& point) {
        int walls = 0;
        for (const auto& collider : engine::Physics::OverlapSphere(point, 0.01f)) {
            if (collider && collider->GetComponent<OutterWallScript>() != nullptr) ++walls;
        }
        return walls;
    }
};

TEST_F(SpaceshipStage, IsEnteredFromTheMap) {
    EXPECT_TRUE(MapStageActions::HasStageScene(StageID::Spaceship));
}

TEST_F(SpaceshipStage, GravityGoesOffAndTheStandUpHelpTooATenthOfASecondAfterTheStageAndEverySpawn) {
    BossScript* first = SpawnBoss();
    ASSERT_NE(first, nullptr);
    Step();
    ASSERT_NE(SpawnShip(), nullptr);
    EXPECT_TRUE(Normal()) << "nothing changes in the stage's first moments";
    StepSeconds(0.1f);
    EXPECT_TRUE(Floating());
    EXPECT_EQ(stage_->zeroGravityCount, 1);
    // The push down: 100 N on a 1.3 kg head for one step.
    EXPECT_LT(HeadVelocityY(*first), -0.5f);

    bossHandler_->RemoveBoss(first, true);
    Step();
    BossScript* second = SpawnBoss(BossID::Robot);
    ASSERT_NE(second, nullptr);
    Step(2);
    EXPECT_EQ(stage_->zeroGravityCount, 1);
    const float before = MomentumY(*second);
    StepSeconds(0.1f);
    EXPECT_EQ(stage_->zeroGravityCount, 2) << "once per spawn";
    // 100 N for one 0.02 s step: 2 kg m/s down, less what the rig's drag took since.
    const float pushed = MomentumY(*second) - before;
    EXPECT_LT(pushed, -1.6f);
    EXPECT_GT(pushed, -2.05f);
    EXPECT_TRUE(Floating());
    StepSeconds(1.0f);
    EXPECT_EQ(stage_->zeroGravityCount, 2) << "one push each, not a push every frame";
    EXPECT_GT(MomentumY(*second) - before, -2.05f);

    // A boss floats: with no gravity and his push spent, he drifts rather than falls.
    const float y0 = second->body->transform().position().y;
    StepSeconds(0.5f);
    EXPECT_GT(second->body->transform().position().y, y0 - 1.0f);
}

struct Leaving {
    const char* how;
    std::function<void(PlayScene&, StageHandler&)> leave;
    bool floatsAgain;  // the stage on show is the spaceship made again
};

TEST_F(SpaceshipStage, LeavingRestoresGravityAndTheStandUpHelpAndTheMenusResetFloatsAgain) {
    const Leaving cases[] = {
        {"the map, to the classroom", [](PlayScene& play, StageHandler&) { play.SelectStage(StageID::Classroom); }, false},
        {"a stage change", [](PlayScene&, StageHandler& stages) { stages.SpawnStage(StageID::Arcade); }, false},
        {"the menu's reset", [](PlayScene& play, StageHandler&) { play.ResetPlayScene(); }, true},
    };
    for (const Leaving& c : cases) {
        SCOPED_TRACE(c.how);
        SpawnBoss();
        ASSERT_NE(SpawnShip(), nullptr);
        StepSeconds(0.2f);
        ASSERT_TRUE(Floating());
        c.leave(*play_scene_, *stageHandler_);
        Step(2);
        EXPECT_TRUE(Normal());
        StepSeconds(0.3f);
        EXPECT_EQ(Floating(), c.floatsAgain);
        EXPECT_EQ(Normal(), !c.floatsAgain);
        stageHandler_->SpawnStage(StageID::Classroom);
        Step(2);
        bossHandler_->RemoveAllBosses();
        Step();
    }
}

TEST_F(SpaceshipStage, TheFloorLeavesTheHatchsGapOpenBelowIt) {
    ASSERT_NE(SpawnShip(), nullptr);
    StepSeconds(0.6f);
    EXPECT_NEAR(stage_->floorY(), -0.7f, 1e-4f) << "the left piece gives the floor's height";
    SpaceshipHatchScript* hatch = Hatch();
    ASSERT_NE(hatch, nullptr);
    const float x = hatch->transform().position().x;
    // The outer floor lies 0.1 under the floor's pieces; below the floor's bottom (-1.0) only it is met.
    EXPECT_EQ(OuterWallsAt({x, -1.05f, -0.5f}), 0) << "under the hatch";
    EXPECT_EQ(OuterWallsAt({x - 1.0f, -1.05f, -0.5f}), 1) << "under the left piece";
    EXPECT_EQ(OuterWallsAt({x + 1.0f, -1.05f, -0.5f}), 1) << "under the right piece";
    EXPECT_EQ(SolidAt({x, -1.05f, -0.5f}), 0);
    EXPECT_EQ(SolidAt({x, -0.75f, -0.5f}), 1) << "the shut door is floor";
}

TEST_F(SpaceshipStage, TheHatchTheMechAndTheWindowsAreInViewOnEveryScreenShape) {
    for (const ScreenLayout layout : {ScreenLayout::Normal, ScreenLayout::Wide, ScreenLayout::FourByThree}) {
        SCOPED_TRACE(static_cast<int>(layout));
        ASSERT_NE(SpawnShip(layout), nullptr);
        Step();
        EXPECT_NEAR(stage_->transform().localPosition().y, layout == ScreenLayout::FourByThree ? -0.33f : 0.0f, 1e-5f);
        const float halfH = mainCamera_->orthographicSize;
        const float halfW = halfH * mainCamera_->aspect();
        const Vector3 eye = mainCamera_->transform().position();
        auto inView = [&](const char* path, float margin) {
            engine::GameObject* piece = Find(path);
            if (piece == nullptr) return false;
            const Vector3 p = piece->transform().position();
            return std::fabs(p.x - eye.x) <= halfW - margin && std::fabs(p.y - eye.y) <= halfH - margin;
        };
        EXPECT_TRUE(inView("Hatch/Door", 0.05f));
        EXPECT_TRUE(inView("Mech", 0.4f));
        EXPECT_TRUE(inView("Mech/Launcher0", 0.05f));
        // The figure's passes start and end at the windows' sides, at its three heights.
        SpaceshipStageScript& ship = *stage_;
        const Vector3 at = ship.transform().position();
        for (const float y : {-0.478f, 0.281f}) {
            EXPECT_LE(std::fabs(at.y + y - eye.y), halfH) << y;
        }
        stageHandler_->SpawnStage(StageID::Classroom);
        Step(2);
    }
}

}  // namespace
}  // namespace game::testing
