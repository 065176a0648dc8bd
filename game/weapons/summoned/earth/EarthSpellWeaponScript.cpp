/*
 * Drives a fist up out of the floor and back, and decides on contact whether the boss takes a
 * normal hit or is launched. InitWeaponScript finds the floor and fixes the start and target,
 * which doPunch then needs for its timed moves. OnCollisionEnter works alongside that coroutine,
 * with hasCollided as their shared lock. A knock-out blow stores the boss in launched_ and starts
 * one of two flight coroutines, both run by flight_. OnDestroy undoes whatever launch is still
 * under way.
 */
#include "game/weapons/summoned/earth/EarthSpellWeaponScript.h"

#include <algorithm>

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageHandler.h"
#include "game/play/StageScript.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/summoned/SummonedParts.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

using engine::Vector3;

void EarthSpellWeaponScript::Reflect(engine::TypeBuilder<EarthSpellWeaponScript>& type) {
    type.Field("exitEffectPrefab", &EarthSpellWeaponScript::exitEffectPrefab)
        .Field("topEffectPrefab", &EarthSpellWeaponScript::topEffectPrefab)
        .Field("flightTrailPrefab", &EarthSpellWeaponScript::flightTrailPrefab)
        .Field("flightSound", &EarthSpellWeaponScript::flightSound)
        .Field("skyStarSound", &EarthSpellWeaponScript::skyStarSound)
        .Field("skyStarPrefab", &EarthSpellWeaponScript::skyStarPrefab)
        .Field("screenHitSound", &EarthSpellWeaponScript::screenHitSound)
        .Field("screenCrackPrefab", &EarthSpellWeaponScript::screenCrackPrefab)
        .Field("outdoorStages", &EarthSpellWeaponScript::outdoorStages)
        .Field("spawnDepth", &EarthSpellWeaponScript::spawnDepth)
        .Field("targetLift", &EarthSpellWeaponScript::targetLift)
        .Field("spawnSpread", &EarthSpellWeaponScript::spawnSpread)
        .Field("riseTime", &EarthSpellWeaponScript::riseTime)
        .Field("holdTime", &EarthSpellWeaponScript::holdTime)
        .Field("sinkTime", &EarthSpellWeaponScript::sinkTime)
        .Coroutine("WaitAndMakeBossFly", &EarthSpellWeaponScript::WaitAndMakeBossFly)
        .Coroutine("WaitAndMakeBossFlyForward", &EarthSpellWeaponScript::WaitAndMakeBossFlyForward);
}

bool EarthSpellWeaponScript::isOutdoors() const {
    const int stage = PlayScene::CurrentStageID();
    return std::find(outdoorStages.begin(), outdoorStages.end(), stage) != outdoorStages.end();
}

// A blow equal to the remaining hit points counts: 30 against 30 launches, 29 does not. The
// launching fist sets isBusy, so another fist striking during the launch gives a normal hit.
bool EarthSpellWeaponScript::IsKnockOutBlow(float damage, const BossScript& boss) {
    return damage >= boss.currentHP && !boss.IsBossDead() && !boss.isBusy;
}

// Gives the floor's upper edge as its centre plus half the scaled box height: centre -3, box
// height 2 and scale 0.5 give -2.5. The absolute value keeps a mirrored floor from pushing the
// edge downward. Without a box the centre itself is used, without a floor -1.
float EarthSpellWeaponScript::FloorTop() const {
    if (!floorObject) return -1.0f;
    float half = 0.0f;
    if (const auto* box = floorObject->GetComponent<engine::BoxCollider>()) {
        half = 0.5f * box->size.y * std::abs(floorObject->transform().lossyScale().y);
    }
    return floorObject->transform().position().y + half;
}

void EarthSpellWeaponScript::InitWeaponScript(const Vector3& point, int level) {
    const float z = inFrontOfBoss ? kFrontDepth : kBackDepth;
    const PlayScene* scene = PlayScene::instance.Get();
    const StageScript* stage = scene != nullptr && scene->stageHandler ? scene->stageHandler->GetCurrentStage() : nullptr;
    // The floor has to be found before the target is set, because FloorTop reads floorObject.
    floorObject = stage != nullptr ? stage->floor : engine::Ref<engine::GameObject>{};
    const float floorY = floorObject ? floorObject->transform().position().y : -1.0f;
    // The start is measured from the floor's centre, the target from its top. With spawnSpread at
    // 2 the start lies up to 1 unit to either side of the touch, while the target stays right at
    // its x.
    transform().SetPosition({point.x + (engine::Random::value() - 0.5f) * spawnSpread, floorY - spawnDepth, z});
    punchTarget = {point.x, FloorTop() + targetLift, z};
    // The lean is worked out from the start to the target, so both must already be set.
    transform().SetRotation(summoned::FlatLook(punchTarget - transform().position()));
    // The level must be stored before SetAlternateImage, whose choice depends on it.
    SetWeaponLevelInInt(level);
    if (GameModel::screenRatio == static_cast<int>(ScreenLayout::FourByThree) && scene != nullptr && scene->mainCamera) {
        const float size = scene->mainCamera->orthographicSize;
        transform().SetLocalScale({size, size, size});
    }
    SetAlternateImage();
}

// Makes one weighted draw over the chances. A missed entry's chance is taken off r before the next
// is tried: with chances 0.2 and 0.3 outside the rated edition, r = 0.4 misses the first, leaves
// 0.2 and picks the second. An r above 0.5 there keeps the normal image.
void EarthSpellWeaponScript::SetAlternateImage() {
    // The rated edition opens the alternates to both levels, the upgraded fist twice as likely.
    const bool rated = GameModel::IsRatedR();
    float r = engine::Random::value();
    int n = static_cast<int>(alternateImageChances.size());
    // With no entries to try, the loop is skipped and the lowest level keeps its normal image.
    if (!rated && alternateImageByLevel && weaponLevelInInt() < 1) n = 0;
    int chosen = -1;
    for (int i = 0; i < n; ++i) {
        const float chance = alternateImageChances[static_cast<std::size_t>(i)];
        const float threshold = rated ? chance * static_cast<float>(weaponLevelInInt() + 1) : chance;
        if (r <= threshold) {
            chosen = i;
            break;
        }
        r -= chance;
    }
    // There may be more chances than names, so a chosen index past the names also keeps the normal
    // image.
    if (chosen < 0 || chosen >= static_cast<int>(alternateSpriteNames.size())) return;
    auto* sprite = GetComponentInChildren<engine::SpriteRenderer>();
    const std::string name{engine::Trim(alternateSpriteNames[static_cast<std::size_t>(chosen)])};
    // The object's name and alternateImageIndex change only after the sprite has really been
    // swapped, so they never announce a skin that is not shown.
    if (sprite == nullptr || name.empty() || !sprite->SetSprite(name)) return;
    gameObject().SetName(gameObject().name() + std::string(kSkinSeparator) + name);
    alternateImageIndex = chosen;
}

// Estimates where the fist breaks through: halfway in x between start and target, just under the
// floor's top. From x 1 to x 3 that is 2.
Vector3 EarthSpellWeaponScript::exitGroundPoint(const Vector3& from, const Vector3& to) const {
    return {from.x + (to.x - from.x) / 2.0f, FloorTop() - 0.1f, from.z - 0.01f};
}

void EarthSpellWeaponScript::doPunch() { StartCoroutine(punchEnum(riseTime, holdTime, sinkTime)); }

// Rises, holds and sinks, waiting as long as each move lasts; the defaults add up to 0.8 seconds.
// The start is read before the first move because the fist sinks back to it.
engine::Coroutine EarthSpellWeaponScript::punchEnum(float rise, float hold, float sink) {
    const Vector3 start = transform().position();
    const Vector3 exit = exitGroundPoint(start, punchTarget);
    if (exitEffectPrefab) PlayScene::InstantiateManaged(exitEffectPrefab.Get(), exit, engine::Quaternion::identity);
    OrloTool::MoveTo(gameObject(), punchTarget, rise);
    co_await engine::WaitForSeconds(rise);
    if (topEffectPrefab) PlayScene::InstantiateManaged(topEffectPrefab.Get(), exit, engine::Quaternion::identity);
    // The lock is set as the rise ends, so that the standing fist does not hit.
    hasCollided = true;
    co_await engine::WaitForSeconds(hold);
    // The collider goes off before the fist moves again, so sinking back cannot strike the boss.
    if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = false;
    OrloTool::MoveTo(gameObject(), start, sink);
    co_await engine::WaitForSeconds(sink);
}

engine::Coroutine EarthSpellWeaponScript::resetHasCollided(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    hasCollided = false;
}

void EarthSpellWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    if (hasCollided || other == nullptr || !other->CompareTag(OrloConst::bossTag)) return;
    BossScript* boss = PlayScene::CurrentBoss();
    const float blow = damage[static_cast<std::size_t>(weaponLevelInInt())];
    // A collision may come without contact points; the struck object's position then stands in for
    // the blast.
    const Vector3 at = contact.contacts.empty() ? other->transform().position() : contact.contacts.front().point;
    if (boss != nullptr && IsKnockOutBlow(blow, *boss)) {
        // Nothing in this branch starts the reset, so the lock stays on after a launch.
        hasCollided = true;
        boss->isBusy = true;
        // The coroutines are started by name and take no argument, so the boss reaches them
        // through this field.
        launched_ = boss;
        PlayClipSet(bossHitSound, transform().position());
        SendBossDamage(other->GetComponent<BodyPart>());
        if (explosionPrefabsOnBoss[static_cast<std::size_t>(weaponLevelInInt())]) {
            DoExplosion(GetExplosionPrefabOnBoss(), explosionForce, explosionTorque, explosionRadius,
                        explosionUpwardsModifier, at);
        }
        // These names must match the ones registered in Reflect.
        StartCoroutine(isOutdoors() ? "WaitAndMakeBossFly" : "WaitAndMakeBossFlyForward");
        return;
    }
    PlayClipSet(bossHitSound, other->transform().position());
    SendBossDamage(contact);
    hasCollided = true;
    // The lock makes several parts touched together count as one hit. After 0.02 seconds it opens
    // again, so a fist still rising, 0.2 seconds by default, can hit more than once.
    StartCoroutine(resetHasCollided(kRehitDelay));
    DoExplosion(GetExplosionPrefabOnBoss(), explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, at);
}

BossLaunchFlight::Look EarthSpellWeaponScript::FlightLook() const {
    BossLaunchFlight::Look look;
    look.trailPrefab = flightTrailPrefab;
    look.flightSound = flightSound;
    look.skyEndPrefab = skyStarPrefab;
    look.skyEndSound = skyStarSound;
    look.skyAwayTime = 2.0f;
    look.crackPrefab = screenCrackPrefab;
    look.screenHitSound = screenHitSound;
    // The blow on the way up is the spell's own, credited to it.
    look.skyHitWeapon = weaponID;
    look.keepAccessory = true;
    return look;
}

engine::Coroutine EarthSpellWeaponScript::WaitAndMakeBossFly() {
    // If the flight cannot begin, the busy flag set in OnCollisionEnter is taken back here, or the
    // boss would stay busy with no launch running.
    if (!flight_.Begin(launched_.Get(), GetComponent<engine::Collider>(), FlightLook())) {
        if (launched_) launched_->isBusy = false;
        co_return;
    }
    SummonedTally::Count(&SummonedTally::skyLaunches, "skyLaunches");
    co_await flight_.Sky(FlightLook());
    // Cleared only once the flight has finished, so removing the fist later does not touch this
    // boss's busy flag.
    launched_ = nullptr;
}

// Works like WaitAndMakeBossFly, with the same release on failure, but takes the indoor flight and
// counts it separately.
engine::Coroutine EarthSpellWeaponScript::WaitAndMakeBossFlyForward() {
    if (!flight_.Begin(launched_.Get(), GetComponent<engine::Collider>(), FlightLook())) {
        if (launched_) launched_->isBusy = false;
        co_return;
    }
    SummonedTally::Count(&SummonedTally::screenLaunches, "screenLaunches");
    co_await flight_.Room(FlightLook());
    launched_ = nullptr;
}

void EarthSpellWeaponScript::OnDestroy() {
    // Removed mid-launch (a full ring, a reset): the boss must not stay stiff, re-parented and busy.
    flight_.Restore();
    if (launched_) launched_->isBusy = false;
    launched_ = nullptr;
    WeaponScript::OnDestroy();
}

}  // namespace game
