/*
 * Turns touches into aimed shots from a gun placed between the finger and the boss's head, firing
 * away from the finger. In WeaponManagerAction, HandleTouchPhase decides whether a shot is due, an
 * empty clip diverts to ReloadGun, and otherwise FireProjectiles makes the shot and AfterShot
 * starts pump, kick and shell. Kick and pump are advanced by Update from their start times, where
 * a negative time means idle; reload sounds and dropped parts run as coroutines. Most tuning
 * values are arrays indexed by weapon level.
 */
#include "game/weapons/guns/GunWeaponManager.h"

#include <cmath>
#include <memory>

#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayCounters.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/effects/destroyThisTimed.h"
#include "game/weapons/guns/GunRunStats.h"
#include "game/weapons/guns/GunWeaponScript.h"

namespace game {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {
// A loose shell and a held one use different depths; shellsInFront chooses between the two values
// of each pair.
constexpr float kShellFrontDepth = -0.541f;
constexpr float kShellBackDepth = -0.539f;
constexpr float kHeldShellFrontDepth = -0.64f;
constexpr float kHeldShellBackDepth = -0.44f;
constexpr float kShellScatter = 0.2f;
constexpr float kMagazineMass = 2.0f;
// The share of kickTime spent moving out; the rest is the way back.
constexpr float kKickOut = 0.4f;
// Both shares are of the reload time and follow one another, so the part is back after 0.2 + 0.5 =
// 0.7 of it.
constexpr float kMagazineOut = 0.2f;
constexpr float kMagazineBack = 0.5f;

void PlayAt(const GunWeaponManager::ClipRef& clip, const Vector3& where) {
    if (clip) OrloTool::PlaySound(clip.shared(), where);
}

Vector3 Flat(Vector3 v) {
    v.z = 0.0f;
    return v;
}
}  // namespace

void GunWeaponManager::Reflect(engine::TypeBuilder<GunWeaponManager>& type) {
    type.Field("clipSize", &GunWeaponManager::clipSize)
        .Field("reloadTime", &GunWeaponManager::reloadTime)
        .Field("reloadSound", &GunWeaponManager::reloadSound)
        .Field("reloadDoneSound", &GunWeaponManager::reloadDoneSound)
        .Field("magazine", &GunWeaponManager::magazine)
        .Field("muzzleFlashPrefabs", &GunWeaponManager::muzzleFlashPrefabs)
        .Field("shellPrefab", &GunWeaponManager::shellPrefab)
        .Field("muzzle", &GunWeaponManager::muzzle)
        .Field("shellEjectPoint", &GunWeaponManager::shellEjectPoint)
        .Field("spreadAngle", &GunWeaponManager::spreadAngle)
        .Field("hammer", &GunWeaponManager::hammer)
        .Field("pumpTime", &GunWeaponManager::pumpTime)
        .Field("pumpDelay", &GunWeaponManager::pumpDelay)
        .Field("kickDistance", &GunWeaponManager::kickDistance)
        .Field("kickTime", &GunWeaponManager::kickTime)
        .Field("pumpObject", &GunWeaponManager::pumpObject)
        .Field("inFrontOfBoss", &GunWeaponManager::inFrontOfBoss)
        .Field("magazineDropForce", &GunWeaponManager::magazineDropForce)
        .Field("magazineLifetime", &GunWeaponManager::magazineLifetime)
        .Field("shellEjectForce", &GunWeaponManager::shellEjectForce)
        .Field("fireOnRelease", &GunWeaponManager::fireOnRelease)
        .Field("shellsInFront", &GunWeaponManager::shellsInFront)
        .Field("hammerAngle", &GunWeaponManager::hammerAngle)
        .Field("pumpDistance", &GunWeaponManager::pumpDistance)
        .Field("followCamera", &GunWeaponManager::followCamera);
}

// --- helpers ----------------------------------------------------------------------------------

Quaternion GunWeaponManager::TurnAboutZ(const Vector3& direction, const Vector3& up) {
    // Dropping x and y leaves only the turn about z, which keeps objects flat in the scene's
    // plane; normalising restores unit length. RotateLauncher and LaunchWeapon skip a zero
    // direction before calling this.
    Quaternion q = Quaternion::LookRotation(direction, up);
    q.x = 0.0f;
    q.y = 0.0f;
    return Quaternion::Normalize(q);
}

// A missing level reads as 0, which means no kick for kickDistance and kickTime, and no wait for
// pumpDelay.
float GunWeaponManager::AtLevel(const std::vector<float>& values, int level) {
    return level >= 0 && level < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(level)] : 0.0f;
}

// Plain linear interpolation without clamping: 0.1 of 0.4 seconds gives a quarter of the way.
// Callers have to pass an elapsed time within the duration and a duration above zero.
Vector3 GunWeaponManager::Animate(const Vector3& from, const Vector3& to, float elapsed, float duration) {
    return from + (to - from) * (elapsed / duration);
}

// The sign of facing accounts for the mirrored model: at z = 0 the axis is (1, 0) for facing 1 and
// (-1, 0) for facing -1.
Vector3 GunWeaponManager::GunAxis() const {
    const float r = transform().eulerAngles().z * engine::Mathf::Deg2Rad;
    return {facing * std::cos(r), facing * std::sin(r), 0.0f};
}

Vector3 GunWeaponManager::MuzzlePosition() const { return muzzle ? muzzle->position() : transform().position(); }

Vector3 GunWeaponManager::Spread(Vector3 v) const {
    const float spread = spreadAngle[static_cast<std::size_t>(GetWeaponLevel())];
    // The angle is the full width of the cone, so 10 turns the shot by -5 to 5 degrees. Turning
    // about z leaves the length unchanged.
    if (spread != 0.0f) v = Quaternion::Euler(0.0f, 0.0f, engine::Random::Range(-spread / 2.0f, spread / 2.0f)) * v;
    return v;
}

// --- lifecycle --------------------------------------------------------------------------------

void GunWeaponManager::Awake() {
    WeaponManager::Awake();
    GunWeaponScript::IgnoreOwnLayers();
    if (pumpObject) pumpTransform = &pumpObject->transform();
    isTouching = false;
}

void GunWeaponManager::Update() {
    WaitAndPump();
    ExecuteKick();
    WeaponManager::Update();
    if (!followCamera) return;
    const PlayScene* scene = PlayScene::instance.Get();
    if (scene == nullptr || !scene->mainCamera) return;
    const Vector3 camera = scene->mainCamera->transform().position();
    // Adding the camera's movement keeps the gun's offset from it: if the camera goes from x = 3
    // to 3.5, a gun at 1 goes to 1.5.
    const Vector3 delta = camera - lastCameraPosition;
    lastCameraPosition = camera;
    transform().SetPosition(transform().position() + delta);
}

void GunWeaponManager::InitWeaponManager(WeaponID id) {
    WeaponManager::InitWeaponManager(id);
    // The clip is filled after the base call; a count of 0 would make the first touch reload.
    bulletsLeft = clipSize[static_cast<std::size_t>(GetWeaponLevel())];
}

// --- the touch --------------------------------------------------------------------------------

void GunWeaponManager::PlaceGun(const Vector3& start) {
    isTouching = true;
    const engine::Transform* head = boss ? boss->headTransform() : nullptr;
    Vector3 toward;
    // The gun is put kPlaceDistance from the finger toward the head, leaving the finger behind it.
    // Without a boss, toward stays zero, so the gun sits at the finger and keeps its former
    // rotation and facing.
    if (head != nullptr) toward = Flat(head->position() - start).normalized();
    Vector3 at = start + toward * kPlaceDistance;
    at.z = inFrontOfBoss ? kFrontPlane : kBackPlane;
    transform().SetPosition(at);
    if (head != nullptr) {
        // The vector runs from the head to the gun, the same sense as gun to finger in the Moved
        // phase, since the finger lies on the far side from the head.
        RotateLauncher(transform().localPosition() - head->position());
        facing = head->position().x < transform().position().x ? -1.0f : 1.0f;
        const Vector3 scale = transform().localScale();
        // The absolute value makes repeated placing stable: x = -2 with facing 1 becomes 2, and
        // placing again leaves it at 2.
        transform().SetLocalScale({facing * std::fabs(scale.x), scale.y, scale.z});
    }
    // Moved events cannot fire until this timer has run down.
    holdTimer = holdDelay;
}

// Only reports that a shot is due and starts its cooldown; the clip is checked by the caller.
// Began places the gun without firing, Moved repeats shots after the hold delay, and Ended fires
// only with fireOnRelease. Both firing phases share cooldownTimer, so a release right after a held
// shot does not fire again.
bool GunWeaponManager::HandleTouchPhase(const Vector3& start, const Vector3& current, TouchType type) {
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    bool fire = false;
    // Cleared before the caller can reload, so the flag marks a reload made by the latest touch
    // event.
    justReloaded = false;
    // Looked up before the switch because PlaceGun needs the boss's head.
    if (!boss) boss = PlayScene::CurrentBoss();
    switch (type) {
        case TouchType::Began:
            PlaceGun(start);
            break;
        case TouchType::Moved:
            RotateLauncher(current - transform().position());
            if (holdTimer <= 0.0f && cooldownTimer <= 0.0f) {
                fire = true;
                cooldownTimer = holdCooldown[level];
            }
            break;
        case TouchType::Ended:
            if (fireOnRelease && cooldownTimer <= 0.0f) {
                fire = true;
                cooldownTimer = tapCooldown[level];
            }
            break;
    }
    return fire;
}

// The hammerDown flag pairs the turns: rapid shots lower the hammer once, and RaiseHammer undoes
// it with the opposite angle. Without it, repeated calls would add up.
void GunWeaponManager::LowerHammer() {
    if (!hammer || hammerDown) return;
    hammer->transform().Rotate(0.0f, 0.0f, -facing * std::fabs(hammerAngle));
    hammerDown = true;
}

void GunWeaponManager::RaiseHammer() {
    if (!hammer || !hammerDown) return;
    hammer->transform().Rotate(0.0f, 0.0f, facing * std::fabs(hammerAngle));
    hammerDown = false;
}

void GunWeaponManager::AfterShot(const Vector3& current) {
    const int level = GetWeaponLevel();
    if (HasData(pumpDelay)) DoPump(AtLevel(pumpDelay, level));
    // The vector points from the gun to the finger, opposite to the shot, so the kick is a recoil.
    if (HasData(kickDistance) && HasData(kickTime)) DoKick(current - transform().position());
    if (shellPrefab && shellEjectPoint) PopBulletShell(shellEjectPoint->position());
}

void GunWeaponManager::ParkGun() {
    transform().SetPosition(OrloConst::offScreenPosition);
    RaiseHammer();
    // ExecuteKick reads this flag at the end of a kick to decide where the gun belongs.
    isTouching = false;
}

// Subclasses replace this to fire several projectiles. Returning false tells WeaponManagerAction
// that the shot failed, and AfterShot is then skipped.
bool GunWeaponManager::FireProjectiles(GameObject* touched, const Vector3& current, TouchType type) {
    return CreateWeapon(touched, transform().position(), current, launchForce, type) != nullptr;
}

void GunWeaponManager::WeaponManagerAction(GameObject* touched, const Vector3& start, const Vector3& current,
                                           TouchType type) {
    bool fire = HandleTouchPhase(start, current, type);
    // The shot that empties the clip is fired; the reload starts at the next touch event.
    if (bulletsLeft <= 0) {
        // ReloadGun refills the count at once; it is the cooldown it sets that holds back fire.
        // With a clip of 3, three shots bring the count to 0 and the next event reloads, dropping
        // any shot due in it. clipSize has to be at least 1, or each touch event would reload
        // again.
        ReloadGun();
        fire = false;
        RaiseHammer();
    }
    if (fire) {
        // The bullet is spent per shot, before firing, however many projectiles FireProjectiles
        // makes.
        bulletsLeft -= 1;
        LowerHammer();
        if (!FireProjectiles(touched, current, type)) return;
        AfterShot(current);
    }
    if (type == TouchType::Ended) ParkGun();
}

// --- projectiles ------------------------------------------------------------------------------

WeaponScript* GunWeaponManager::CreateWeapon(GameObject* touched, const Vector3& from, const Vector3& to, float force,
                                             TouchType) {
    // A zero offset starts the projectile exactly at the muzzle.
    return CreateProjectile(touched, from, to, force, Vector3::zero);
}

WeaponScript* GunWeaponManager::CreateProjectile(GameObject* touched, const Vector3& from, const Vector3& to,
                                                 float force, const Vector3& offset) {
    GameObject* made = WeaponManagerHandler::InstantiateWeapon(weaponPrefab.Get());
    if (made == nullptr) return nullptr;
    auto* projectile = made->GetComponent<WeaponScript>();
    if (projectile == nullptr) return nullptr;
    Vector3 startAt = MuzzlePosition();
    // The offset is given in the muzzle's own axes: at 90 degrees (-0.05, 0) becomes (0, -0.05),
    // still behind the muzzle.
    if (offset.sqrMagnitude() > 0.0f) {
        const float z = muzzle ? muzzle->eulerAngles().z : transform().eulerAngles().z;
        startAt = startAt + Quaternion::Euler(0.0f, 0.0f, z) * offset;
    }
    projectile->InitWeaponScript(touched, startAt, weaponLevel);
    // From gun minus finger, so the shot flies away from the finger. Spread is applied once and
    // the result is used for launch and flash alike, which keeps the two in line.
    const Vector3 v = Spread(Flat(from - to));
    LaunchWeapon(projectile, v, force, fixedLaunchForce);
    SpawnMuzzleFlash(muzzleFlashPrefabs[static_cast<std::size_t>(GetWeaponLevel())].Get(), v);
    return projectile;
}

GameObject* GunWeaponManager::SpawnMuzzleFlash(GameObject* prefab, const Vector3& v) {
    // A level without a flash prefab simply shows none.
    if (prefab == nullptr) return nullptr;
    const Vector3 at = MuzzlePosition();
    return PlayScene::InstantiateManaged(prefab, {at.x, at.y, WeaponScript::kEffectDepth},
                                         TurnAboutZ(v, {0.0f, 0.0f, 1.0f}));
}

void GunWeaponManager::LaunchWeapon(WeaponScript* projectile, const Vector3& direction, float force, bool) {
    if (projectile == nullptr) return;
    if (auto* body = projectile->GetComponent<engine::Rigidbody>()) {
        // The direction is normalised, so the finger's distance from the gun does not affect the
        // speed; acceleration mode leaves out the body's mass as well.
        body->AddForce(direction.normalized() * force, engine::ForceMode::Acceleration);
    }
    if (direction.sqrMagnitude() > 0.0f) projectile->transform().SetRotation(TurnAboutZ(direction, {0.0f, 0.0f, -1.0f}));
}

void GunWeaponManager::RotateLauncher(const Vector3& direction) {
    if (direction.sqrMagnitude() == 0.0f) return;
    const Quaternion q = TurnAboutZ(direction, {0.0f, 0.0f, 1.0f});
    transform().SetRotation(q);
    // A held shell is turned and placed here explicitly. The eject point is read after the gun has
    // turned, so the shell goes to its new position.
    if (heldShell) {
        heldShell->transform().SetRotation(q);
        if (shellEjectPoint) heldShell->transform().SetPosition(shellEjectPoint->position());
    }
}

// --- reload -----------------------------------------------------------------------------------

void GunWeaponManager::ReloadGun() {
    // Overwrites the cooldown a shot due in the same event may just have set, so the full reload
    // time applies.
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    justReloaded = true;
    bulletsLeft = clipSize[level];
    cooldownTimer = reloadTime[level];
    GunRunStats::RecordReload(weaponID);
    if (magazine) {
        StartCoroutine(executeReloadAnimation(reloadTime[level]));
    } else {
        // Without a magazine to drop, the sound comes halfway: after 1 second of a 2 second
        // reload.
        StartCoroutine(WaitAndPlayReloadSound(reloadTime[level] / 2.0f));
    }
}

engine::Coroutine GunWeaponManager::WaitAndPlayReloadSound(float delay) {
    co_await engine::WaitForSeconds(delay);
    // The position is read after the wait, so the sound comes from where the gun is by then.
    PlayAt(reloadSound, transform().position());
}

engine::Coroutine GunWeaponManager::executeReloadAnimation(float time) { return DropPart(magazine, time, 1.0f); }

// Swaps the real part for a copy that falls off, then puts the real one back. For a time of 2 the
// copy comes loose at 0.4 seconds and the real part returns at 1.4. REAL is passed by value
// because a coroutine keeps its own copy of such a parameter across the waits; a reference could
// dangle.
engine::Coroutine GunWeaponManager::DropPart(engine::Ref<GameObject> real, float time, float push) {
    if (!real) co_return;
    engine::Ref<GameObject> copy = engine::Object::Instantiate(real.Get());
    // The rest position has to be read before the part is sent off screen, as it is what the last
    // step restores.
    const Vector3 rest = real->transform().localPosition();
    if (copy) {
        copy->transform().SetParent(&transform(), false);
        // Local scale and position are taken over unchanged, which fits a part that hangs directly
        // under the gun.
        copy->transform().SetLocalScale(real->transform().localScale());
        copy->transform().SetLocalPosition(rest);
        copy->transform().SetRotation(real->transform().rotation());
    }
    real->transform().SetPosition(OrloConst::offScreenPosition);
    co_await engine::WaitForSeconds(kMagazineOut * time);
    PlayAt(reloadSound, transform().position());
    if (copy) {
        // The body is added only now, so until this moment the copy rides along with the gun
        // instead of falling.
        auto* body = copy->AddComponent<engine::Rigidbody>();
        body->constraints = static_cast<engine::RigidbodyConstraints>(56);
        body->mass = kMagazineMass;
        auto* collider = copy->AddComponent<engine::CapsuleCollider>();
        collider->radius = 0.02f;
        collider->height = 0.08f;
        collider->material = std::make_shared<engine::PhysicMaterial>();
        collider->material->bounciness = 1.0f;
        copy->AddComponent<destroyThisTimed>()->destroyTime = magazineLifetime;
        copy->SetLayer(GunWeaponScript::kBrassLayer);
        // Detached before the push, so that later movements of the gun no longer carry the copy.
        copy->transform().SetParent(nullptr, true);
        const Vector3 scatter{engine::Random::Range(-kShellScatter, kShellScatter),
                              engine::Random::Range(-kShellScatter, kShellScatter), 0.0f};
        body->AddForce((GunAxis() - scatter) * (push * magazineDropForce));
    }
    co_await engine::WaitForSeconds(kMagazineBack * time);
    // The part may have gone during the wait, hence the second check. A local position returns it
    // to its place in the gun wherever the gun is now.
    if (real) real->transform().SetLocalPosition(rest);
    PlayAt(reloadDoneSound, transform().position());
}

// --- kick and pump ----------------------------------------------------------------------------

void GunWeaponManager::DoKick(const Vector3& direction) {
    const int level = GetWeaponLevel();
    const float distance = AtLevel(kickDistance, level);
    // The time check also keeps ExecuteKick from dividing by zero.
    if (distance <= 0.0f || AtLevel(kickTime, level) <= 0.0f) return;
    // A new shot restarts a running kick from its rest position, so rapid fire never drifts.
    if (kickStartTime >= 0.0f) transform().SetLocalPosition(kickRestPosition);
    kickStartTime = engine::Time::time();
    kickOffset = Flat(direction.normalized() * distance);
    // Read after any running kick has been undone, so it is the true rest position.
    kickRestPosition = transform().localPosition();
}

void GunWeaponManager::ExecuteKick() {
    if (kickStartTime < 0.0f) return;
    const float now = engine::Time::time();
    const float total = AtLevel(kickTime, GetWeaponLevel());
    const float s = kickStartTime;
    // With a kickTime of 0.5 the gun moves out for 0.2 seconds and back for 0.3.
    if (now <= s + kKickOut * total) {
        transform().SetLocalPosition(Animate(kickRestPosition, kickRestPosition + kickOffset, now - s, kKickOut * total));
    } else if (now <= s + total) {
        transform().SetLocalPosition(Animate(kickRestPosition + kickOffset, kickRestPosition,
                                             now - (s + kKickOut * total), (1.0f - kKickOut) * total));
    } else {
        // The finger may have lifted during the kick: then the gun goes away now.
        transform().SetLocalPosition(isTouching ? kickRestPosition : OrloConst::offScreenPosition);
        kickStartTime = -1.0f;
    }
}

void GunWeaponManager::DoPump(float delay) {
    if (!pumpObject || !pumpTransform) return;
    // A pump still under way is put back first, or its halfway position would be stored as the new
    // rest.
    if (pumpStartTime >= 0.0f) pumpTransform->SetLocalPosition(pumpRestPosition);
    pumpStartTime = engine::Time::time();
    pumpOffset = {0.0f, -pumpDistance, 0.0f};
    pumpRestPosition = pumpTransform->localPosition();
    pumpWait = delay;
}

void GunWeaponManager::WaitAndPump() {
    if (pumpStartTime < 0.0f || !pumpTransform) return;
    const float now = engine::Time::time();
    // The stroke starts after the wait: with a delay of 0.1 and a pumpTime of 0.4 the part moves
    // out from 0.1 to 0.3 seconds and is back at 0.5. A pumpTime of 0 falls through to the last
    // branch, so nothing is divided by it.
    const float s = pumpStartTime + pumpWait;
    const float stroke = pumpTime[static_cast<std::size_t>(GetWeaponLevel())];
    if (now <= s) return;
    if (now <= s + 0.5f * stroke) {
        pumpTransform->SetLocalPosition(Animate(pumpRestPosition, pumpRestPosition + pumpOffset, now - s, 0.5f * stroke));
    } else if (now <= s + stroke) {
        pumpTransform->SetLocalPosition(
            Animate(pumpRestPosition + pumpOffset, pumpRestPosition, now - (s + 0.5f * stroke), 0.5f * stroke));
    } else {
        pumpTransform->SetLocalPosition(pumpRestPosition);
        pumpStartTime = -1.0f;
    }
}

// --- beams ----------------------------------------------------------------------------------

void GunWeaponManager::BeamHitBoss(BodyPart& part, float damage, float coins, WoundID wound, bool react) const {
    BossScript* owner = part.boss.Get();
    // A part without a boss takes neither damage nor a recorded hit, so the counters match the
    // attacks made.
    if (owner == nullptr) return;
    PlayCounters::RecordHit(*owner, damage, weaponID, coins);
    owner->AttackBoss(damage, coins, wound, weaponID, &part, react);
}

void GunWeaponManager::PushAround(const Vector3& point, float force, float radius, float upwardsModifier) {
    for (const auto& collider : engine::Physics::OverlapSphere(point, radius)) {
        if (!collider) continue;
        // Looks for a body only on the collider's own object. One with several colliders in range
        // is pushed once for each.
        if (auto* body = collider->gameObject().GetComponent<engine::Rigidbody>()) {
            body->AddExplosionForce(force, point, radius, upwardsModifier);
        }
    }
}

// --- shells -----------------------------------------------------------------------------------

GameObject* GunWeaponManager::PopBulletShell(const Vector3& at) {
    if (!shellPrefab) return nullptr;
    const float theta = transform().eulerAngles().z;
    // Shells leave opposite to the gun's axis with up to 0.2 of scatter on x and y: for an
    // unturned gun with facing 1, around (-1, 0).
    const Vector3 eject = GunAxis() * -1.0f + Vector3{engine::Random::Range(-kShellScatter, kShellScatter),
                                                      engine::Random::Range(-kShellScatter, kShellScatter), 0.0f};
    const Vector3 p{at.x, at.y, shellsInFront ? kShellFrontDepth : kShellBackDepth};
    GameObject* shell = heldShell.Get();
    engine::Rigidbody* body = nullptr;
    if (shell != nullptr) {
        // A held shell is released instead of making a new one: it moves to the loose depth, gets
        // its gravity back, and heldShell is cleared so that RotateLauncher no longer drags it
        // along.
        shell->transform().SetPosition(p);
        body = shell->GetComponent<engine::Rigidbody>();
        if (body != nullptr) body->useGravity = true;
        heldShell = nullptr;
    } else {
        shell = WeaponManagerHandler::InstantiateWeapon(shellPrefab.Get(), false);
        if (shell == nullptr) return nullptr;
        shell->transform().SetPosition(p);
        shell->transform().Rotate(0.0f, 0.0f, theta);
        body = shell->GetComponent<engine::Rigidbody>();
    }
    if (body != nullptr) {
        // Multiplying by the mass cancels it out, so light and heavy shells get the same
        // acceleration from this force. The second force acts along the shell's own y axis and is
        // not scaled by mass.
        body->AddForce(eject * shellEjectForce * body->mass);
        body->AddRelativeForce(Vector3{0.0f, -2.0f, 0.0f} * std::fabs(shellEjectForce));
    }
    return shell;
}

GameObject* GunWeaponManager::PopStationaryBulletShell(const Vector3& at) {
    if (!shellPrefab) return nullptr;
    // Only one shell is held at a time. The old one has to be ejected before heldShell is
    // overwritten, or it would hang in the air without gravity.
    if (heldShell) PopBulletShell(at);
    GameObject* shell = WeaponManagerHandler::InstantiateWeapon(shellPrefab.Get(), false);
    if (shell == nullptr) return nullptr;
    shell->transform().SetPosition({at.x, at.y, shellsInFront ? kHeldShellFrontDepth : kHeldShellBackDepth});
    shell->transform().Rotate(0.0f, 0.0f, transform().eulerAngles().z);
    // Without gravity the shell stays at the gun until PopBulletShell releases it.
    if (auto* body = shell->GetComponent<engine::Rigidbody>()) body->useGravity = false;
    heldShell = shell;
    return shell;
}

}  // namespace game
