/*
 * Hops the skull about in one endless coroutine, while contacts at its mouth start others that
 * chew. isEating is the lock between them: OnCollisionStay sets it before starting a meal, each
 * meal clears it when it ends, and until then new contacts are ignored and the walk does not turn
 * round. Items eaten and ordinary boss bites raise mealCount, which Grow turns into size and at
 * last into limb eating, where EatBossEnum takes over from BiteBossEnum.
 */
#include "game/weapons/summoned/skull/HalloweenSkullWeaponScript.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/summoned/SummonedParts.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

using engine::Vector3;
using engine::WaitForSeconds;

void HalloweenSkullWeaponScript::Reflect(engine::TypeBuilder<HalloweenSkullWeaponScript>& type) {
    type.Field("edibleWeapons", &HalloweenSkullWeaponScript::edibleWeapons)
        .Field("jawObject", &HalloweenSkullWeaponScript::jawObject)
        .Field("mouthPoint", &HalloweenSkullWeaponScript::mouthPoint)
        .Field("hopInterval", &HalloweenSkullWeaponScript::hopInterval)
        .Field("chewTime", &HalloweenSkullWeaponScript::chewTime)
        .Field("chompSound", &HalloweenSkullWeaponScript::chompSound)
        .Field("growSound", &HalloweenSkullWeaponScript::growSound)
        .Field("fullGrownSound", &HalloweenSkullWeaponScript::fullGrownSound)
        .Field("fullGrownObject", &HalloweenSkullWeaponScript::fullGrownObject)
        .Field("wideOpenAngle", &HalloweenSkullWeaponScript::wideOpenAngle)
        .Field("chewAngle", &HalloweenSkullWeaponScript::chewAngle)
        .Field("hopSpeed", &HalloweenSkullWeaponScript::hopSpeed)
        .Field("minHopsBeforeTurn", &HalloweenSkullWeaponScript::minHopsBeforeTurn)
        .Field("maxHopsBeforeTurn", &HalloweenSkullWeaponScript::maxHopsBeforeTurn)
        .Coroutine("WalkAround", &HalloweenSkullWeaponScript::WalkAround);
}

void HalloweenSkullWeaponScript::Awake() { WeaponScript::Awake(); }

void HalloweenSkullWeaponScript::Start() {
    MeleeWeaponScript::Start();
    transform().SetRotation(engine::Quaternion::identity);
    boss = PlayScene::CurrentBoss();
    hopsBeforeTurn = engine::Random::Range(minHopsBeforeTurn, maxHopsBeforeTurn);
    StartCoroutine("WalkAround");
}

BossScript* HalloweenSkullWeaponScript::CurrentBoss() {
    // Taken once, the boss would go stale at a boss change: every bite of the new boss would then
    // end at once, and the mouth would hurt him at every physics step.
    BossScript* current = PlayScene::CurrentBoss();
    if (boss.Get() != current) boss = current;
    return boss.Get();
}

// The flag and the mirrored scale must change together: the hop direction, the sign of the scale
// in Grow and the jaw's angle all rely on isMirrored matching what is shown.
void HalloweenSkullWeaponScript::SwitchDirection() {
    summoned::MirrorX(transform());
    isMirrored = !isMirrored;
}

// The jaw's angle applies in the unmirrored frame: the skull is turned back for it.
void HalloweenSkullWeaponScript::OpenMouth(int angle) {
    const bool mirrored = isMirrored;
    if (mirrored) SwitchDirection();
    if (jawObject) jawObject->transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(angle)));
    // The second switch undoes the first, so the skull leaves facing as it came, with only the jaw
    // changed.
    if (mirrored) SwitchDirection();
}

void HalloweenSkullWeaponScript::CloseMouth() {
    const bool mirrored = isMirrored;
    if (mirrored) SwitchDirection();
    if (jawObject) jawObject->transform().SetRotation(engine::Quaternion::identity);
    if (mirrored) SwitchDirection();
}

void HalloweenSkullWeaponScript::PlayChomp() {
    if (chompSound) OrloTool::PlaySound(chompSound.shared(), transform().position());
}

// The exact matches work because each counted meal adds one and calls Grow straight after; adding
// more at once could jump over a step. The twentieth meal leaves the size at 1.4 and unlocks limbs
// instead.
void HalloweenSkullWeaponScript::Grow() {
    const auto scaleTo = [this](float s) {
        // The sign of x carries the mirroring, so a mirrored skull at its fifth meal becomes
        // (-0.6, 0.6, 0.6) and does not flip round as it grows.
        transform().SetLocalScale({isMirrored ? -s : s, s, s});
        if (growSound) OrloTool::PlaySound(growSound.shared(), transform().position());
    };
    switch (mealCount) {
        case 5: scaleTo(0.6f); break;
        case 10: scaleTo(1.0f); break;
        case 15: scaleTo(1.4f); break;
        case 20:
            canEatLimbs = true;
            if (fullGrownObject) fullGrownObject->SetActive(true);
            if (fullGrownSound) OrloTool::PlaySound(fullGrownSound.shared(), transform().position());
            break;
        default: break;
    }
}

// Each round waits one interval, decides on a turn, waits half an interval and hops, so an
// interval of 1 s gives a hop every 1.5 s. The interval is read afresh each round and follows a
// change of level.
engine::Coroutine HalloweenSkullWeaponScript::WalkAround() {
    for (;;) {
        const float interval = hopInterval[static_cast<std::size_t>(weaponLevelInInt())];
        co_await WaitForSeconds(interval);
        const float x = transform().position().x;
        // Moving less than 0.001 since the last check counts as a full stretch of hops, which
        // forces the turn below. During a meal the count stays full, so the turn comes at the
        // first check after it.
        if (std::fabs(lastX - x) < 0.001f) hopsTaken = hopsBeforeTurn;  // stuck, against a wall
        lastX = x;
        if (hopsTaken >= hopsBeforeTurn && !isEating) {
            SwitchDirection();
            hopsTaken = 0;
            hopsBeforeTurn = engine::Random::Range(minHopsBeforeTurn, maxHopsBeforeTurn);
        }
        co_await WaitForSeconds(interval / 2.0f);
        // Mirrored skulls travel toward positive x. The upward speed equals the sideways speed, so
        // a hopSpeed of 2 gives (-2, 2) unmirrored and (2, 2) mirrored, a hop at 45 degrees.
        const float v = isMirrored ? hopSpeed : -hopSpeed;
        if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity({v, std::fabs(v), 0.0f});
        hopsTaken += 1;
    }
}

// Only these four exact names count as limbs; any other part gives no value, and no limb meal
// starts.
std::optional<BodyPartType> HalloweenSkullWeaponScript::LimbOf(std::string_view name) {
    std::optional<BodyPartType> limb;
    if (name == "LeftHand") limb = BodyPartType::LeftHand;
    if (name == "LeftFoot") limb = BodyPartType::LeftFoot;
    if (name == "RightHand") limb = BodyPartType::RightHand;
    if (name == "RightFoot") limb = BodyPartType::RightFoot;
    return limb;
}

// Handling contacts that last, not just those that begin, lets something that touched the mouth
// during a meal be taken once the meal is over. Only the first contact point is looked at, and it
// must lie on the skull's own mouth collider.
void HalloweenSkullWeaponScript::OnCollisionStay(const engine::Collision& contact) {
    if (contact.contacts.empty() || isEating) return;
    const engine::Collider* own = contact.contacts.front().thisCollider.Get();
    if (own == nullptr || own->gameObject().name() != kMouthName) return;
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    // Anything not tagged as the boss returns from this branch, so the blast and damage below are
    // for the boss alone. Objects without a WeaponScript are ignored.
    if (!other->CompareTag(OrloConst::bossTag)) {
        if (auto* item = other->GetComponent<WeaponScript>()) {
            isEating = true;
            StartCoroutine(EatItemEnum(item));
        }
        return;
    }
    if (canEatLimbs) {
        if (const std::optional<BodyPartType> limb = LimbOf(other->name())) {
            isEating = true;
            StartCoroutine(EatBossEnum(*limb));
        }
    } else {
        isEating = true;
        StartCoroutine(BiteBossEnum());
    }
    // The zeros leave the blast without force, torque, radius or lift; it is there for its effect
    // at the contact point.
    DoExplosion(GetExplosionPrefabOnBoss(), 0.0f, 0.0f, 0.0f, 0.0f, contact.contacts.front().point);
    SendBossDamage(contact, true);
    SummonedTally::Count(&SummonedTally::skullBites, "skullBites");
}

// A full meal lasts 0.75 + 0.5 + 2.5 = 3.75 times the value of Chew.
engine::Coroutine HalloweenSkullWeaponScript::EatItemEnum(engine::Ref<WeaponScript> item) {
    isEating = true;
    const float c = Chew();
    const bool edible = item && std::find(edibleWeapons.begin(), edibleWeapons.end(), item->weaponID) != edibleWeapons.end();
    // An item that cannot be eaten frees the lock before any wait, so the mouth is ready for the
    // next contact. An empty reference counts as not edible, which keeps the second test from
    // using it.
    if (!edible || item->gameObject().IsMarkedForDestroy()) {
        isEating = false;
        co_return;
    }
    const Vector3 mouth = mouthPoint ? mouthPoint->position() : transform().position();
    OrloTool::MoveTo(item->gameObject(), mouth, c);
    OrloTool::ScaleTo(item->gameObject(), Vector3::zero, c);
    OpenMouth(wideOpenAngle);
    // The bite falls at three quarters of the pull toward the mouth, so the item vanishes while
    // still shrinking.
    co_await WaitForSeconds(0.75f * c);
    PlayChomp();
    CloseMouth();
    // The item may have been destroyed by something else during the wait. The meal is counted
    // below even then.
    if (item && !item->gameObject().IsMarkedForDestroy()) item->DestroyWeapon();
    co_await WaitForSeconds(0.5f * c);
    // Three chews with a chomp on the first and third. The last has no closing pause, so they take
    // 3 x 0.5 + 2 x 0.5 = 2.5 times c.
    for (int round = 0; round < 3; ++round) {
        OpenMouth(chewAngle);
        co_await WaitForSeconds(0.5f * c);
        if (round != 1) PlayChomp();
        CloseMouth();
        if (round < 2) co_await WaitForSeconds(0.5f * c);
    }
    mealCount += 1;
    Grow();
    isEating = false;
}

// Holding isEating through the chews limits the damage in OnCollisionStay to once per bite instead
// of every physics step. With no boss the lock is freed at once and no meal is counted.
engine::Coroutine HalloweenSkullWeaponScript::BiteBossEnum() {
    isEating = true;
    const float c = Chew();
    if (CurrentBoss() != nullptr) {
        for (int round = 0; round < 3; ++round) {
            OpenMouth(chewAngle);
            co_await WaitForSeconds(0.5f * c);
            if (round != 1) PlayChomp();
            CloseMouth();
            if (round < 2) co_await WaitForSeconds(0.5f * c);
        }
        mealCount += 1;
        Grow();
    }
    isEating = false;
}

// Lasts 0.5 + 0.5 + 2.5 = 3.5 times the value of Chew. It leaves mealCount alone, since limbs are
// unlocked only at the last step of Grow.
engine::Coroutine HalloweenSkullWeaponScript::EatBossEnum(BodyPartType part) {
    isEating = true;
    const float c = Chew();
    if (CurrentBoss() != nullptr) {
        OpenMouth(wideOpenAngle);
        co_await WaitForSeconds(0.5f * c);
        PlayChomp();
        CloseMouth();
        // The boss is tested again because he may have gone during the wait, and the limb because
        // it may already be off. When the game is not rated R the skull chews all the same but
        // severs nothing.
        if (GameModel::IsRatedR() && boss && !boss->IsLimbSevered(part)) boss->SeverBossLimb(part);
        co_await WaitForSeconds(0.5f * c);
        for (int round = 0; round < 3; ++round) {
            OpenMouth(chewAngle);
            co_await WaitForSeconds(0.5f * c);
            if (round != 1) PlayChomp();
            CloseMouth();
            if (round < 2) co_await WaitForSeconds(0.5f * c);
        }
    }
    isEating = false;
}

}  // namespace game
