/*
 * Drives a pair of guns, the first aimed at the finger and the second turned as its mirror image.
 * A moving touch places and turns the guns and, when the timers allow, spends one unit of ammo on
 * a volley: a shot from the first gun and, half a cooldown later, one from the second. Reloading
 * refills ammo at once, while cooldownTimer holds back fire and a coroutine plays the magazine
 * swap. Volley, recoil and reload are coroutines that outlast the touch, so they test their
 * references again after waiting.
 */
#include "game/weapons/guns/MirroredGunWeaponManager.h"

#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/effects/destroyThisTimed.h"
#include "game/weapons/guns/GunRunStats.h"
#include "game/weapons/guns/GunWeaponManager.h"
#include "game/weapons/guns/GunWeaponScript.h"

namespace game {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {
// The most that chance adds to or takes from each axis of a shell's or magazine's push.
constexpr float kScatter = 0.2f;
// Depths at which a popped shell starts; frontPlane picks between them.
constexpr float kShellFront = -0.64f;
constexpr float kShellBack = -0.44f;

// Keeps only the part of a rotation about z, then restores unit length: (0.5, 0.5, 0.5, 0.5)
// becomes about (0, 0, 0.71, 0.71), a quarter turn in the plane.
Quaternion AboutZ(Quaternion q) {
    q.x = 0.0f;
    q.y = 0.0f;
    return Quaternion::Normalize(q);
}

float Scatter() { return engine::Random::Range(-kScatter, kScatter); }
}  // namespace

void MirroredGunWeaponManager::Reflect(engine::TypeBuilder<MirroredGunWeaponManager>& type) {
    type.Field("firstGun", &MirroredGunWeaponManager::firstGun)
        .Field("secondGun", &MirroredGunWeaponManager::secondGun)
        .Field("firstMagazine", &MirroredGunWeaponManager::firstMagazine)
        .Field("secondMagazine", &MirroredGunWeaponManager::secondMagazine)
        .Field("firstMuzzle", &MirroredGunWeaponManager::firstMuzzle)
        .Field("secondMuzzle", &MirroredGunWeaponManager::secondMuzzle)
        .Field("clipSize", &MirroredGunWeaponManager::clipSize)
        .Field("reloadTime", &MirroredGunWeaponManager::reloadTime)
        .Field("reloadSound", &MirroredGunWeaponManager::reloadSound)
        .Field("muzzleFlashPrefabs", &MirroredGunWeaponManager::muzzleFlashPrefabs)
        .Field("spread", &MirroredGunWeaponManager::spread)
        .Field("shellPrefab", &MirroredGunWeaponManager::shellPrefab)
        .Field("firstEjector", &MirroredGunWeaponManager::firstEjector)
        .Field("secondEjector", &MirroredGunWeaponManager::secondEjector)
        .Field("magazineEjectForce", &MirroredGunWeaponManager::magazineEjectForce)
        .Field("magazineLifetime", &MirroredGunWeaponManager::magazineLifetime)
        .Field("shellEjectForce", &MirroredGunWeaponManager::shellEjectForce)
        .Field("frontPlane", &MirroredGunWeaponManager::frontPlane);
}

void MirroredGunWeaponManager::InitWeaponManager(WeaponID id) {
    WeaponManager::InitWeaponManager(id);
    ammo = clipSize[static_cast<std::size_t>(GetWeaponLevel())];
}

// The second gun's delay behind the first. With a cooldown of 0.4 it fires 0.2 after the first,
// and the next volley follows 0.2 later, so the shots come evenly.
float MirroredGunWeaponManager::HalfInterval() const {
    return holdCooldown[static_cast<std::size_t>(GetWeaponLevel())] / 2.0f;
}

void MirroredGunWeaponManager::Update() {
    WeaponManager::Update();
    const PlayScene* scene = PlayScene::instance.Get();
    if (scene == nullptr || !scene->mainCamera) return;
    const Vector3 camera = scene->mainCamera->transform().position();
    // Adds the camera's travel since the last frame instead of copying its position, which keeps
    // the vertical offset set by a moving touch.
    transform().SetPosition(transform().position() + (camera - lastCameraPosition));
    lastCameraPosition = camera;
}

void MirroredGunWeaponManager::WeaponManagerAction(GameObject* touched, const Vector3&, const Vector3& current,
                                                   TouchType type) {
    // True only for the call in which a reload starts.
    reloadedThisTouch = false;
    bool fire = false;
    const PlayScene* scene = PlayScene::instance.Get();
    switch (type) {
        case TouchType::Began: {
            const Vector3 camera = scene != nullptr && scene->mainCamera ? scene->mainCamera->transform().position()
                                                                          : Vector3::zero;
            // Brought up to date together with the position below, or the next Update would add
            // the camera's earlier travel on top of it.
            lastCameraPosition = camera;
            // At the camera, on the weapons' front plane.
            transform().SetPosition({camera.x, camera.y, WeaponScript::kFrontDepth});
            break;
        }
        case TouchType::Ended:
            transform().SetPosition(OrloConst::offScreenPosition);
            break;
        case TouchType::Moved: {
            const Vector3 at = transform().position();
            // The guns shift against the finger at half its height: a finger at y = 2 puts them at
            // y = -1. This has to precede rotateGuns, which aims from the new position.
            transform().SetPosition({at.x, -current.y / 2.0f, at.z});
            rotateGuns(current);
            // Only a moving touch can fire, and both timers must have run out.
            if (holdTimer <= 0.0f && cooldownTimer <= 0.0f) {
                fire = true;
                cooldownTimer = holdCooldown[static_cast<std::size_t>(GetWeaponLevel())];
            }
            break;
        }
    }
    // Tested for every touch type. The last volley leaves ammo at 0 and the following call
    // reloads; if that call was about to fire, the shot is dropped and ReloadGun replaces the
    // cooldown just set.
    if (ammo < 1) {
        ReloadGun();
        fire = false;
    }
    if (!fire) return;
    ammo -= 1;
    StartCoroutine(CreateVolley(touched, Vector3::zero, current, launchForce, type));
    RecoilGuns();
}

void MirroredGunWeaponManager::rotateGuns(const Vector3& point) {
    if (!firstGun) return;
    const Vector3 along = firstGun->transform().position() - point;
    // A finger exactly on the gun gives no direction, so both guns keep their last turn.
    if (along.sqrMagnitude() == 0.0f) return;
    // The result turns the gun's up axis toward the finger; a finger straight above gives no turn
    // at all.
    const Quaternion q = AboutZ(Quaternion::LookRotation(along, {0.0f, 0.0f, 1.0f}));
    firstGun->transform().SetRotation(q);
    // Negating z reverses the turn: 30 degrees left on the first gun becomes 30 degrees right on
    // the second. The second gun therefore mirrors the first and does not aim at the finger
    // itself.
    if (secondGun) secondGun->transform().SetRotation(Quaternion::Normalize({0.0f, 0.0f, -q.z, q.w}));
}

void MirroredGunWeaponManager::FireOne(GameObject* touched, engine::Transform* muzzle, Vector3 direction, float force,
                                       engine::Transform* ejector) {
    if (muzzle == nullptr) return;
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    GameObject* made = WeaponManagerHandler::InstantiateWeapon(weaponPrefab.Get());
    if (made == nullptr) return;
    if (auto* bullet = made->GetComponent<WeaponScript>()) {
        bullet->InitWeaponScript(touched, muzzle->position(), weaponLevel);
        direction.z = 0.0f;
        if (spread[level] != 0.0f) {
            // spread is the full width of the cone in degrees: 10 turns the shot by something
            // between -5 and 5.
            direction = Quaternion::Euler(0.0f, 0.0f, engine::Random::Range(-spread[level] / 2.0f, spread[level] / 2.0f)) *
                        direction;
        }
        // The direction may have any length here, since LaunchWeapon normalizes it.
        LaunchWeapon(bullet, direction, force, fixedLaunchForce);
    }
    if (GameObject* flash = muzzleFlashPrefabs[level].Get()) {
        const Vector3 at = muzzle->position();
        // Takes only the muzzle's turn about z, so the flash stays flat to the stage, at the depth
        // for effects.
        PlayScene::InstantiateManaged(flash, {at.x, at.y, WeaponScript::kEffectDepth}, AboutZ(muzzle->rotation()));
    }
    if (shellPrefab && ejector != nullptr) PopBulletShell(*ejector);
}

engine::Coroutine MirroredGunWeaponManager::CreateVolley(GameObject* touched, Vector3, Vector3 finger, float force,
                                                         TouchType) {
    // Held in a Ref across the wait, because the touched object may be destroyed before the second
    // gun fires.
    engine::Ref<GameObject> touchedRef = touched;
    // The first shot goes from the muzzle to where the finger was at launch. The second follows
    // its gun's up axis as it stands after the wait, so turning the guns in between changes its
    // path.
    if (firstMuzzle) FireOne(touchedRef.Get(), firstMuzzle.Get(), finger - firstMuzzle->position(), force, firstEjector.Get());
    co_await engine::WaitForSeconds(HalfInterval());
    if (secondGun && secondMuzzle) {
        FireOne(touchedRef.Get(), secondMuzzle.Get(), secondGun->transform().rotation() * Vector3::up, force,
                secondEjector.Get());
    }
}

// The last parameter is ignored. Normalizing keeps the finger's distance from changing the speed,
// and acceleration mode does the same for the bullet's mass.
void MirroredGunWeaponManager::LaunchWeapon(WeaponScript* object, const Vector3& direction, float force, bool) {
    if (object == nullptr) return;
    if (auto* body = object->GetComponent<engine::Rigidbody>()) {
        body->AddForce(direction.normalized() * force, engine::ForceMode::Acceleration);
    }
    // With a zero direction there is nothing to face, so the bullet keeps its rotation.
    if (direction.sqrMagnitude() > 0.0f) {
        object->transform().SetRotation(GunWeaponManager::TurnAboutZ(direction, {0.0f, 0.0f, -1.0f}));
    }
}

void MirroredGunWeaponManager::RecoilGuns() { StartCoroutine(RecoilGunsHelper(kRecoilTime)); }

engine::Coroutine MirroredGunWeaponManager::RecoilGunsHelper(float time) {
    for (engine::Ref<GameObject>* gun : {&firstGun, &secondGun}) {
        // The guns recoil in turn: this wait begins only after the first gun has gone back and
        // returned.
        if (gun == &secondGun) co_await engine::WaitForSeconds(HalfInterval());
        if (!*gun) continue;
        // Worked out once and reversed for the return, so the two moves cancel even if the gun
        // turns in between.
        const Vector3 back = (*gun)->transform().rotation() * Vector3{0.0f, -kRecoilDistance, 0.0f};
        OrloTool::MoveBy(**gun, back, time / 2.0f);
        co_await engine::WaitForSeconds(time / 2.0f);
        if (!*gun) continue;
        OrloTool::MoveBy(**gun, back * -1.0f, time / 2.0f);
        co_await engine::WaitForSeconds(time / 2.0f);
    }
}

GameObject* MirroredGunWeaponManager::PopBulletShell(engine::Transform& ejector) {
    if (!shellPrefab) return nullptr;
    const float a = ejector.eulerAngles().z;
    const float r = a * engine::Mathf::Deg2Rad;
    const float scale = ejector.lossyScale().x;
    // Points along the ejector's x axis. The signed scale lets a mirrored ejector throw to the
    // other side: angle 0 with scale -1 gives about (-1, 0), each axis off by up to 0.2.
    const Vector3 push{std::cos(r) * scale + Scatter(), std::sin(r) * scale + Scatter(), 0.0f};
    GameObject* shell = WeaponManagerHandler::InstantiateWeapon(shellPrefab.Get(), false);
    if (shell == nullptr) return nullptr;
    const Vector3 at = ejector.position();
    shell->transform().SetPosition({at.x, at.y, frontPlane ? kShellFront : kShellBack});
    shell->transform().Rotate(0.0f, 0.0f, a);
    if (auto* body = shell->GetComponent<engine::Rigidbody>()) {
        // Multiplied by the mass so that heavy and light shells leave equally fast.
        body->AddForce(push * shellEjectForce * body->mass);
        shell->transform().SetParent(&transform(), true);
        // A pull along the shell's own down axis. The absolute value keeps it downward when
        // shellEjectForce is negative: -50 still gives 100 down. The parent is set only around
        // this call and removed again with the world pose kept.
        body->AddRelativeForce(Vector3{0.0f, -2.0f, 0.0f} * std::fabs(shellEjectForce));
        shell->transform().SetParent(nullptr, true);
    }
    return shell;
}

void MirroredGunWeaponManager::ReloadGun() {
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    reloadedThisTouch = true;
    // Full before the animation has played; it is cooldownTimer that stops the guns from firing
    // until the reload time is over.
    ammo = clipSize[level];
    cooldownTimer = reloadTime[level];
    GunRunStats::RecordReload(weaponID);
    // The animation is paced by half the reload time, so it can end before the guns may fire
    // again.
    StartCoroutine(WaitAndPlayReloadSound(reloadTime[level] / 2.0f));
}

// Puts a copy in the magazine's place and moves the real one off screen, so the copy can be
// dropped and the original reused. The caller needs rest to put the original back, and gets it
// even when no copy could be made.
GameObject* MirroredGunWeaponManager::CopyMagazine(GameObject& magazine, GameObject& gun, Vector3& rest) {
    GameObject* copy = engine::Object::Instantiate(&magazine);
    // Must be read before the next line moves the magazine away.
    rest = magazine.transform().localPosition();
    magazine.transform().SetPosition(OrloConst::offScreenPosition);
    if (copy == nullptr) return nullptr;
    copy->transform().SetParent(&gun.transform(), false);
    copy->transform().SetLocalScale(magazine.transform().localScale());
    copy->transform().SetLocalPosition(rest);
    copy->transform().SetLocalRotation(magazine.transform().localRotation());
    return copy;
}

// Turns the copy into a loose body that falls by itself. A null copy is ignored, which covers a
// gun without a magazine.
void MirroredGunWeaponManager::ReleaseMagazine(GameObject* copy, const GameObject& gun) {
    if (copy == nullptr) return;
    auto* body = copy->AddComponent<engine::Rigidbody>();
    body->constraints = static_cast<engine::RigidbodyConstraints>(56);
    copy->AddComponent<engine::BoxCollider>()->size = {0.04f, 0.08f, 0.04f};
    // The dropped copy removes itself after magazineLifetime; nothing else here keeps track of it.
    copy->AddComponent<destroyThisTimed>()->destroyTime = magazineLifetime;
    copy->SetLayer(GunWeaponScript::kBrassLayer);
    // Detached with its world pose kept, so it starts falling from where it sat in the gun.
    copy->transform().SetParent(nullptr, true);
    const float r = gun.transform().eulerAngles().z * engine::Mathf::Deg2Rad;
    const float scale = gun.transform().localScale().x;
    const Vector3 push{std::cos(r) * scale + Scatter(), std::sin(r) * scale + Scatter(), 0.0f};
    // The minus sends it against the gun's x axis for a positive force; a gun with a negative x
    // scale drops it to the opposite side.
    body->AddForce(push * -magazineEjectForce);
}

// The second gun's swap trails the first by half a cooldown plus the first steps. With a time of 1
// and a half cooldown of 0.2, the waits add up to 0.2 + 0.2 + 0.2 + 0.5 = 1.1 seconds.
engine::Coroutine MirroredGunWeaponManager::WaitAndPlayReloadSound(float time) {
    Vector3 firstRest, secondRest;
    engine::Ref<GameObject> firstCopy, secondCopy;
    if (firstMagazine && firstGun) firstCopy = CopyMagazine(*firstMagazine, *firstGun, firstRest);
    co_await engine::WaitForSeconds(0.2f * time);
    if (firstGun) ReleaseMagazine(firstCopy.Get(), *firstGun);
    co_await engine::WaitForSeconds(HalfInterval());
    if (secondMagazine && secondGun) secondCopy = CopyMagazine(*secondMagazine, *secondGun, secondRest);
    if (reloadSound && firstGun) OrloTool::PlaySound(reloadSound.shared(), firstGun->transform().position());
    co_await engine::WaitForSeconds(0.2f * time);
    if (secondGun) ReleaseMagazine(secondCopy.Get(), *secondGun);
    co_await engine::WaitForSeconds(0.5f * time);
    // Both real magazines return together, at the local positions saved when their copies were
    // made.
    if (firstMagazine) firstMagazine->transform().SetLocalPosition(firstRest);
    if (secondMagazine) secondMagazine->transform().SetLocalPosition(secondRest);
    if (reloadSound && secondGun) OrloTool::PlaySound(reloadSound.shared(), secondGun->transform().position());
}

}  // namespace game
