// A finger dragging a boss part: the part's draggable tells the part, the part tells the boss,
// the boss stops its stand-up push while held; the relay ends with the part.

#include "tests/boss/BossFixture.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/boss/BossHandler.h"
#include "game/toolkit/DraggableObject.h"

namespace game::testing {
namespace {

class BossDrag : public BossScene {
protected:
    void SetUp() override {
        BossScene::SetUp();
        AddFloor();
        engine::GameObject& eye = scene_->CreateGameObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera_ = eye.AddComponent<engine::Camera>();
        camera_->SetAspect(1.0f);
        handler_ = scene_->CreateGameObject("PlayScene").AddComponent<BossHandler>();
        boss_ = handler_->SpawnBoss(BossID::Principal, BossHandler::kDefaultSpawnPoint);
        ASSERT_NE(boss_, nullptr);
        StepSeconds(1.0f);
    }
    engine::Vector3 ScreenOf(const engine::Vector3& world) const { return camera_->WorldToScreenPoint(world); }
    static DraggableObject& DraggableOf(const engine::Ref<BodyPart>& part) {
        DraggableObject* draggable = part->GetComponent<DraggableObject>();
        EXPECT_NE(draggable, nullptr);
        return *draggable;
    }

    engine::Camera* camera_ = nullptr;
    BossHandler* handler_ = nullptr;
};

TEST_F(BossDrag, AFingerPullsTheHeadAndTheBossKnowsItIsHeld) {
    BossScript& boss = *boss_;
    DraggableObject& drag = DraggableOf(boss.head);
    drag.touchBegan(ScreenOf(boss.head->transform().position()));
    EXPECT_TRUE(boss.head->isBeingDragged);
    EXPECT_TRUE(boss.IsBeingDragged());
    Step();  // the step builds the spring
    const engine::Vector3 target{0.9f, 0.6f, 0.0f};
    const engine::Vector3 start = boss.head->transform().position();
    for (int i = 0; i < 75; ++i) {
        const float f = std::min(1.0f, static_cast<float>(i + 1) / 25.0f);
        drag.touchMoved(ScreenOf(start * (1.0f - f) + target * f));
        Step();
    }
    // The spring lets the hanging doll sag below the finger; the head follows it up and across.
    EXPECT_GT(boss.head->transform().position().x - start.x, 0.7f);
    EXPECT_GT(boss.head->transform().position().y - start.y, 0.25f);
    EXPECT_GT(boss.idleTimer, boss.idleTime - 0.15f);  // held: refilled every frame, no idle action comes due
    EXPECT_EQ(boss.bossState, BossState::Alive);

    drag.touchEnded(ScreenOf(target));
    EXPECT_FALSE(boss.head->isBeingDragged);
    EXPECT_FALSE(boss.IsBeingDragged());
    StepSeconds(3.0f);  // dropped, it lands and stands up again
    EXPECT_GT(boss.head->transform().position().y - boss.body->transform().position().y, 0.22f);
}

TEST_F(BossDrag, TheLiftedDollHangsByTheSpringsStiffness) {
    // Held up by the head, the whole doll's weight hangs on the drag spring (3000 N/m per kg of
    // the head), so the head sits M·g / k below the finger: about 2 cm.
    BossScript& boss = *boss_;
    DraggableObject& drag = DraggableOf(boss.head);
    engine::Rigidbody& head = *boss.head->GetComponent<engine::Rigidbody>();
    const engine::Vector3 grip = head.worldCenterOfMass() - boss.head->transform().position();
    drag.touchBegan(ScreenOf(boss.head->transform().position()));
    Step();
    const engine::Vector3 start = boss.head->transform().position();
    const engine::Vector3 target{0.0f, 1.3f, 0.0f};
    float lowest = 1.0e9f, highest = -1.0e9f;
    for (int i = 0; i < 150; ++i) {
        const float f = std::min(1.0f, static_cast<float>(i + 1) / 50.0f);
        drag.touchMoved(ScreenOf(start * (1.0f - f) + target * f));
        Step();
        if (i < 125) continue;
        lowest = std::min(lowest, head.worldCenterOfMass().y);
        highest = std::max(highest, head.worldCenterOfMass().y);
    }
    float dollMass = 0.0f;
    for (const engine::Rigidbody* body : boss.GetComponentsInChildren<engine::Rigidbody>()) dollMass += body->mass;
    const float expected = dollMass * 9.81f / (drag.springStrength * head.mass);
    ASSERT_GT(boss.leftFoot->transform().position().y, -0.5f);  // clear of the floor
    ASSERT_GT(boss.rightFoot->transform().position().y, -0.5f);
    const engine::Vector3 finger = drag.dragger->transform().position() + grip;
    const engine::Vector3 held = head.worldCenterOfMass();
    EXPECT_NEAR(finger.y - held.y, expected, 0.01f);
    EXPECT_NEAR(finger.x, held.x, 0.01f);
    EXPECT_LT(highest - lowest, 0.002f);  // held still, not quivering
    drag.touchEnded(ScreenOf(target));
}

TEST_F(BossDrag, EveryPartRelaysAndTheRelayEndsWithThePart) {
    BossScript& boss = *boss_;
    for (const auto& part : boss.bodyParts) {
        SCOPED_TRACE(std::string(engine::EnumName(part->bodyPartType)));
        DraggableObject& drag = DraggableOf(part);
        drag.SetObjectBeingDragged(true);
        EXPECT_TRUE(boss.IsBeingDragged());
        drag.SetObjectBeingDragged(false);
        EXPECT_FALSE(boss.IsBeingDragged());
    }
    DraggableObject& footDrag = DraggableOf(boss.leftFoot);
    engine::Object::Destroy(boss.leftFoot.Get());  // the part's script goes, its draggable stays
    Step();
    ASSERT_FALSE(boss.leftFoot);
    footDrag.SetObjectBeingDragged(true);
    EXPECT_FALSE(boss.IsBeingDragged());
}

}  // namespace
}  // namespace game::testing
