/*
 * Drives the boss's throws through three chained coroutines. startBossAttack waits a random time
 * and starts startHopping, which hops him along until NearestReadyItems finds goods within reach
 * and then hands over to throwItem. isAttacking is up only during the hopping and keeps a second
 * attack from starting meanwhile. The boss can change at any wait, so each coroutine looks up what
 * it needs again afterwards. Apart from this cycle, two timed flags serve other props of the
 * stage.
 */
#include "game/stages/fishmarket/FishMarketStageScript.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/stages/StageLayout.h"
#include "game/stages/fishmarket/FishMarketItemScript.h"
#include "game/stages/fishmarket/FishMarketNames.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

namespace {

// Leaves z out, so goods and hands at different depths can still be near each other. The result is
// squared and must be compared with squared limits such as kReachSqr.
float PlanarSqr(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

bool Covered() { return PlayScene::instance && PlayScene::instance->isPlaySceneCovered; }

}  // namespace

void FishMarketStageScript::Reflect(engine::TypeBuilder<FishMarketStageScript>& type) {
    type.Field("items", &FishMarketStageScript::items)
        .Field("layoutPiece1", &FishMarketStageScript::layoutPiece1)
        .Field("layoutPiece2", &FishMarketStageScript::layoutPiece2)
        .Field("layoutPiece3", &FishMarketStageScript::layoutPiece3)
        .Field("layoutPiece4", &FishMarketStageScript::layoutPiece4)
        .Field("attackDelayMin", &FishMarketStageScript::attackDelayMin)
        .Field("attackDelayMax", &FishMarketStageScript::attackDelayMax)
        .Field("twoHandChance", &FishMarketStageScript::twoHandChance)
        .Field("rootPosition43", &FishMarketStageScript::rootPosition43)
        .Field("piece1Position43", &FishMarketStageScript::piece1Position43)
        .Field("piece2Position43", &FishMarketStageScript::piece2Position43)
        .Field("piece3Position43", &FishMarketStageScript::piece3Position43)
        .Field("piece3Scale43", &FishMarketStageScript::piece3Scale43)
        .Field("piece4Position43", &FishMarketStageScript::piece4Position43)
        .Coroutine("startBossAttack", &FishMarketStageScript::startBossAttack)
        .Coroutine("startHopping", &FishMarketStageScript::startHopping)
        .Coroutine("HitBackToBack", &FishMarketStageScript::HitBackToBack)
        .Coroutine("RemoveFlames", &FishMarketStageScript::RemoveFlames);
}

void FishMarketStageScript::Start() {
    StageScript::Start();
    addFlames_ = false;
    if (StageLayout::IsFourThree()) {
        transform().SetLocalPosition(rootPosition43);
        StageLayout::PlaceLocal(layoutPiece1, piece1Position43);
        StageLayout::PlaceLocal(layoutPiece2, piece2Position43);
        StageLayout::PlaceLocal(layoutPiece3, piece3Position43);
        StageLayout::ScaleLocal(layoutPiece3, piece3Scale43);
        StageLayout::PlaceLocal(layoutPiece4, piece4Position43);
    }
    // Has to come before the check at the end of Start, which reads boss to decide whether the
    // attack cycle runs at all.
    RefreshBoss();
    BossScript::onBossDeath.Subscribe(this, &FishMarketStageScript::bossDeathHandler);
    BossScript::onBossWokeUp.Subscribe(this, &FishMarketStageScript::bossWokeUpHandler);
    itemTransforms.clear();
    // A missing item still gets a null entry, so an index means the same thing in items and
    // itemTransforms.
    for (const auto& item : items) itemTransforms.emplace_back(item ? &item->transform() : nullptr);
    // Without goods or without a boss to throw them there is no attack at all.
    if (!items.empty() && boss) StartCoroutine("startBossAttack");
}

void FishMarketStageScript::OnDestroy() {
    // These events belong to the class, not to one boss, so they can outlast this stage; a
    // subscription left behind would call into a destroyed object.
    BossScript::onBossDeath.Unsubscribe(this, &FishMarketStageScript::bossDeathHandler);
    BossScript::onBossWokeUp.Unsubscribe(this, &FishMarketStageScript::bossWokeUpHandler);
}

void FishMarketStageScript::bossDeathHandler(bool, BossID, WeaponID, engine::Ref<BodyPart>) { bossKnockedOut = true; }
void FishMarketStageScript::bossWokeUpHandler(BossID) { bossKnockedOut = false; }

bool FishMarketStageScript::BossIsDown() const { return boss && boss->IsBossDead(); }

// Reads the knock-out from the boss himself, so a flag left over from an earlier boss is
// overwritten.
void FishMarketStageScript::RefreshBoss() {
    boss = PlayScene::CurrentBoss();
    bossKnockedOut = BossIsDown();
}

// The hands and body belong to whichever boss is on show, so they are fetched again before use.
// Without a scene all three become null, and the callers check for that.
void FishMarketStageScript::RefreshParts() {
    const PlayScene* play = PlayScene::instance.Get();
    bossBody = play != nullptr ? play->GetBossBodyTransform() : nullptr;
    bossLeftHand = play != nullptr ? play->GetBossLeftHandTransform() : nullptr;
    bossRightHand = play != nullptr ? play->GetBossRightHandTransform() : nullptr;
}

// Also takes the -1 that Reach uses for no item, and returns null for it.
FishMarketItemScript* FishMarketStageScript::ItemAt(int index) const {
    if (index < 0 || index >= static_cast<int>(items.size()) || !items[index]) return nullptr;
    return items[index]->GetComponent<FishMarketItemScript>();
}

// Stopping the running timer first makes each tap start the window afresh: taps at 0 s and 2 s
// keep it open until 5 s. Without the stop, the first timer would close it at 3 s.
void FishMarketStageScript::SetHitTrue() {
    hitBackToBack_ = true;
    StopCoroutine("HitBackToBack");
    StartCoroutine("HitBackToBack");
}

// Works like SetHitTrue, with a full window from the latest flaming launch.
void FishMarketStageScript::SetAddFlames() {
    addFlames_ = true;
    StopCoroutine("RemoveFlames");
    StartCoroutine("RemoveFlames");
}

engine::Coroutine FishMarketStageScript::HitBackToBack() {
    co_await engine::WaitForSeconds(kWindow);
    hitBackToBack_ = false;
}

engine::Coroutine FishMarketStageScript::RemoveFlames() {
    co_await engine::WaitForSeconds(kWindow);
    addFlames_ = false;
}

engine::Coroutine FishMarketStageScript::startBossAttack() {
    while (gameObject().activeInHierarchy() && !items.empty()) {
        while (Covered()) co_await engine::NextFrame{};
        // The floor of one second keeps the loop from running without a pause if the delay fields
        // are set to 0.
        const float wait = std::max(kShortestDelay, engine::Random::Range(attackDelayMin, attackDelayMax));
        co_await engine::WaitForSeconds(wait);
        // The boss on show now: a switch since the last turn brings the new one.
        RefreshBoss();
        // A turn that comes while he is still hopping or knocked out is skipped, and the loop
        // simply draws a new wait.
        if (boss && !isAttacking && !BossIsDown()) {
            isAttacking = true;
            StopCoroutine("startHopping");
            StartCoroutine("startHopping");
        }
    }
}

// Each hand keeps its own best, so both may name the same item. Only goods closer than kFarSqr
// count, which is 10 units in the plane; beyond that the index stays -1. Equal distances keep the
// earlier item.
FishMarketStageScript::Reach FishMarketStageScript::NearestReadyItems() const {
    Reach reach;
    if (!bossLeftHand || !bossRightHand) return reach;
    const Vector3 left = bossLeftHand->position();
    const Vector3 right = bossRightHand->position();
    for (int i = 0; i < static_cast<int>(itemTransforms.size()); ++i) {
        const FishMarketItemScript* item = ItemAt(i);
        if (!itemTransforms[i] || item == nullptr || !item->checkReady()) continue;
        const Vector3 at = itemTransforms[i]->position();
        if (const float d = PlanarSqr(at, left); d < reach.leftSqr) {
            reach.leftSqr = d;
            reach.left = i;
            reach.found = true;
        }
        if (const float d = PlanarSqr(at, right); d < reach.rightSqr) {
            reach.rightSqr = d;
            reach.right = i;
            reach.found = true;
        }
    }
    return reach;
}

// Each pass waits 2 s, looks again and either throws, gives up or hops once more. Every way out
// clears isAttacking first; if it stayed set, startBossAttack would never start another attack.
engine::Coroutine FishMarketStageScript::startHopping() {
    while (isAttacking) {
        co_await engine::WaitForSeconds(kHopPause);
        RefreshBoss();
        RefreshParts();
        if (!boss || (boss->isPlayingAction && BossIsDown())) {
            isAttacking = false;
            co_return;
        }
        const Reach reach = NearestReadyItems();
        // Nothing is ready or near enough, or a hand is missing, so he gives up until the next
        // turn.
        if (!reach.found) {
            isAttacking = false;
            co_return;
        }
        // The limit 0.15 is squared, so a hand reaches about 0.39 units.
        if (reach.leftSqr < kReachSqr || reach.rightSqr < kReachSqr) {
            isAttacking = false;
            const bool bothInReach = reach.leftSqr < kReachSqr && reach.rightSqr < kReachSqr;
            // Both hands need an item of their own, or they would grab the same one. The draw
            // stops at 0.999, so a twoHandChance of 1 always passes and 0 never does.
            if (reach.left != reach.right && bothInReach && engine::Random::Range(0.0f, 0.999f) < twoHandChance) {
                StartCoroutine(throwItem(reach.right, Hand::Right, 0.0f));
                // The right hand's grab takes 0.3 s, so it is over when the left one starts at 0.5
                // s.
                StartCoroutine(throwItem(reach.left, Hand::Left, kSecondHandDelay));
            } else if (reach.leftSqr >= reach.rightSqr) {
                // The nearer hand throws, and a tie goes to the right: squared distances of 0.10
                // left and 0.12 right send the left hand instead.
                StartCoroutine(throwItem(reach.right, Hand::Right, 0.0f));
            } else {
                StartCoroutine(throwItem(reach.left, Hand::Left, 0.0f));
            }
            co_return;
        }
        const int target = reach.rightSqr < reach.leftSqr ? reach.right : reach.left;
        if (target >= 0 && itemTransforms[target] && bossBody) {
            // The sign gives the direction and the size gives the strength: goods 0.5 to the left
            // make dx -0.5 and a push of (-25, 250, 0).
            const float dx = itemTransforms[target]->position().x - bossBody->position().x;
            // The hop pushes along his own axes: the push is turned into them, so a boss leaning
            // (on a wall, say) still hops up and toward the goods rather than along his tilt.
            const Vector3 push{kHopForce.x * dx, kHopForce.y, kHopForce.z};
            boss->PlayHopAction(bossBody->InverseTransformDirection(push));
        }
    }
}

// Runs in two halves around the grab: the hand moves to the item, then a copy of the item's prefab
// appears in it. Conditions are tested at the start because a delayed second hand may find the
// boss busy, down or gone by then.
engine::Coroutine FishMarketStageScript::throwItem(int index, Hand hand, float delay) {
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    RefreshParts();
    if (boss && boss->isPlayingAction) co_return;
    if (BossIsDown()) co_return;
    FishMarketItemScript* item = ItemAt(index);
    // Kept as a Ref, so the check after the grab notices a hand that was destroyed in the
    // meantime.
    const engine::Ref<engine::Transform> handTransform = hand == Hand::Right ? bossRightHand : bossLeftHand;
    if (item == nullptr || !handTransform || !itemTransforms[index]) co_return;
    // The hand reaches for the item in the world's plane at its own depth: the parts' local
    // coordinates are not the world's, and another depth would take the hand off the play plane.
    const Vector3 at = itemTransforms[index]->position();
    const Vector3 target{at.x, at.y, handTransform->position().z};
    engine::Tween::MoveTo(handTransform->gameObject(), target, kGrabTime, {.space = engine::TweenSpace::World});
    OrloTool::RotateTo(handTransform->gameObject(), target, kGrabTime);
    co_await engine::WaitForSeconds(kGrabTime);
    // Looked up again because the item may have gone during the grab.
    item = ItemAt(index);
    if (item == nullptr) co_return;
    item->useWeapon();
    engine::GameObject* prefab = item->getObject();
    if (prefab == nullptr || !handTransform) co_return;
    const Vector3 from = handTransform->position() + Vector3{0.0f, 0.0f, kHeldDepth};
    if (engine::GameObject* held = Instantiate(prefab, from, engine::Quaternion::identity)) {
        // Parented to the hand so that the held item follows its movement.
        held->transform().SetParent(handTransform.Get());
        ++fishmarket::tally.bossThrows;
    }
}

}  // namespace game
