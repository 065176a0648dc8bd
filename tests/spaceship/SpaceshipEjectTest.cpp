// The ejected figure: placed outside the windows, sent across with a spin, drifting with neither
// gravity nor drag, the sides alternating, gone once out of the five-unit square, and a figure
// that lacks a part removed at once.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BubbleScript.h"
#include "game/boss/BodyPart.h"
#include "game/stages/spaceship/SpaceshipEjectBossScript.h"
#include "tests/spaceship/SpaceshipFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class SpaceshipEject : public SpaceshipFixture {
protected:
    void SetUp() override {
        SpaceshipFixture::SetUp();
        ASSERT_NE(SpawnShip(), nullptr);
        StepSeconds(0.6f);
        boss_ = SpawnBoss();
        ASSERT_TRUE(boss_);
        StepSeconds(0.2f);
    }
    /// Ejects the current boss as the hatch does, straight away.
    engine::GameObject& Eject() {
        SpaceshipHatchScript* hatch = Hatch();
        engine::GameObject& figure = boss_->gameObject();
        hatch->bossInHatch = boss_.Get();
        hatch->spawnNewBoss();
        return figure;
    }
    static Vector3 HeadAt(engine::GameObject& figure) {
        return figure.transform().Find("Head")->position();
    }

    engine::Ref<BossScript> boss_;
};

TEST_F(SpaceshipEject, TheFigureCrossesOutsideTheWindowsFromTheDrawnSideAndLeavesTheSquare) {
    // Gravity back on meanwhile must not pull the figure down: it drifts on its own.
    engine::Physics::SetGravity({0.0f, -9.8f, 0.0f});
    engine::GameObject& figure = Eject();
    const engine::Ref<engine::GameObject> alive = &figure;
    Step();
    auto* eject = figure.GetComponent<SpaceshipEjectBossScript>();
    ASSERT_NE(eject, nullptr);
    StepSeconds(0.5f);
    const Vector3 start = HeadAt(figure);
    const bool fromA = start.x < 0.0f;
    EXPECT_EQ(eject->startOnSideA, !fromA) << "the next pass starts on the other side";
    EXPECT_NEAR(start.x, fromA ? -1.25f : 1.588f, 0.02f);
    EXPECT_NEAR(start.z, 3.0f, 0.02f) << "behind the play plane, outside the windows";
    for (engine::Rigidbody* body : figure.GetComponentsInChildren<engine::Rigidbody>()) {
        EXPECT_EQ(body->drag, 0.0f);
        EXPECT_EQ(body->angularDrag, 0.0f);
        EXPECT_FALSE(body->useGravity);
    }
    StepSeconds(0.6f);
    EXPECT_EQ(eject->passes, 1);
    // Four seconds to cross the 2.84 units between the sides.
    StepSeconds(4.0f);
    const Vector3 across = HeadAt(figure);
    EXPECT_NEAR(std::fabs(across.x - start.x), 2.84f, 0.5f);
    EXPECT_LT(across.x * start.x, 0.0f) << "on the other side";
    EXPECT_NEAR(across.z, 3.0f, 0.05f);
    // Drifting on, it leaves the square and is gone within 2 s of leaving it.
    float leftAt = -1.0f;
    for (int frame = 0; frame < 50 * 20 && alive; ++frame) {
        Step();
        if (leftAt < 0.0f && alive && std::fabs(HeadAt(figure).x) > 5.0f) leftAt = engine::Time::time();
    }
    EXPECT_FALSE(alive);
    ASSERT_GE(leftAt, 0.0f);
    EXPECT_LE(engine::Time::time() - leftAt, 2.05f);
    EXPECT_EQ(spaceship::tally.figuresRemoved, 1);
}

TEST_F(SpaceshipEject, TheFigureComesBackTogetherAfterItsPartsAreStackedOnOnePoint) {
    engine::GameObject& figure = Eject();
    StepSeconds(1.5f);  // placed, then 0.5 s of drift
    BodyPart* body = nullptr;
    BodyPart* head = nullptr;
    for (BodyPart* part : figure.GetComponentsInChildren<BodyPart>()) {
        if (part->bodyPartType == BodyPartType::Body) body = part;
        if (part->bodyPartType == BodyPartType::Head) head = part;
    }
    ASSERT_NE(body, nullptr);
    ASSERT_NE(head, nullptr);
    const Vector3 d = head->transform().position() - body->transform().position();
    // The rig at 0.6: the head's centre sits 0.6 x 0.345 above the body's.
    EXPECT_NEAR(std::hypot(d.x, d.y), 0.6f * 0.345f, 0.03f);
}

// A figure missing a part never moved and, with nothing to draw it out of the square, never went.
TEST_F(SpaceshipEject, AFigureLackingAPartIsRemovedAtOnce) {
    boss_->leftFoot->gameObject().SetName("Lost");
    engine::GameObject& figure = Eject();
    const engine::Ref<engine::GameObject> alive = &figure;
    Step(3);
    EXPECT_FALSE(alive);
    EXPECT_EQ(spaceship::tally.figuresRemoved, 1);
}

// The run's picture of the figure is taken where a player sees it whole: never behind the new
// boss's shown bubble, and the report notes a frame of its crossing.
TEST_F(SpaceshipEject, TheFigureIsInSightOnlyWhereNothingDrawnInFrontCoversIt) {
    engine::GameObject& figure = Eject();
    Step();
    auto* eject = figure.GetComponent<SpaceshipEjectBossScript>();
    ASSERT_NE(eject, nullptr);
    bool seen = false;
    for (int frame = 0; frame < 50 * 5 && !seen; ++frame) {
        Step();
        seen = eject->InSight();
    }
    ASSERT_TRUE(seen) << "seen whole somewhere on its way across";
    BossScript* next = PlayScene::CurrentBoss();
    ASSERT_NE(next, nullptr);
    engine::GameObject* bubble = next->speechBubble.Get();
    ASSERT_NE(bubble, nullptr);
    auto* balloon = bubble->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(balloon, nullptr);
    const Vector3 head = HeadAt(figure);
    bubble->transform().SetPosition({head.x, head.y, BubbleScript::kDepth});
    const engine::Color shown = balloon->GetColor();
    balloon->SetColor({shown.r, shown.g, shown.b, 1.0f});
    EXPECT_FALSE(eject->InSight()) << "behind the shown bubble";
    balloon->SetColor({shown.r, shown.g, shown.b, 0.0f});
    EXPECT_TRUE(eject->InSight()) << "the faded bubble hides nothing";
    EXPECT_TRUE(spaceship::tally.firstFrames.contains("figureInSight"));
}

}  // namespace
}  // namespace game::testing
