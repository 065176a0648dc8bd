/*
 * Runs a flung frog from its start until it sticks somewhere. It can stick in three ways, and
 * isStuck lets only the first of them take effect: Update sees it pass the floor or wall limit,
 * the DelayHitTheWall timer runs out, or OnTriggerEnter meets the boss's torso. Start adds the
 * frog to the count shared by all frogs and subscribes it to boss deaths, and OnDestroy undoes
 * both.
 */
#include "game/stages/classroom/HighSchoolFrogScript.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/play/StageProps.h"
#include "game/stages/classroom/ClassroomNames.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using namespace classroom;

namespace {
constexpr float kFourThreeFloor = -1.15f;
constexpr float kNormalFloor = -0.85f;
constexpr float kWallX = 1.0f;
// Used only when the timer runs out. It lies just above kFourThreeFloor, so a frog at y -1.10 on
// that layout has not yet been caught by Update but still gets the floor sprite.
constexpr float kLateFloor = -1.08f;
}  // namespace

void HighSchoolFrogScript::Reflect(engine::TypeBuilder<HighSchoolFrogScript>& type) {
    type.Field("splatSound", &HighSchoolFrogScript::splatSound)
        .Field("wallSprite", &HighSchoolFrogScript::wallSprite)
        .Field("floorSprite", &HighSchoolFrogScript::floorSprite)
        .Coroutine("DelayHitTheWall", &HighSchoolFrogScript::DelayHitTheWall);
}

void HighSchoolFrogScript::Start() {
    WeaponScript::Start();
    spawnTime = engine::Time::time();
    BossScript::onBossDeath.Subscribe(this, &HighSchoolFrogScript::bossDeathHandler);
    isStuck = false;
    // Keeps a second Start from counting or subscribing the same frog twice; OnDestroy takes back
    // exactly one count.
    if (!isCounted_) {
        isCounted_ = true;
        liveFrogCount += 1;
    }
    if (liveFrogCount >= kFrogsForObjective) StageProps::CompleteIfShowing(kTwentyFrogsObjective);
    // Started by name because OnTriggerEnter stops it by that name. The added 0.2 s gives the frog
    // a minimum flight time before it is stuck in mid-air.
    StartCoroutine("DelayHitTheWall", engine::Random::value() + 0.2f);
    floorLevel = GameModel::hudScreenRatio == 2 ? kFourThreeFloor : kNormalFloor;
}

void HighSchoolFrogScript::Update() {
    if (isStuck) return;
    const engine::Vector3 p = transform().position();
    // The floor is tested first, so a frog past both limits lies on the floor.
    if (p.y < floorLevel) {
        SetUpTheStuckFrog(floorSprite);
    } else if (p.x > kWallX) {
        SetUpTheStuckFrog(wallSprite);
    }
}

engine::Coroutine HighSchoolFrogScript::DelayHitTheWall(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (isStuck) co_return;
    SetUpTheStuckFrog(transform().position().y < kLateFloor ? floorSprite : wallSprite);
}

// Freezes the frog where it is. The sprite passed in also selects the pose: a floor frog is turned
// back to no rotation, while a wall frog keeps the angle it had in flight. The two are pushed
// along z by different amounts, so from z 0 a floor frog ends at 0.2 and a wall frog at 0.44.
void HighSchoolFrogScript::SetUpTheStuckFrog(const std::string& sprite) {
    if (splatSound) OrloTool::PlaySound(splatSound.shared(), transform().position());
    isStuck = true;
    if (auto* body = GetComponent<engine::Rigidbody>()) body->isKinematic = true;
    OrloTool::SwitchImageTo(gameObject(), sprite);
    engine::Vector3 p = transform().position();
    if (sprite == floorSprite) {
        transform().SetRotation(engine::Quaternion::identity);
        p.z += 0.2f;
    } else {
        p.z += 0.44f;
    }
    transform().SetPosition(p);
}

void HighSchoolFrogScript::OnTriggerEnter(engine::Collider& other) {
    if (isStuck || other.gameObject().name() != kTorsoName) return;
    isStuck = true;
    StopCoroutine("DelayHitTheWall");
    if (auto* draggable = GetComponent<DraggableObject>()) {
        Destroy(draggable);
        if (auto* body = GetComponent<engine::Rigidbody>()) Destroy(body);
    }
    if (splatSound) OrloTool::PlaySound(splatSound.shared(), transform().position());
    const engine::Vector3 torso = other.transform().position();
    // The frog lands up to 0.15 from the torso's centre on each axis, so that several do not pile
    // up on one point, and it keeps its own depth.
    const engine::Vector3 target{torso.x + engine::Random::Range(-0.15f, 0.15f),
                                 torso.y + engine::Random::Range(-0.15f, 0.15f), transform().position().z};
    BossScript* boss = PlayScene::CurrentBoss();
    // If value() is uniform from 0 to 1, about 40% of hits on a living boss get a reaction. A
    // tenth of those, 4% of the total, are eaten, and the other 36% surprise him.
    if (boss != nullptr && !boss->IsBossDead() && engine::Random::value() > 0.6f) {
        if (engine::Random::value() >= 0.9f) {
            // An eaten frog is hidden by its colour and not destroyed, because TauntAfterEat still
            // has to run on it.
            OrloTool::SetNewColor(GetComponent<engine::SpriteRenderer>(), {0.0f, 0.0f, 0.0f, 0.0f});
            boss->PlayChewingAction(3);
            StartCoroutine(TauntAfterEat());
        } else {
            boss->SetBossExpressionWithSound(BossExpression::Surprised, BossSound::Surprise);
        }
    }
    transform().SetPosition(target);
    SendBossDamage(other);
    // As a child of the torso, the frog moves along with the boss.
    transform().SetParent(&other.transform());
}

engine::Coroutine HighSchoolFrogScript::TauntAfterEat() {
    co_await engine::WaitForSeconds(1.5f);
    // The boss is looked up again, since the one who ate the frog may be gone after the wait.
    if (BossScript* boss = PlayScene::CurrentBoss()) {
        boss->SetBossExpressionWithSound(BossExpression::Cheeky, BossSound::Fart0);
    }
}

// A frog destroyed before its Start ran was never counted, so it must not lower the count either.
void HighSchoolFrogScript::OnDestroy() {
    WeaponScript::OnDestroy();
    // However the frog goes (the registries, its timer, with the boss it sticks to, eaten), it
    // leaves the live count and stops listening to knock-outs once.
    if (!isCounted_) return;
    isCounted_ = false;
    liveFrogCount -= 1;
    BossScript::onBossDeath.Unsubscribe(this, &HighSchoolFrogScript::bossDeathHandler);
}

// Each living frog checks its own age, whatever weapon ended the fight. A frog started at 10.0 s
// completes the objective for a knock-out at 10.2 s, but not for one at 10.5 s.
void HighSchoolFrogScript::bossDeathHandler(bool, BossID, WeaponID, engine::Ref<BodyPart>) {
    const float age = engine::Time::time() - spawnTime;
    engine::Log::Debug("Frog age at the knock-out: " + std::to_string(age));
    if (age < kQuickKnockOut) StageProps::CompleteIfShowing(kFrogKnockOutObjective);
}

}  // namespace game
