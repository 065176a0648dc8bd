/*
 * Holds and shocks the boss when his torso touches the broken speaker. OnBrokenCollisionEnter,
 * which the base class calls once no hits are left, joins the speaker to the boss's head and
 * starts two coroutines side by side: DelayDamage deals the damage in steps, and DelayDropBoss
 * ends the hold. DelayTurnShockOn then clears isShocking, which until that moment blocks a new
 * shock.
 */
#include "game/stages/classroom/HighSchoolRightSpeakerScript.h"

#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloTool.h"

namespace game {

namespace {
constexpr std::string_view kSpeakerTorsoName = "Body";
constexpr int kShocks = 5;
constexpr int kShockObjective = 10;
}  // namespace

void HighSchoolRightSpeakerScript::Reflect(engine::TypeBuilder<HighSchoolRightSpeakerScript>& type) {
    type.Field("zapSound", &HighSchoolRightSpeakerScript::zapSound)
        .Field("sparkPrefab", &HighSchoolRightSpeakerScript::sparkPrefab)
        .Field("shockTime", &HighSchoolRightSpeakerScript::shockTime);
}

void HighSchoolRightSpeakerScript::Start() {
    HighSchoolSpeakerScript::Start();
    isShocking = false;
}

// Each early return comes before isShocking is set, so a touch that fails a test leaves the
// speaker ready for the next one.
void HighSchoolRightSpeakerScript::OnBrokenCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject.Get();
    if (isShocking || other == nullptr || other->name() != kSpeakerTorsoName) return;
    const BodyPart* part = other->GetComponent<BodyPart>();
    if (part == nullptr || !part->boss) return;
    shockedBoss = part->boss;
    engine::Transform* head = shockedBoss->headTransform();
    if (head == nullptr) return;
    const engine::Vector3 d = (head->position() - transform().position()).normalized();
    engine::Quaternion q = engine::Quaternion::LookRotation(d, {0.0f, 0.0f, -1.0f});
    // Without x and y only the turn about z is left, which gives a single angle for the direction
    // to the head.
    q.x = 0.0f;
    q.y = 0.0f;
    float angle = q.eulerAngles().z;
    // Brings the angle into the range from 0 up to 360 before the test. An angle of -30 becomes
    // 330 and is refused, while 90 starts the shock.
    if (angle < 0.0f) angle += 360.0f;
    if (angle >= 180.0f) return;
    shockJoint = gameObject().AddComponent<engine::FixedJoint>();
    if (!shockJoint) return;
    shockedBoss->PlayElectrifiedAction(true);
    StartCoroutine(DelayDamage(other));
    shockJoint->connectedBody = head->gameObject().GetComponent<engine::Rigidbody>();
    isShocking = true;
    StartCoroutine(DelayDropBoss(shockTime));
    const engine::Vector3 here = transform().position();
    if (zapSound) OrloTool::PlaySound(zapSound.shared(), here);
    if (sparkPrefab) PlayScene::InstantiateManaged(sparkPrefab.Get(), {here.x, here.y, -0.61f}, engine::Quaternion::identity);
    if (GameModel* model = GameModel::instance.Get()) {
        model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kShockObjective));
    }
}

// Spreads the shocks evenly over the hold: with a shockTime of 3 s they come 0.6 s apart, the
// first after 0.6 s and the last at about 3 s. The boss and the torso are checked again after each
// wait, since either may be gone by then.
engine::Coroutine HighSchoolRightSpeakerScript::DelayDamage(engine::Ref<engine::GameObject> torso) {
    for (int i = 0; i < kShocks; ++i) {
        co_await engine::WaitForSeconds(shockTime / static_cast<float>(kShocks));
        if (!shockedBoss) co_return;
        BodyPart* part = torso ? torso->GetComponent<BodyPart>() : nullptr;
        shockedBoss->AttackBoss(2.0f, 1.0f, static_cast<WoundID>(1), static_cast<WeaponID>(56), part, 1.0f);
    }
}

engine::Coroutine HighSchoolRightSpeakerScript::DelayDropBoss(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // With almost no force needed to break it, the joint gives way under the boss's weight.
    if (shockJoint) shockJoint->breakForce = 0.001f;
    if (shockedBoss) shockedBoss->StopElectrifiedAction();
    StartCoroutine(DelayTurnShockOn(1.0f));
}

// Ends the pause after a hold. With a shockTime of 3 s, the next shock can start about 4 s after
// the last one began.
engine::Coroutine HighSchoolRightSpeakerScript::DelayTurnShockOn(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    isShocking = false;
}

}  // namespace game
