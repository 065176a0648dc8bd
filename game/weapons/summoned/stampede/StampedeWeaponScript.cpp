/*
 * Sets the herd down beyond one side of the camera, chosen at random, and moves it by hand each
 * frame until it has passed the other side. Start fixes the side and runVelocity, Update uses both
 * to move the herd and end the run, and OnTriggerEnter deals with boss parts met on the way.
 * Distances are taken from the main camera's x, or from 0 when there is no scene or camera.
 */
#include "game/weapons/summoned/stampede/StampedeWeaponScript.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/CameraScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

using engine::Vector3;

namespace {
float CameraX() {
    const PlayScene* scene = PlayScene::instance.Get();
    return scene != nullptr && scene->mainCamera ? scene->mainCamera->transform().position().x : 0.0f;
}
}  // namespace

void StampedeWeaponScript::Reflect(engine::TypeBuilder<StampedeWeaponScript>& type) {
    type.Field("runSpeed", &StampedeWeaponScript::runSpeed);
}

void StampedeWeaponScript::Start() {
    WeaponScript::Start();
    transform().SetLocalEulerAngles(Vector3::zero);
    const float x = CameraX();
    transform().SetPosition({x - kStartOffset, kRunY, kRunDepth});
    if (engine::Random::value() > 0.5f) {
        isMovingRight = false;
        transform().SetPosition({x + kStartOffset, kRunY, kRunDepth});
        if (auto* sprite = GetComponentInChildren<engine::SpriteRenderer>()) sprite->SetFlipX(true);
    }
    runVelocity = {runSpeed, 0.0f, 0.0f};
    if (PlayScene* scene = PlayScene::instance.Get(); scene != nullptr && scene->cameraScript) {
        scene->cameraScript->shakeCamera(0.115f, 0.0005f);
    }
}

void StampedeWeaponScript::Update() {
    if (isDestroyed) return;
    const Vector3 v = isMovingRight ? runVelocity : -runVelocity;
    Vector3 at = transform().position();
    at = at + v * engine::Time::deltaTime() + Vector3{0.0f, 1.0f, 0.0f} * (0.007f * std::sin(10.0f * at.x));
    transform().SetPosition(at);
    const float x = CameraX();
    // Only the side ahead is tested, because the herd starts 3.0 from the camera, already beyond
    // the 2.9 limit behind it. With the camera still at x 0, a run to the right goes from -3.0 to
    // 2.9, about 2.95 seconds at the default speed of 2.
    if ((isMovingRight && at.x > x + kEndOffset) || (!isMovingRight && at.x < x - kEndOffset)) DestroyWeapon();
}

void StampedeWeaponScript::OnTriggerEnter(engine::Collider& other) {
    if (!boss || boss->gameObject().IsMarkedForDestroy()) boss = PlayScene::CurrentBoss();
    if (!other.gameObject().CompareTag(OrloConst::bossTag)) return;
    PlayClipSet(bossHitSound, other.transform().position());
    SendBossDamage(other, true);
    if (!hasHitBoss) SummonedTally::Count(&SummonedTally::stampedeHits, "stampedeHits");
    hasHitBoss = true;
    // The state is read before and after FlattenBoss, so the tally rises only when this call is
    // what flattened him.
    if (!boss || boss->bossState == BossState::Flattened) return;
    boss->FlattenBoss(1.0f);
    if (boss->bossState == BossState::Flattened) SummonedTally::Count(&SummonedTally::stampedeFlattens, "stampedeFlattens");
}

}  // namespace game
