/*
 * Pins the boss's head to a fixed joint on the hoop and lets it go again. The trigger events only
 * set a flag and a timer; Update reads them and does the attaching, and it also detaches when the
 * joint has lost its body. Attaching and detaching are a pair around pinnedHead_ and
 * savedHeadMass: the first keeps the head's own mass, the second gives it back. The boss events
 * keep isBossDown, which bars Update from pinning a boss who is knocked out.
 */
#include "game/stages/arcade/ArcadeHoopStageObjectScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossHandler.h"
#include "game/play/PlayScene.h"
#include "game/stages/arcade/ArcadeKit.h"
#include "game/stages/arcade/ArcadeNames.h"
#include "game/toolkit/DraggableObject.h"

namespace game {

namespace {

engine::Rigidbody* BodyOf(BodyPart* part) { return part != nullptr ? part->GetComponent<engine::Rigidbody>() : nullptr; }

void SetHeadDraggable(BodyPart& head, bool draggable) {
    if (auto* drag = head.GetComponent<DraggableObject>()) drag->SetEnabled(draggable);
}

}  // namespace

void ArcadeHoopStageObjectScript::Reflect(engine::TypeBuilder<ArcadeHoopStageObjectScript>& type) {
    // The coroutine is registered under its name because AttachBossToHoop stops and starts it by
    // that string.
    type.Field("netOverlay", &ArcadeHoopStageObjectScript::netOverlay)
        .Field("attachDelay", &ArcadeHoopStageObjectScript::attachDelay)
        .Coroutine("makeBossAngry", &ArcadeHoopStageObjectScript::makeBossAngry);
}

void ArcadeHoopStageObjectScript::Start() {
    hangJoint = gameObject().AddComponent<engine::FixedJoint>();
    BossScript::onBossDeath.Subscribe(this, &ArcadeHoopStageObjectScript::bossDeathHandler);
    BossScript::onBossWokeUp.Subscribe(this, &ArcadeHoopStageObjectScript::bossWokeUpHandler);
    BossHandler::onSpawnBoss.Subscribe(this, &ArcadeHoopStageObjectScript::bossSpawnHandler);
}

// Mirrors the three subscriptions made in Start, so the static events keep no handler of a
// destroyed hoop.
void ArcadeHoopStageObjectScript::OnDestroy() {
    BossScript::onBossDeath.Unsubscribe(this, &ArcadeHoopStageObjectScript::bossDeathHandler);
    BossScript::onBossWokeUp.Unsubscribe(this, &ArcadeHoopStageObjectScript::bossWokeUpHandler);
    BossHandler::onSpawnBoss.Unsubscribe(this, &ArcadeHoopStageObjectScript::bossSpawnHandler);
}

void ArcadeHoopStageObjectScript::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name() != arcade::kHeadName) return;
    // Each entry starts the full delay again: a head that leaves after two seconds and comes back
    // waits another three.
    attachTimer = attachDelay;
    isHeadInHoop = true;
}

void ArcadeHoopStageObjectScript::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().name() == arcade::kHeadName) isHeadInHoop = false;
}

void ArcadeHoopStageObjectScript::Update() {
    StageObjectScript::Update();
    // The timer runs down even when the head has left meanwhile; the pin needs both an expired
    // timer and the head still inside.
    if (attachTimer > 0.0f) {
        attachTimer -= engine::Time::deltaTime();
    } else if (isHeadInHoop && !isBossDown && hangJoint) {
        AttachBossToHoop();
    } else if (isBossHanging && hangJoint && !hangJoint->connectedBody) {
        DetachBossFromHoop();  // the head's body is gone
    }
}

void ArcadeHoopStageObjectScript::AttachBossToHoop() {
    BossScript* boss = PlayScene::CurrentBoss();
    if (boss == nullptr || !boss->head) return;
    BodyPart& head = *boss->head;
    engine::Rigidbody* headBody = BodyOf(&head);
    // Pinned again while he hangs (his head out of the ring and back, or a dunk): the head
    // already carries the pin's mass, and its own stays the one kept at the first pin.
    const bool repinned = isBossHanging && pinnedHead_.Get() == &head;
    // With an own mass of 2, a second pin still leaves 2 saved, not the 100 the head carries while
    // it hangs.
    if (headBody != nullptr && !repinned) savedHeadMass = headBody->mass;
    pinnedHead_ = &head;
    // Cleared so that Update does not pin him again on the next frame; the head has to enter the
    // ring anew.
    isHeadInHoop = false;
    isBossHanging = true;
    arcade::Tint(netOverlay, arcade::kLit);
    const engine::Vector3 hoop = transform().position();
    const engine::Vector3 at{hoop.x, hoop.y + kHeadLift, head.transform().position().z};
    head.transform().SetPosition(at);
    head.transform().SetRotation(engine::Quaternion::identity);
    SetHeadDraggable(head, false);
    if (headBody != nullptr) {
        // Body and transform are put at the same point before the joint takes hold of the body.
        headBody->SetPosition(at);
        headBody->mass = kPinnedMass;
    }
    if (hangJoint) hangJoint->connectedBody = headBody;
    ++arcade::tally.hangs;
    boss->PlaySurpriseAction();
    // Stopping the old run first means a new pin restarts the ten-second wait and leaves one
    // crying loop, not two.
    StopCoroutine("makeBossAngry");
    StartCoroutine("makeBossAngry");
}

void ArcadeHoopStageObjectScript::DetachBossFromHoop() {
    isBossHanging = false;
    // A head that no longer exists is skipped, yet the flag, the net and the joint are reset all
    // the same.
    if (BodyPart* head = pinnedHead_.Get()) {
        if (engine::Rigidbody* headBody = BodyOf(head)) headBody->mass = savedHeadMass;
        SetHeadDraggable(*head, true);
    }
    pinnedHead_ = nullptr;
    arcade::Tint(netOverlay, arcade::kDark);
    if (hangJoint) hangJoint->connectedBody = nullptr;
}

// Detaching does not stop this coroutine; the flag is read after each wait. A boss pinned at 0 s
// and freed at 14 s cries at 10 s, and the loop ends quietly at 20 s.
engine::Coroutine ArcadeHoopStageObjectScript::makeBossAngry() {
    co_await engine::WaitForSeconds(kCryInterval);
    while (isBossHanging) {
        if (BossScript* boss = PlayScene::CurrentBoss()) boss->PlayBossCryAction();
        co_await engine::WaitForSeconds(kCryInterval);
    }
}

void ArcadeHoopStageObjectScript::bossDeathHandler(bool, BossID, WeaponID, engine::Ref<BodyPart>) {
    isBossDown = true;
    if (isBossHanging) DetachBossFromHoop();
}

void ArcadeHoopStageObjectScript::bossWokeUpHandler(BossID) { isBossDown = false; }

// A boss chosen while the last one lay knocked out stands: the hoop may take him.
void ArcadeHoopStageObjectScript::bossSpawnHandler(BossID) { isBossDown = false; }

}  // namespace game
