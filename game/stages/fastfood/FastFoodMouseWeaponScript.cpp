/*
 * Start launches one coroutine that drives the whole run: runAndAttack splits each leg into equal
 * steps, Hop turns a step into a flat, rising or falling tween, and TurnAbout mirrors the sprite
 * at both ends. isInAir links the hops, so a leap begun in one is brought down by the next.
 * Contacts arrive apart from the run and are passed on to WeaponScript.
 */
#include "game/stages/fastfood/FastFoodMouseWeaponScript.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/stages/StageKit.h"
#include "game/stages/StageLayout.h"
#include "game/stages/fastfood/FastFoodNames.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

void FastFoodMouseWeaponScript::Reflect(engine::TypeBuilder<FastFoodMouseWeaponScript>& type) {
    type.Field("runTarget", &FastFoodMouseWeaponScript::runTarget)
        .Field("runTarget43", &FastFoodMouseWeaponScript::runTarget43);
}

void FastFoodMouseWeaponScript::Start() {
    WeaponScript::Start();
    if (StageLayout::IsFourThree()) runTarget = runTarget43;
    startPosition = transform().position();
    // Start and target share one depth, so the run's steps have no z part. The position is set
    // before the coroutine starts because the first step is measured from it.
    startPosition.z = kFrontDepth;
    runTarget.z = kFrontDepth;
    transform().SetPosition(startPosition);
    StartCoroutine(runAndAttack(kTrips, kTripTime));
}

void FastFoodMouseWeaponScript::Hop(const Vector3& step, float tilt, float time) {
    const Vector3 at = transform().position();
    // Landing is handled before the boss test, so a leap takes two hops, up 0.4 and down 0.4, even
    // with the boss still in reach.
    if (isInAir) {
        OrloTool::MoveTo(gameObject(), at + step + Vector3{0.0f, -kLeapHeight, 0.0f}, time);
        OrloTool::RotateTo(gameObject(), Vector3::zero, time);
        isInAir = false;
        return;
    }
    const BossScript* boss = PlayScene::CurrentBoss();
    // Only x counts: with the body at x 0.2, the mouse leaps from anywhere between -0.3 and 0.7.
    const bool byBoss = boss != nullptr && boss->body && std::abs(at.x - boss->body->transform().position().x) <= kLeapReach;
    if (byBoss) {
        OrloTool::MoveTo(gameObject(), at + step + Vector3{0.0f, kLeapHeight, 0.0f}, time);
        OrloTool::RotateTo(gameObject(), {0.0f, 0.0f, tilt}, time);
        isInAir = true;
        ++fastfood::tally.mouseLeaps;
        return;
    }
    OrloTool::MoveTo(gameObject(), at + step, time);
}

void FastFoodMouseWeaponScript::TurnAbout() {
    Vector3 scale = transform().localScale();
    scale.x = -scale.x;
    transform().SetLocalScale(scale);
    PlayClipSet(spawnSound, transform().position(), soundVolume);
}

engine::Coroutine FastFoodMouseWeaponScript::runAndAttack(int trips, float tripTime) {
    // tripTime covers one leg, not the way out and back: 1.6 s over ten moves is 0.16 s a hop.
    const float moveTime = tripTime / static_cast<float>(kMovesPerLeg);
    for (int trip = 0; trip < trips; ++trip) {
        // The 0.1 must stay one over kMovesPerLeg, or the leg ends short of the target or past it.
        const Vector3 step = (runTarget - transform().position()) * 0.1f;
        for (int i = 0; i < kMovesPerLeg; ++i) {
            Hop(step, kLeapTilt, moveTime);
            co_await engine::WaitForSeconds(moveTime);
        }
        TurnAbout();
        for (int i = 0; i < kMovesPerLeg; ++i) {
            Hop(-step, -kLeapTilt, moveTime);
            co_await engine::WaitForSeconds(moveTime);
        }
        TurnAbout();
    }
    OrloTool::MoveBy(gameObject(), {0.06f, 0.15f, 0.0f}, kShrinkTime);
    OrloTool::ScaleTo(gameObject(), {0.4f, 0.6f, 1.0f}, kShrinkTime);
    co_await engine::WaitForSeconds(kShrinkTime);
    DestroyWeapon();
}

// Every contact is handled as the first: each bite while it leaps over the boss hurts him.
void FastFoodMouseWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    const engine::GameObject* other = contact.gameObject.Get();
    if (other != nullptr && stages::IsBossPart(*other)) ++fastfood::tally.mouseBites;
    WeaponScript::OnCollisionEnter(contact);
    hasCollided = false;
}

}  // namespace game
