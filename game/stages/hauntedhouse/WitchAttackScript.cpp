/*
 * Runs the witch as a repeating cycle: Update starts AttackBoss on a timer, which sends her along
 * the stage's path and, after a delay, throws or drops a prefab. Throw and Drop both choose with
 * Pick and build with Make, so they share the checks, the effect and the bookkeeping. A bullet
 * leads to ShootDown, which swaps the flight for a fall and schedules ResetWitch to park her.
 * isHit is set by the fall and cleared by the next flight, so she can be shot down once per
 * flight.
 */
#include "game/stages/hauntedhouse/WitchAttackScript.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Easing.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenPath.h"
#include "game/play/PlayScene.h"
#include "game/play/StageProps.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"
#include "game/stages/hauntedhouse/HauntedHouseNames.h"
#include "game/toolkit/AutoDestroyObject.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/GunWeaponScript.h"

namespace game {

using engine::Vector3;

namespace {

constexpr int kLinear = 21;

/// The turn about the view axis that faces along DIRECTION.
engine::Quaternion FlatLook(const Vector3& direction) {
    // Clearing x and y leaves only the z and w parts, a turn about the z axis, so the object stays
    // flat to the view whatever depth the direction has.
    engine::Quaternion rot = engine::Quaternion::LookRotation(direction, {0.0f, 0.0f, -1.0f});
    rot.x = 0.0f;
    rot.y = 0.0f;
    return rot;
}

GunWeaponScript* BulletOf(engine::Collider& other) {
    if (auto* gun = other.gameObject().GetComponent<GunWeaponScript>()) return gun;
    const auto body = other.attachedRigidbody();
    return body ? body->gameObject().GetComponent<GunWeaponScript>() : nullptr;
}

}  // namespace

void WitchAttackScript::Reflect(engine::TypeBuilder<WitchAttackScript>& type) {
    type.Field("cackleSound", &WitchAttackScript::cackleSound)
        .Field("throwPrefabs", &WitchAttackScript::throwPrefabs)
        .Field("dropPrefabs", &WitchAttackScript::dropPrefabs)
        .Field("effectPrefab", &WitchAttackScript::effectPrefab)
        .Field("container", &WitchAttackScript::container)
        .Field("attackInterval", &WitchAttackScript::attackInterval)
        .Field("isHit", &WitchAttackScript::isHit)
        .Field("parkPosition", &WitchAttackScript::parkPosition)
        .Coroutine("AttackBoss", &WitchAttackScript::AttackBoss)
        .Coroutine("ResetWitch", &WitchAttackScript::ResetWitch);
}

void WitchAttackScript::Start() { lastAttackTime = engine::Time::timeAsDouble(); }

void WitchAttackScript::Update() {
    StageObjectScript::Update();
    // At the defaults a flight lasts 2.3 seconds but a new one starts about every 2.0, so she sets
    // out again before the old path is finished. The attack itself comes 1.3 seconds in, ahead of
    // the next start.
    if (engine::Time::fixedTime() - lastAttackTime > attackInterval) {
        lastAttackTime = engine::Time::timeAsDouble();
        StartCoroutine(AttackBoss());
    }
}

engine::Coroutine WitchAttackScript::AttackBoss() {
    engine::PathTweenOptions linear;
    linear.easeType = kLinear;
    engine::PathTween::MoveTo(gameObject(), engine::TweenPath::GetPath(hauntedhouse::kWitchPath), kFlightTime, linear);
    // A new flight makes her a target again; until this runs, bullets that touch her after a fall
    // are ignored.
    isHit = false;
    co_await engine::WaitForSeconds(kThrowDelay);
    // The upper bound is left out of the draw, so r runs from 1 to 99: 69 still throws (69 < 70)
    // and 70 drops.
    if (AttackFor(engine::Random::Range(1, 100)) == Attack::Throw) {
        Throw();
    } else {
        Drop();
    }
}

engine::GameObject* WitchAttackScript::Pick(const std::vector<engine::Ref<engine::GameObject>>& list, bool needsBody,
                                            bool& logged) const {
    // The empty check comes first so that no index is drawn from an empty range. With three
    // prefabs the draw gives 0, 1 or 2.
    engine::GameObject* prefab = list.empty() ? nullptr : list[engine::Random::Range(0, static_cast<int>(list.size()))].Get();
    // Make uses the weapon script of the new object without a null check, so a prefab lacking one
    // must be turned away here.
    const bool usable = prefab != nullptr && prefab->GetComponent<WeaponScript>() != nullptr &&
                        (!needsBody || prefab->GetComponent<engine::Rigidbody>() != nullptr);
    if (usable) return prefab;
    // The flag is the caller's, one for throws and one for drops, so an error in one list doesn't
    // silence the other. After the first message, further bad picks from the same list are skipped
    // quietly.
    if (!logged) engine::Log::Error("witch: " + std::string(needsBody ? "a thrown" : "a dropped") +
                                    " prefab is missing or lacks its weapon script or body; that attack is skipped");
    logged = true;
    return nullptr;
}

WeaponScript* WitchAttackScript::Make(engine::GameObject* prefab, const Vector3& at, const engine::Quaternion& rotation) {
    engine::GameObject* made = container ? Instantiate(prefab, &container->transform()) : Instantiate(prefab);
    if (made == nullptr) return nullptr;
    // Rotation and position are set after the parent is in place and in world space, so the
    // container's own placement doesn't shift the spawn point.
    made->transform().SetRotation(rotation);
    made->transform().SetPosition(at);
    if (effectPrefab) {
        // Made at the weapon's final position and then attached to it, so the effect travels along
        // with the weapon.
        if (engine::GameObject* glow = Instantiate(effectPrefab.Get(), made->transform().position(), engine::Quaternion::identity)) {
            glow->transform().SetParent(&made->transform());
        }
    }
    // Her throws and drops live in the misc ring as well as by their own timers: a long stay
    // never piles them up.
    WeaponManagerHandler::RegisterMiscGO(made);
    hauntedhouse::stats.Track(made);
    auto* weapon = made->GetComponent<WeaponScript>();
    weapon->InitWeaponScript(at, 1);
    return weapon;
}

void WitchAttackScript::Throw() {
    // Picking comes before the head check, so a bad list is logged even while there is no boss to
    // aim at.
    engine::GameObject* prefab = Pick(throwPrefabs, true, loggedThrows_);
    const PlayScene* play = PlayScene::instance.Get();
    const engine::Transform* head = play != nullptr ? play->GetBossHeadTransform() : nullptr;
    if (prefab == nullptr || head == nullptr) return;
    const Vector3 from = transform().position();
    // Played only once a prefab and a head are known, so a skipped throw makes no cackle.
    stages::PlayAt(cackleSound, from);
    const Vector3 aim = head->position() - from;
    WeaponScript* thrown = Make(prefab, {from.x, from.y, kSpawnDepth}, FlatLook(aim));
    if (thrown == nullptr) return;
    ++hauntedhouse::stats.witchThrows;
    if (auto* body = thrown->GetComponent<engine::Rigidbody>()) {
        body->AddForce((aim - thrown->transform().position()).normalized() * kPush, engine::ForceMode::Acceleration);
    }
}

void WitchAttackScript::Drop() {
    // No body is asked for, since a drop gets no push. It needs no boss head either, so it works
    // where a throw would be skipped.
    engine::GameObject* prefab = Pick(dropPrefabs, false, loggedDrops_);
    if (prefab == nullptr) return;
    const Vector3 from = transform().position();
    WeaponScript* dropped = Make(prefab, {from.x, from.y, kSpawnDepth}, engine::Quaternion::identity);
    if (dropped == nullptr) return;
    ++hauntedhouse::stats.witchDrops;
    // Added here and not in Make, so this 60-second timer goes to drops and not to throws.
    if (auto* timer = dropped->gameObject().AddComponent<AutoDestroyObject>()) timer->destroyDelay = kDropLife;
}

// Node 0 is AT itself, so the fall begins where she is without a jump. From (0, 0, 0) with n = 3
// the nodes are (0, 0, 0), (-1.5, -1, 0) and (-3, -2, 0).
std::vector<Vector3> WitchAttackScript::FallNodes(const Vector3& at, std::size_t n) {
    std::vector<Vector3> nodes;
    for (std::size_t i = 0; i < n; ++i) nodes.push_back(at + kFallStep * static_cast<float>(i));
    return nodes;
}

void WitchAttackScript::OnTriggerEnter(engine::Collider& other) {
    if (isHit || BulletOf(other) == nullptr) return;
    ShootDown();
}

void WitchAttackScript::ShootDown() {
    // Checked again although OnTriggerEnter has done so, because this method is public and can be
    // called without a bullet.
    if (isHit) return;
    isHit = true;
    ++hauntedhouse::stats.witchShotDown;
    StageProps::CountHit(gameObject());
    // The fall follows its own nodes, as many as her path has (two at least, to move at all); the
    // path itself stays as the stage made it for her next flight.
    const std::size_t n = std::max<std::size_t>(engine::TweenPath::GetPath(hauntedhouse::kWitchPath).size(), 2);
    // The flight has to end before the fall starts, or two tweens would move the same object.
    engine::PathTween::StopAll();
    engine::PathTweenOptions linear;
    linear.easeType = kLinear;
    engine::PathTween::MoveTo(gameObject(), FallNodes(transform().position(), n), kFallTime, linear);
    OrloTool::RotateBy(gameObject(), {0.0f, 0.0f, 180.0f}, kSpinTime);
    // Drops the timer of an earlier fall. At the defaults, a hit 1.5 seconds into one flight and
    // another 0.5 seconds into the next are about a second apart, and the first timer would cut
    // the second fall short. Stopping by name works on the routine started by that name, which
    // Reflect registers.
    StopCoroutine("ResetWitch");
    StartCoroutine("ResetWitch");
    StageProps::CompleteIfShowing(hauntedhouse::kWitchObjective);
}

// The delay equals kFallTime, so she is parked as the fall ends. Tween and spin are stopped before
// the transform is set, otherwise they could move or turn her away from the parking pose. isHit
// stays set until the next flight.
engine::Coroutine WitchAttackScript::ResetWitch() {
    co_await engine::WaitForSeconds(kParkDelay);
    engine::PathTween::StopAll();
    OrloTool::StopAnimation(gameObject());
    transform().SetPosition(parkPosition);
    transform().SetRotation(engine::Quaternion::identity);
}

}  // namespace game
