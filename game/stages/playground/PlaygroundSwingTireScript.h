#pragma once
// The swing tire: a boss dragged against it for a second gets his head fixed in it and dangles
// there; taps push the swing, harder with each push while he is in; five swings over the top in
// a row count, and a swing fast enough throws him out at the screen in a short scripted flight.
#include "engine/base/Vector3.h"
#include "game/play/StageObjectScript.h"
#include "game/stages/playground/PlaygroundKit.h"

namespace engine {
class FixedJoint;
class HingeJoint;
class Rigidbody;
}  // namespace engine

namespace game {

class BossScript;

class PlaygroundSwingTireScript : public StageObjectScript {
    BRAKKEL_COMPONENT(PlaygroundSwingTireScript, StageObjectScript)
public:
    static constexpr float kAttachSeconds = 1.0f;
    static constexpr float kThrowSqrSpeed = 300.0f;
    static constexpr float kPushForce = 1000.0f;
    static constexpr float kOverTheTop = 150.0f;
    static constexpr float kBottom = 30.0f;
    static constexpr int kBigSwingsNeeded = 5;
    static constexpr engine::Vector3 kInSwingScale{1.4f, 1.4f, 1.4f};
    /// Object names of the boss's head and torso.
    static constexpr std::string_view kHeadName = "Head";
    static constexpr std::string_view kTorsoName = "Body";

    engine::Ref<engine::Rigidbody> tireBody;
    playground::Clip flySound;
    engine::Ref<engine::FixedJoint> bossJoint;
    engine::Ref<engine::HingeJoint> swingHinge;
    engine::Ref<engine::GameObject> tireOverlay;
    float attachTimer = 0.0f;
    bool isBossTouching = false;
    int pushCount = 0;
    float collisionCooldownTime = 1.0f;
    bool isCoolingDown = false;
    int swingCount = 0;
    bool passedBottom = false;
    engine::Vector3 overlayPosition{1.28f, 0.084f, -0.2f};
    engine::Vector3 overlayHiddenPosition = playground::kParkingPoint;
    /// Bosses thrown out at the screen (for the run report).
    int bossesThrown = 0;

    static void Reflect(engine::TypeBuilder<PlaygroundSwingTireScript>& type);

    void Start() override;
    void Update() override;
    void TouchAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                     TouchType type) override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    void AttachBossToSwing();
    void DetachBossFromSwing();
    void DetachBossFromSwingNoFlyToScreen();
    void SetBossNotInSwing() { isBossInSwing_ = false; }
    bool isBossInSwing() const { return isBossInSwing_; }
    void SetIsBossInSwing(bool value) { isBossInSwing_ = value; }

    engine::Coroutine StartCollisionCoolDown();
    engine::Coroutine WaitAndMakeBossFly();

private:
    bool isBossInSwing_ = false;

    void SetDraggable(bool draggable);
    void HideOverlay();
    void ReleaseBoss();
    /// Every collider of the boss's six parts solid again, the torso moved by physics again.
    static void RestoreBossPhysics(BossScript& boss);
    void CountBigSwings();
};

}  // namespace game
