/*
 * Runs the crow as a loop of timed coroutines: Start picks a side, span and height, Fly patrols,
 * Attack dives and flies home, then calls Start again. Patrol legs and the flight home are waited
 * out for as long as the move was given. Pecks come in separately through the trigger; Start does
 * not reset their count, so it runs over the crow's whole life.
 */
#include "game/weapons/summoned/crow/CrowWeaponScript.h"

#include <cmath>
#include <numbers>

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/SpriteAnimationScript.h"
#include "game/weapons/summoned/SummonedParts.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

using engine::Vector3;

void CrowWeaponScript::Reflect(engine::TypeBuilder<CrowWeaponScript>& type) {
    type.Field("spriteObject", &CrowWeaponScript::spriteObject)
        .Field("attackSound", &CrowWeaponScript::attackSound)
        .Field("attackSprite", &CrowWeaponScript::attackSprite)
        .Field("patrolSpanMin", &CrowWeaponScript::patrolSpanMin)
        .Field("patrolSpanMax", &CrowWeaponScript::patrolSpanMax)
        .Field("legTime", &CrowWeaponScript::legTime)
        .Field("returnTimePerUnit", &CrowWeaponScript::returnTimePerUnit)
        .Field("patrolTimeMin", &CrowWeaponScript::patrolTimeMin)
        .Field("patrolTimeMax", &CrowWeaponScript::patrolTimeMax)
        .Field("swoopSteps", &CrowWeaponScript::swoopSteps)
        .Field("swoopTime", &CrowWeaponScript::swoopTime)
        .Field("maxPecks", &CrowWeaponScript::maxPecks)
        .Field("cruiseHeight", &CrowWeaponScript::cruiseHeight)
        .Coroutine("Fly", &CrowWeaponScript::Fly)
        .Coroutine("Attack", &CrowWeaponScript::Attack)
        .Coroutine("CanHitSoon", &CrowWeaponScript::CanHitSoon);
}

void CrowWeaponScript::Awake() { WeaponScript::Awake(); }

void CrowWeaponScript::Start() {
    WeaponScript::Start();
    isFacingRight = engine::Random::value() > 0.5f;
    patrolSpan = engine::Random::Range(patrolSpanMin, patrolSpanMax);
    Vector3 at = transform().position();
    // With the defaults the height falls between 0.7 and 0.9.
    at.y = cruiseHeight + engine::Random::Range(-kPatrolHeightSpread, kPatrolHeightSpread);
    transform().SetPosition(at);
    homePosition = at;
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, kCruiseTurn));
    StartCoroutine("Fly");
}

void CrowWeaponScript::FlipImage(bool faceRight) {
    // Set even without a sprite, because Fly takes its direction from it.
    isFacingRight = faceRight;
    if (!spriteObject) return;
    Vector3 scale = spriteObject->transform().localScale();
    // The sign is forced rather than toggled, so asking twice for the same side does not turn the
    // image back; a negative x faces right.
    scale.x = faceRight ? -std::fabs(scale.x) : std::fabs(scale.x);
    OrloTool::ScaleTo(*spriteObject, scale, kFlipTime);
}

void CrowWeaponScript::SetAnimating(bool on) {
    for (auto* animation : gameObject().GetComponentsInChildren<OrloSpriteAnimationScript>()) animation->isPlaying = on;
}

engine::Coroutine CrowWeaponScript::Fly() {
    FlipImage(isFacingRight);
    const float total = engine::Random::Range(patrolTimeMin, patrolTimeMax);
    float elapsed = 0.0f;
    // Reads isFacingRight at each call, so a leg begun after FlipImage goes the new way.
    const auto way = [this] { return Vector3{isFacingRight ? 1.0f : -1.0f, 0.0f, 0.0f}; };
    // Half a leg first puts the full legs evenly around the start: a span of 3 to the right runs
    // from 0 to 1.5, then to -1.5, then to 1.5.
    OrloTool::MoveBy(gameObject(), way() * (patrolSpan / 2.0f), legTime / 2.0f);
    co_await engine::WaitForSeconds(legTime / 2.0f);
    // At least one full leg is flown, and the limit is tested only between legs: with 2-second
    // legs a total of 3 gives two.
    do {
        elapsed += legTime;
        FlipImage(!isFacingRight);
        OrloTool::MoveBy(gameObject(), way() * patrolSpan, legTime);
        co_await engine::WaitForSeconds(legTime);
    } while (elapsed < total);
    FlipImage(false);
    SetAnimating(false);
    if (spriteObject && !attackSprite.empty()) OrloTool::ChangeSprite(*spriteObject, attackSprite);
    StartCoroutine("Attack");
}

engine::Coroutine CrowWeaponScript::Attack() {
    if (!attackTarget) {
        const BossScript* boss = PlayScene::CurrentBoss();
        if (boss != nullptr) attackTarget = boss->headTransform();
    }
    if (!attackTarget) co_return;
    const Vector3 start = transform().position();
    // Read once, so the arc does not follow a boss who moves during the dive.
    const Vector3 target = attackTarget->position();
    // The far end mirrors the start about the target: from -2 past a target at 1 to 4, which in 50
    // steps is a stride of 0.12.
    const float endX = 2.0f * target.x - start.x;
    if (attackSound) OrloTool::PlaySound(attackSound.shared());
    SummonedTally::Count(&SummonedTally::crowDives, "crowDives");
    // At least one step, as the count is a divisor below.
    const int steps = swoopSteps > 0 ? swoopSteps : 1;
    const float stride = std::fabs(start.x - endX) / static_cast<float>(steps);
    const int middle = steps / 2;
    for (int step = 0; step < steps; ++step) {
        swoopStep = step;
        Vector3 at = transform().position();
        at.x += target.x < start.x ? -stride : stride;
        // The sine is 0 at the first step and 1 at the middle, so the height goes from start.y to
        // target.y and back up.
        at.y = start.y - (start.y - target.y) * std::sin(std::numbers::pi_v<float> * static_cast<float>(step) /
                                                          static_cast<float>(steps));
        transform().SetPosition(at);
        // Of 50 steps, 23 to 27 keep the turn they had.
        if (std::abs(step - middle) > kStraightSteps) {
            Vector3 look = target - at;
            // Past the middle the target lies behind, so the look is turned round to face the
            // climb.
            if (step > middle) look = look * -1.0f;
            transform().SetRotation(summoned::FlatLook(look));
        }
        co_await engine::WaitForSeconds(swoopTime / static_cast<float>(steps));
    }
    swoopStep = -1;
    SetAnimating(true);
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, kCruiseTurn));
    const Vector3 back = homePosition - transform().position();
    FlipImage(back.x > 0.0f);
    // The time follows the sideways distance only: 6 units at 0.1 take 0.6 seconds.
    const float home = returnTimePerUnit * std::fabs(back.x);
    OrloTool::MoveBy(gameObject(), back, home);
    co_await engine::WaitForSeconds(home);
    Start();
}

void CrowWeaponScript::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(OrloConst::bossTag) || !canPeck) return;
    // Closed before the damage is sent and opened again by a separate coroutine, so the flight
    // goes on during the rest.
    canPeck = false;
    StartCoroutine("CanHitSoon");
    SendBossDamage(other);
    SummonedTally::Count(&SummonedTally::crowPecks, "crowPecks");
    const Vector3 here = transform().position();
    AddForceAndTorque(explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, here);
    // With maxPecks at 5 the first four pecks return here and the fifth goes on to the end.
    if (++pecks < maxPecks) return;
    if (destroyEffectPrefab) engine::Object::Instantiate(destroyEffectPrefab.Get(), here, engine::Quaternion::identity);
    if (!bossHitSound.empty() && bossHitSound.front()) OrloTool::PlaySound(bossHitSound.front().shared(), here);
    Destroy(&gameObject());
}

engine::Coroutine CrowWeaponScript::CanHitSoon() {
    co_await engine::WaitForSeconds(kPeckRest);
    canPeck = true;
}

}  // namespace game
