/*
 * Switches gravity and the boss's standing help off while the stage lives, and restores both when
 * it is destroyed. DelayedStart does the switching; Start launches it once, and the boss spawn
 * event launches it again for a later boss. Gravity and standability are set through static calls
 * that outlive this object, so OnDestroy has to undo them. The backdrop turns in a separate
 * coroutine.
 */
#include "game/stages/spaceship/SpaceshipStageScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossHandler.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/PlaySceneController.h"
#include "game/stages/StageLayout.h"
#include "game/stages/spaceship/SpaceshipNames.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void SpaceshipStageScript::Reflect(engine::TypeBuilder<SpaceshipStageScript>& type) {
    type.Field("spaceBackground", &SpaceshipStageScript::spaceBackground)
        .Field("floorPieces", &SpaceshipStageScript::floorPieces)
        .Field("rootPosition43", &SpaceshipStageScript::rootPosition43)
        .Field("spaceTurnDegrees", &SpaceshipStageScript::spaceTurnDegrees)
        .Field("spaceTurnPeriod", &SpaceshipStageScript::spaceTurnPeriod)
        .Field("gravityDelay", &SpaceshipStageScript::gravityDelay)
        .Field("headPush", &SpaceshipStageScript::headPush)
        .Coroutine("DelayedStart", &SpaceshipStageScript::DelayedStart)
        .Coroutine("rotateSpaceBackground", &SpaceshipStageScript::rotateSpaceBackground);
}

// Subscribing comes before the base Start, so a spawn raised while that runs already reaches the
// handler.
void SpaceshipStageScript::Start() {
    BossHandler::onSpawnBoss.Subscribe(this, &SpaceshipStageScript::SpawnBossHandler);
    StageScript::Start();
    if (StageLayout::IsFourThree()) transform().SetLocalPosition(rootPosition43);
    StartCoroutine(rotateSpaceBackground());
    StartCoroutine(DelayedStart());
}

// Without the unsubscribe the static event would keep calling a destroyed script.
void SpaceshipStageScript::OnDestroy() {
    BossHandler::onSpawnBoss.Unsubscribe(this, &SpaceshipStageScript::SpawnBossHandler);
    PlaySceneController::SetGravity(spaceship::kNormalGravity);
    BossScript::SetBossStandable(true);
}

void SpaceshipStageScript::CreateOutterWalls() {
    StageScript::CreateOutterWalls();
    if (!outterWallPrefab) return;
    // One outer piece under each further floor piece: the hatch's gap stays open below.
    for (const auto& piece : floorPieces) {
        engine::GameObject* wall = piece.Get();
        if (wall == nullptr) continue;
        engine::GameObject* copy = Instantiate(outterWallPrefab.Get());
        if (copy == nullptr) continue;
        auto* box = copy->GetComponent<engine::BoxCollider>();
        const auto* boundary = wall->GetComponent<engine::BoxCollider>();
        // The outer piece takes its floor piece's collider size; if either collider is missing, it
        // keeps the prefab's.
        if (box != nullptr && boundary != nullptr) box->size = boundary->size;
        copy->transform().SetParent(wall->transform().parent(), false);
        // Both pieces share a parent, so the offset is local: a floor piece at y -2 with a gap of
        // 0.5 puts its copy at -2.5.
        copy->transform().SetLocalPosition(wall->transform().localPosition() + engine::Vector3{0.0f, -outterWallGap, 0.0f});
    }
}

void SpaceshipStageScript::SpawnBossHandler(BossID) { StartCoroutine(DelayedStart()); }

engine::Coroutine SpaceshipStageScript::DelayedStart() {
    co_await engine::WaitForSeconds(gravityDelay);
    PlaySceneController::SetGravity(spaceship::kSpaceGravity);
    BossScript::SetBossStandable(false);
    ++zeroGravityCount;
    // The boss is looked up after the wait, so the push goes to whoever stands then. With no boss,
    // head or rigidbody the push is skipped, but gravity is already off.
    BossScript* boss = PlayScene::CurrentBoss();
    BodyPart* head = boss != nullptr ? boss->head.Get() : nullptr;
    if (auto* body = head != nullptr ? head->GetComponent<engine::Rigidbody>() : nullptr) body->AddForce(headPush);
}

engine::Coroutine SpaceshipStageScript::rotateSpaceBackground() {
    while (gameObject().activeInHierarchy() && spaceBackground) {
        // With 30 degrees per 60 seconds a full circle takes 12 passes, or 12 minutes.
        OrloTool::RotateBy(*spaceBackground, {0.0f, 0.0f, spaceTurnDegrees}, spaceTurnPeriod);
        co_await engine::WaitForSeconds(spaceTurnPeriod);
    }
}

}  // namespace game
