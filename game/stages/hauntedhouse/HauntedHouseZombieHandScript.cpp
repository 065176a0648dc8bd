/*
 * Drives one hand through three actions: a swipe at a boss part, the snatching of a drink, and the
 * pull of the boss into the ground. Trigger contacts start the first two; hits reported by the
 * hurting part lead to the third. isBusy keeps a new contact from interrupting an action,
 * isCoolingDown spaces the swipes, and canPull allows one pull at a time. Swipes and snatches
 * finish in Rest, while a pull finishes in EndPull, which resets what the pull changed. The boss
 * is held by reference and looked up again after waits, because he can be replaced or destroyed
 * meanwhile.
 */
#include "game/stages/hauntedhouse/HauntedHouseZombieHandScript.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/PathTween.h"
#include "game/boss/BodyPart.h"
#include "game/play/PlayScene.h"
#include "game/play/StageProps.h"
#include "game/play/WeaponScript.h"
#include "game/stages/StageKit.h"
#include "game/stages/StageLayout.h"
#include "game/stages/hauntedhouse/HauntedHouseCryptTally.h"
#include "game/stages/hauntedhouse/HauntedHouseZombieHandWeaponScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

namespace {

/// Takes back an object's turn about the view axis (the z of its rotation set to 0).
void ZombieUnturn(engine::GameObject& object) {
    // With z cleared, the rest is scaled back to unit length. For a plain turn of -75 degrees only
    // w, about 0.793, is left, and normalizing gives no turn at all.
    engine::Quaternion q = object.transform().rotation();
    q.z = 0.0f;
    // A half turn purely about z leaves x, y and w near zero, which cannot be normalized, so the
    // identity is used instead.
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.w * q.w);
    object.transform().SetRotation(length > 1e-6f ? q.normalized() : engine::Quaternion::identity);
}

}  // namespace

// The three coroutines named here are started and stopped by name. The pull and the sinking take
// the other way, as coroutine objects handed to StartCoroutine, and need no entry.
void HauntedHouseZombieHandScript::Reflect(engine::TypeBuilder<HauntedHouseZombieHandScript>& type) {
    type.Field("hand", &HauntedHouseZombieHandScript::hand)
        .Field("handSprite", &HauntedHouseZombieHandScript::handSprite)
        .Field("weaponObject", &HauntedHouseZombieHandScript::weaponObject)
        .Field("groundPoint", &HauntedHouseZombieHandScript::groundPoint)
        .Field("burialPrefab", &HauntedHouseZombieHandScript::burialPrefab)
        .Field("releasePrefab", &HauntedHouseZombieHandScript::releasePrefab)
        .Field("drinkHoldPoint", &HauntedHouseZombieHandScript::drinkHoldPoint)
        .Field("restImage", &HauntedHouseZombieHandScript::restImage)
        .Field("attackImage", &HauntedHouseZombieHandScript::attackImage)
        .Field("coolDownBase", &HauntedHouseZombieHandScript::coolDownBase)
        .Field("reachHeight", &HauntedHouseZombieHandScript::reachHeight)
        .Field("attackOnStay", &HauntedHouseZombieHandScript::attackOnStay)
        .Field("hitThreshold", &HauntedHouseZombieHandScript::hitThreshold)
        .Field("pullDepth", &HauntedHouseZombieHandScript::pullDepth)
        .Field("sinkTime", &HauntedHouseZombieHandScript::sinkTime)
        .Field("sinkSteps", &HauntedHouseZombieHandScript::sinkSteps)
        .Coroutine("RunHitCoolDownTimer", &HauntedHouseZombieHandScript::RunHitCoolDownTimer)
        .Coroutine("ZombieHandAttack", &HauntedHouseZombieHandScript::ZombieHandAttack)
        .Coroutine("ZombieDrink", &HauntedHouseZombieHandScript::ZombieDrink);
}

void HauntedHouseZombieHandScript::Start() {
    auto* weapon = weaponObject ? weaponObject->GetComponent<HauntedHouseZombieHandWeaponScript>() : nullptr;
    if (weapon == nullptr) {
        engine::Log::Warning("zombie hand: no hurting part; its hits are not counted", gameObject().name());
        return;
    }
    const engine::Ref<HauntedHouseZombieHandScript> self = this;
    // The handler holds a reference that is checked at each call, not a bare pointer, so a hit
    // reported after this hand is gone does nothing.
    weapon->hitHandler = [self] {
        if (HauntedHouseZombieHandScript* owner = self.Get()) owner->RegisterHitHandler();
    };
}

// Looks at the collider's own object first and then at the one carrying its rigidbody, so a drink
// is also found when a child collider of it made the contact.
engine::GameObject* HauntedHouseZombieHandScript::DrinkOf(const engine::Collider& other) {
    engine::GameObject* candidates[] = {&other.gameObject(), nullptr};
    if (engine::Rigidbody* body = other.attachedRigidbody().Get()) candidates[1] = &body->gameObject();
    for (engine::GameObject* object : candidates) {
        if (object == nullptr) continue;
        const auto* weapon = object->GetComponent<WeaponScript>();
        if (weapon != nullptr && static_cast<int>(weapon->weaponID) == kDrinkWeapon) return object;
    }
    return nullptr;
}

// The old timer is stopped first, or it would run out early and clear the flag in the middle of
// the new cool-down.
void HauntedHouseZombieHandScript::RestartCoolDown() {
    isCoolingDown = true;
    StopCoroutine("RunHitCoolDownTimer");
    StartCoroutine("RunHitCoolDownTimer");
}

void HauntedHouseZombieHandScript::OnTriggerEnter(engine::Collider& other) {
    const bool bossPart = stages::IsBossPart(other.gameObject());
    // isBusy is set before the swipe starts, so the drink test below fails when this same contact
    // has just set off an attack.
    if (bossPart && !isCoolingDown && isActive && !isBusy) {
        RestartCoolDown();
        isBusy = true;
        DoZombieAttack(other);
    }
    // A snatch needs only a free hand: neither the cool-down nor isActive holds it back.
    if (!isBusy && DrinkOf(other) != nullptr) {
        isBusy = true;
        DoZombieDrink(other);
    }
    if (!isActive) SetHandX(-50.0f);
}

void HauntedHouseZombieHandScript::OnTriggerStay(engine::Collider& other) {
    // A part resting in the reach zone swipes too, busy or not.
    if (attackOnStay && stages::IsBossPart(other.gameObject()) && !isCoolingDown && isActive) {
        RestartCoolDown();
        DoZombieAttack(other);
    }
    if (!isActive) SetHandX(-50.0f);
}

engine::Coroutine HauntedHouseZombieHandScript::RunHitCoolDownTimer() {
    // The upper end is always 10 s above coolDownBase, so raising the base moves the whole range.
    co_await engine::WaitForSeconds(engine::Random::Range(coolDownBase, coolDownBase + 10.0f));
    isCoolingDown = false;
}

void HauntedHouseZombieHandScript::SetHandX(float x) {
    if (!hand) return;
    Vector3 at = hand->transform().position();
    at.x = x;
    hand->transform().SetPosition(at);
}

void HauntedHouseZombieHandScript::DoZombieAttack(const engine::Collider& other) {
    // The hand comes up 0.4 to the left of the part: a part at x 1.0 puts it at 0.6. Its turn of
    // -75 degrees then tips whatever pointed up towards +x.
    SetHandX(other.transform().position().x - 0.4f);
    // A swipe still running is stopped, so its late Rest cannot turn the hand back in the middle
    // of the new one.
    StopCoroutine("ZombieHandAttack");
    StartCoroutine("ZombieHandAttack");
}

void HauntedHouseZombieHandScript::DoZombieAttack(const Vector3& point) {
    // PullBossToGround passes the hand's own position, so there the hand shifts 0.2 to the left of
    // where it was.
    SetHandX(point.x - 0.2f);
    StopCoroutine("ZombieHandAttack");
    StartCoroutine("ZombieHandAttack");
}

void HauntedHouseZombieHandScript::DoZombieDrink(const engine::Collider& other) {
    SetHandX(other.transform().position().x - 0.4f);
    // The coroutine is started by name and takes no argument, so the drink is passed through this
    // member. ZombieDrink copies it at once.
    drink_ = DrinkOf(other);
    StopCoroutine("ZombieDrink");
    StartCoroutine("ZombieDrink");
}

// The 4:3 room stands lower by as much as the hand's low point: the earth over a pulled boss goes
// down with it, or its top would stand over his head there.
float HauntedHouseZombieHandScript::BurialY() {
    // On the 4:3 layout this is -1.0 + (-1.83 + 1.5) = -1.33.
    return kBurialY + (StageLayout::IsFourThree() ? kLowY43 - kLowY : 0.0f);
}

// Changes only the height, so x has to be set by SetHandX beforehand. The returned point is both
// the start and the end of the path that follows.
Vector3 HauntedHouseZombieHandScript::PutHandLow() {
    if (!hand) return transform().position();
    Vector3 low = hand->transform().position();
    low.y = StageLayout::IsFourThree() ? kLowY43 : kLowY;
    hand->transform().SetPosition(low);
    return low;
}

// Shared end of a swipe and a snatch. The turn has to be taken back here because the next RotateBy
// adds to whatever turn the hand has.
void HauntedHouseZombieHandScript::Rest() {
    if (handSprite) OrloTool::ChangeSprite(*handSprite, restImage);
    if (hand) ZombieUnturn(*hand);
    isBusy = false;
}

engine::Coroutine HauntedHouseZombieHandScript::ZombieHandAttack() {
    // OnTriggerEnter has already set isBusy, so it is cleared even though nothing was done;
    // otherwise the flag would stay set.
    if (!hand) {
        isBusy = false;
        co_return;
    }
    ++hauntedhouse::cryptTally.zombieSwipes;
    StageProps::CountHit(kPropName);
    const Vector3 low = PutHandLow();
    // With the defaults the hand rises from -1.5 to -1.0, or from -1.83 to -1.33 on the 4:3
    // layout.
    const Vector3 high = low + Vector3{0.0f, reachHeight, 0.0f};
    engine::PathTween::MoveTo(*hand, {low, high, low}, kSwipeTime);
    OrloTool::RotateBy(*hand, {0.0f, 0.0f, kSwipeTurn}, 1.0f);
    co_await engine::WaitForSeconds(0.6f);
    if (handSprite) OrloTool::ChangeSprite(*handSprite, attackImage);
    // The hand is free again after 0.6 + 1.5 = 2.1 s, whatever kSwipeTime says about the path.
    co_await engine::WaitForSeconds(1.5f);
    Rest();
}

engine::Coroutine HauntedHouseZombieHandScript::ZombieDrink() {
    const engine::Ref<engine::GameObject> drink = drink_;
    bool grabbed = false;
    if (!hand) {
        isBusy = false;
        co_return;
    }
    const Vector3 low = PutHandLow();
    co_await engine::WaitForSeconds(1.0f);
    if (!hand) co_return;
    // Aims 0.4 below the drink, so one at y 0.2 gives a top of -0.2. If the drink vanished during
    // the wait, the hand makes its ordinary reach instead.
    Vector3 top = drink ? drink->transform().position() - Vector3{0.0f, 0.4f, 0.0f}
                        : hand->transform().position() + Vector3{0.0f, reachHeight, 0.0f};
    // Up to under the drink but at its own depth: on the drink's (the weapons') plane the arm came
    // out in front of the floorboards that hide its lower part, and of the boss.
    top.z = low.z;
    engine::PathTween::MoveTo(*hand, {low, top, low}, kSwipeTime);
    OrloTool::RotateBy(*hand, {0.0f, 0.0f, kSwipeTurn}, 1.0f);
    co_await engine::WaitForSeconds(0.6f);
    if (!hand) co_return;
    if (handSprite) OrloTool::ChangeSprite(*handSprite, attackImage);
    engine::GameObject* held = drink.Get();
    // Where two hands' reach zones overlap both go for a drink: the one that has it keeps it.
    const bool takenByAnother = held != nullptr && held->GetComponentInParent<HauntedHouseZombieHandScript>() != nullptr;
    // The distance includes depth, and the hand keeps its own: from 0.4 below, a depth gap of 0.5
    // gives 0.64 and is a catch, while 0.6 gives 0.72 and is a miss.
    if (held != nullptr && !held->IsMarkedForDestroy() && !takenByAnother &&
        Vector3::Distance(held->transform().position(), hand->transform().position()) < kDrinkReach) {
        // Without colliders and rigidbody, physics no longer moves the drink, and it can follow
        // the hand.
        for (engine::Collider* collider : held->GetComponentsInChildren<engine::Collider>(true)) engine::Object::Destroy(*collider);
        if (auto* body = held->GetComponent<engine::Rigidbody>()) engine::Object::Destroy(*body);
        // Hanging it under the hand also marks it as taken: another hand's search up the parents
        // finds this script.
        held->transform().SetParent(&hand->transform());
        held->transform().SetPosition(drinkHoldPoint ? drinkHoldPoint->transform().position() : hand->transform().position());
        held->transform().Rotate({0.0f, 0.0f, 40.0f});
        grabbed = true;
    }
    co_await engine::WaitForSeconds(1.5f);
    Rest();
    // Success depends on the grab alone. If something else destroyed the drink while it was held,
    // the snatch still counts and only the Destroy is skipped.
    if (!grabbed) co_return;
    if (engine::GameObject* taken = drink.Get()) engine::Object::Destroy(*taken);
    ++hauntedhouse::cryptTally.drinksSnatched;
    StageProps::CountHit(kPropName);
    StageProps::CompleteIfShowing(kDrinkObjective);
}

// --- the pull ----------------------------------------------------------------------------------

void HauntedHouseZombieHandScript::RegisterHitHandler() {
    ++hitCount;
    const int r = engine::Random::Range(1, 100);
    // Draws of 1 to 6 out of 1 to 99 pass, about 6 in 100. With a threshold of 10 the eleventh hit
    // is the first that can pull, and failed draws keep the count, so later hits go on trying.
    if (r >= kPullDraw || hitCount <= hitThreshold || !canPull) return;
    BossScript* boss = PlayScene::CurrentBoss();
    if (boss == nullptr) return;
    if (boss->IsBossDead() || boss->isBusy || boss->isFNArmed) {
        // A boss who cannot be taken now costs half the count: 12 becomes 6, and five more hits
        // are needed before the next chance.
        hitCount /= 2;
        return;
    }
    // Closed before the coroutine's one-frame wait, so further hits in that time cannot start a
    // second pull. EndPull opens it again.
    canPull = false;
    StartCoroutine(PullBossToGround());
}

// The hit that starts a pull comes from inside the physics step's contact callbacks; posing and
// freezing the boss there lets the rest of the step write his limbs back where they were, torn off
// his body. The grab waits for the next frame.
engine::Coroutine HauntedHouseZombieHandScript::PullBossToGround() {
    co_await engine::NextFrame{};
    BossScript* boss = PlayScene::CurrentBoss();
    if (boss == nullptr || !boss->body) {
        EndPull();
        co_return;
    }
    pulledBoss_ = boss;
    ++hauntedhouse::cryptTally.zombiePulls;
    StageProps::CountHit(kPropName);
    // Read before the lock and the move. The root is then set to the body's place, so the moves
    // below, which act on the root, start from there.
    const Vector3 torso = boss->body->transform().position();
    boss->LockBoss(true);
    boss->transform().SetPosition(torso);
    const Vector3 ground = groundPoint ? groundPoint->transform().position() : Vector3{torso.x, kLowY, -0.5f};
    const float handX = hand ? hand->transform().position().x : transform().position().x;
    Vector3 target = ground;
    // Half way between hand and torso: a hand at 0.4 and a torso at 1.0 give 0.7. handX was read
    // before the new swipe shifts the hand.
    target.x = (handX + torso.x) / 2.0f;
    OrloTool::MoveTo(boss->gameObject(), target, 0.3f);
    // The quick move above is called with the ground's own height; the depth comes off afterwards,
    // for the slow sinking. A ground at -1.2 gives a final -2.0.
    target.y -= pullDepth;
    boss->PlaySound(BossSound::Surprise);
    if (handSprite) OrloTool::ChangeSprite(*handSprite, restImage);
    if (hand) {
        // A swipe may be cut short by the new one below, before its own Rest could undo the turn.
        ZombieUnturn(*hand);
        DoZombieAttack(hand->transform().position());
    }
    boss->PlayGettingBuriedAnimation();
    // Runs beside this coroutine, inside the hold: with the defaults he sinks for about 3 s and
    // stays under for the other 7.
    StartCoroutine(MoveBossDown(sinkTime, sinkSteps, ground, target));
    if (burialPrefab) engine::Object::Instantiate(burialPrefab.Get(), {target.x, BurialY(), -0.5f}, engine::Quaternion::identity);
    co_await engine::WaitForSeconds(kHoldTime);
    // The boss let go is the one current now (a new one may have come meanwhile).
    if (BossScript* now = PlayScene::CurrentBoss()) {
        isActive = true;
        now->UnlockBoss();
        now->PlaySurpriseAction();
        if (releasePrefab && now->head) {
            engine::Object::Instantiate(releasePrefab.Get(), now->head->transform().position(), engine::Quaternion::identity);
        }
        const Vector3 at = now->transform().position();
        OrloTool::MoveTo(now->gameObject(), {at.x + 0.4f, at.y, -0.5f}, 0.1f);
    }
    EndPull();
}

// Every pull ends here, also one cut short: without a boss to pull, or with the pulled boss gone
// or replaced in the hold, the hand would otherwise never pull again and a boss it locked would
// stay locked.
void HauntedHouseZombieHandScript::EndPull() {
    // The current boss has already been unlocked by the normal ending, so this is for one who was
    // replaced during the hold and is still locked.
    if (BossScript* locked = pulledBoss_.Get(); locked != nullptr && locked->isBusy && locked != PlayScene::CurrentBoss()) {
        locked->UnlockBoss();
    }
    pulledBoss_ = nullptr;
    bossUnder_ = false;
    canPull = true;
    // Counting starts afresh, so the full threshold has to be passed again before another pull.
    hitCount = 0;
}

engine::Coroutine HauntedHouseZombieHandScript::MoveBossDown(float time, int steps, Vector3 from, Vector3 to) {
    if (steps <= 0) co_return;
    // Only the height difference is used; x is left to the quick move. A depth of 0.8 in 20 steps
    // is 0.04 each, one every 3 / 20 = 0.15 s.
    const float step = (from - to).y / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        co_await engine::WaitForSeconds(time / static_cast<float>(steps));
        BossScript* boss = pulledBoss_.Get();
        // EndPull and OnDestroy clear the reference, which also stops a sinking still under way.
        if (boss == nullptr) co_return;
        // Each step lowers him from where he is now, not from a precomputed point, so it adds to
        // any other movement he is making.
        Vector3 at = boss->transform().position();
        at.y -= step;
        boss->transform().SetPosition(at);
    }
    bossUnder_ = pulledBoss_.Get() != nullptr;
}

// A pull cut off (the stage left during the hold) frees the boss it holds.
void HauntedHouseZombieHandScript::OnDestroy() {
    // The reference is set only between the grab and EndPull, so a boss this hand is not holding
    // is left alone.
    if (BossScript* boss = pulledBoss_.Get()) boss->UnlockBoss();
    pulledBoss_ = nullptr;
}

}  // namespace game


