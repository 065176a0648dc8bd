/*
 * Works the flipper and the boss's flight into the hoop. A tap, direct or through buttonClick,
 * starts flip, which kicks what lies near flipPoint and, if the boss was touched, may start
 * makeBossGoInBasket as a coroutine of its own. The flight first turns the boss into one piece
 * with GatherBoss and hands him back with ReleaseBoss. dunkedBoss_ is set between those two calls
 * and bars a second flight, while isFlipping bars a second flip.
 */
#include "game/stages/arcade/ArcadePinballStageObjectScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageProps.h"
#include "game/stages/arcade/ArcadeHoopStageObjectScript.h"
#include "game/stages/arcade/ArcadeNames.h"
#include "game/state/GameModel.h"
#include "game/state/IncomeType.h"
#include "game/state/WeaponID.h"
#include "game/state/WoundID.h"
#include "game/toolkit/OrloTool.h"

namespace game {

namespace {

void SetTrigger(BodyPart* part, bool trigger) {
    if (part == nullptr) return;
    for (auto* collider : part->gameObject().GetComponents<engine::Collider>()) collider->isTrigger = trigger;
}

/// The five parts that follow the head in the flight.
std::array<BodyPart*, 5> Followers(const BossScript& boss) {
    return {boss.body.Get(), boss.leftFoot.Get(), boss.rightFoot.Get(), boss.leftHand.Get(), boss.rightHand.Get()};
}

}  // namespace

void ArcadePinballStageObjectScript::Reflect(engine::TypeBuilder<ArcadePinballStageObjectScript>& type) {
    type.Field("flipperUpSprite", &ArcadePinballStageObjectScript::flipperUpSprite)
        .Field("flipperDownSprite", &ArcadePinballStageObjectScript::flipperDownSprite)
        .Field("flipPoint", &ArcadePinballStageObjectScript::flipPoint)
        .Field("hitEffectPrefab", &ArcadePinballStageObjectScript::hitEffectPrefab)
        .Field("hoopObject", &ArcadePinballStageObjectScript::hoopObject)
        .Field("flipSound", &ArcadePinballStageObjectScript::flipSound)
        .Field("dunkSound", &ArcadePinballStageObjectScript::dunkSound)
        .Field("launchSound", &ArcadePinballStageObjectScript::launchSound)
        .Field("dunkChance", &ArcadePinballStageObjectScript::dunkChance)
        .Field("flightTime", &ArcadePinballStageObjectScript::flightTime)
        .Field("spinCount", &ArcadePinballStageObjectScript::spinCount);
}

void ArcadePinballStageObjectScript::Start() {
    if (!flipPoint) return;
    const engine::Vector3 at = flipPoint->position();
    // With the point at z -0.5 and a reach of 0.5, the sphere tested in flip spans z -1 to 0.
    flipPoint->SetPosition({at.x, at.y, -0.5f});
}

void ArcadePinballStageObjectScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    // The flag is set here, before the coroutine starts, and cleared at the end of flip, so taps
    // made during a flip are dropped.
    if (isFlipping || !flipperUpSprite || !flipperDownSprite) return;
    isFlipping = true;
    StartCoroutine(flip());
}

void ArcadePinballStageObjectScript::buttonClick(const engine::Vector3& start, const engine::Vector3& end) {
    ClickAction(start, end);
}

engine::Coroutine ArcadePinballStageObjectScript::flip() {
    arcade::PlayAt(flipSound, transform().position());
    if (!flipperUpSprite || !flipperDownSprite || !flipPoint) co_return;  // the flipper works no more
    ++flips;
    ++arcade::tally.flips;
    arcade::Tint(flipperUpSprite, arcade::kLit);
    arcade::Tint(flipperDownSprite, arcade::kDark);
    // Collected over the whole loop, so a flip that reaches several boss parts still scores and
    // hurts only once.
    bool touchedBoss = false;
    for (const auto& collider : engine::Physics::OverlapSphere(flipPoint->position(), kReach)) {
        if (!collider) continue;
        engine::GameObject& object = collider->gameObject();
        if (arcade::IsBossPart(object)) touchedBoss = true;
        if (auto* body = object.GetComponent<engine::Rigidbody>()) {
            // The sideways push is a whole number from -50 to 49, small beside the 400 upward.
            body->AddForce({static_cast<float>(engine::Random::Range(-50, 50)), kKickUp, 0.0f}, engine::ForceMode::Acceleration);
        }
    }
    if (touchedBoss) {
        ++bossHitCount;
        arcade::AddScore(arcade::kFlipPoints);
        StageProps::CountHit(gameObject());
        if (BossScript* boss = PlayScene::CurrentBoss()) {
            boss->AttackBoss(10.0f, 3.0f, static_cast<WoundID>(6), static_cast<WeaponID>(-1), nullptr);
            if (hitEffectPrefab && boss->body) {
                PlayScene::InstantiateManaged(hitEffectPrefab.Get(), boss->body->transform().position(), engine::Quaternion::identity);
            }
        }
        // The draw stays below 1, so a dunkChance of 1 would launch him on every such flip; the
        // default 0.05 does so about one time in twenty. bossHitCount was raised above, so the
        // tenth touch meets the limit. It goes back to 0 only when a dunk is completed, so after
        // that limit a launch that is refused or cut off is tried again on the next touch.
        if (engine::Random::Range(0.0f, 0.999f) < dunkChance || bossHitCount >= kDunkAtLatest) StartCoroutine(makeBossGoInBasket());
    }
    // The two halves hold isFlipping for 0.4 s in all.
    co_await engine::WaitForSeconds(kFlipHalf);
    arcade::Tint(flipperUpSprite, arcade::kDark);
    arcade::Tint(flipperDownSprite, arcade::kLit);
    co_await engine::WaitForSeconds(kFlipHalf);
    isFlipping = false;
}

// The caller makes sure that the boss has a head. wasKinematic_ has six flags matched to bodyParts
// by index, so bodyParts may hold no more than six entries.
void ArcadePinballStageObjectScript::GatherBoss(BossScript& boss) {
    dunkedBoss_ = &boss;
    engine::Transform& head = boss.head->transform();
    for (BodyPart* part : Followers(boss)) {
        if (part != nullptr) part->transform().SetParent(&head);
    }
    // The whole boss is carried by the head's tween: no body of his falls or pushes meanwhile.
    for (std::size_t i = 0; i < boss.bodyParts.size(); ++i) {
        BodyPart* part = boss.bodyParts[i].Get();
        SetTrigger(part, true);
        auto* body = part != nullptr ? part->GetComponent<engine::Rigidbody>() : nullptr;
        // Saved before the next line overwrites it; ReleaseBoss reads it back under the same
        // index. A missing part stores false.
        wasKinematic_[i] = body != nullptr && body->isKinematic;
        if (body != nullptr) body->isKinematic = true;
    }
}

// Undoes GatherBoss. The reference is cleared first, so a boss who is gone still leaves the
// flipper free for another flight.
void ArcadePinballStageObjectScript::ReleaseBoss() {
    BossScript* boss = dunkedBoss_.Get();
    dunkedBoss_ = nullptr;
    if (boss == nullptr) return;
    for (BodyPart* part : Followers(*boss)) {
        // The limbs go under the boss himself, not the head, so the head moves on its own again.
        if (part != nullptr) part->transform().SetParent(&boss->transform());
    }
    for (std::size_t i = 0; i < boss->bodyParts.size(); ++i) {
        BodyPart* part = boss->bodyParts[i].Get();
        // The colliders become solid whatever they were before; only the kinematic flags were
        // saved.
        SetTrigger(part, false);
        if (auto* body = part != nullptr ? part->GetComponent<engine::Rigidbody>() : nullptr) body->isKinematic = wasKinematic_[i];
    }
}

// A dunk cut off in its flight (the stage left while the boss is kept) gives him back whole and
// solid, so that he does not fall through the next floor.
void ArcadePinballStageObjectScript::OnDestroy() {
    if (dunkedBoss_) ReleaseBoss();
}

engine::Coroutine ArcadePinballStageObjectScript::makeBossGoInBasket() {
    BossScript* found = PlayScene::CurrentBoss();
    if (found == nullptr || !found->head || !hoopObject || dunkedBoss_) co_return;
    // Held as references because the boss or his head may be destroyed during the waits below;
    // both are tested again before use.
    engine::Ref<BossScript> boss = found;
    GatherBoss(*boss);
    engine::Ref<engine::GameObject> head = &boss->head->gameObject();
    arcade::PlayAt(launchSound, head->transform().position());
    const engine::Vector3 hoop = hoopObject->transform().position();
    // First half of the arc: half the sideways distance to the hoop and 4 up. A head at x 1 with
    // the hoop at x 3 moves to x 2.
    OrloTool::MoveBy(*head, {(hoop.x - head->transform().position().x) / 2.0f, 4.0f, 0.0f}, flightTime);
    const int spins = static_cast<int>(spinCount);
    // The spins also time the climb: by default five turns of 270 degrees take 0.2 s each,
    // together the 1 s of the tween above. With no spins the division is skipped and the descent
    // starts at once.
    const float spinTime = spins > 0 ? flightTime / spinCount : 0.0f;
    for (int i = 0; i < spins; ++i) {
        if (!head) break;
        OrloTool::RotateBy(*head, {0.0f, 0.0f, 270.0f}, spinTime);
        co_await engine::WaitForSeconds(spinTime);
    }
    if (head && hoopObject) {
        engine::Transform* parent = head->transform().parent();
        // Read anew, so the descent aims at where the hoop is now. MoveTo works in the parent's
        // space, hence the conversion, and the head keeps its own depth.
        const engine::Vector3 goal = hoopObject->transform().position();
        engine::Vector3 local = parent != nullptr ? parent->InverseTransformPoint(goal) : goal;
        local.z = head->transform().localPosition().z;
        OrloTool::MoveTo(*head, local, flightTime);
    }
    co_await engine::WaitForSeconds(flightTime);
    if (!boss || !head) {
        ReleaseBoss();
        co_return;
    }
    // Comes before AttachBossToHoop, so the hoop gets him with his limbs, solid colliders and
    // kinematic flags restored.
    ReleaseBoss();
    arcade::PlayAt(dunkSound, transform().position());
    if (auto* hoopScript = hoopObject ? hoopObject->GetComponent<ArcadeHoopStageObjectScript>() : nullptr) {
        hoopScript->AttachBossToHoop();
        StageProps::CompleteIfShowing(arcade::kDunkObjective);
    }
    // The coins, the score and the tally do not depend on the hoop having its script; only the
    // attachment and the objective do.
    if (GameModel* model = GameModel::instance.Get()) model->AddCoins(10.0f, static_cast<IncomeType>(0));
    arcade::AddScore(arcade::kDunkPoints);
    ++arcade::tally.dunks;
    bossHitCount = 0;
}

}  // namespace game
