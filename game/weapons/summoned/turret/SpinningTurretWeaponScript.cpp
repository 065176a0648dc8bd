/*
 * Turns dragging into wheel speed and wheel speed into volleys. Start finds the wheel; Update
 * pushes it while it is dragged, keeps isSpinning in step for the sounds, and calls DoShot once
 * both the shot timer and the speed allow. Two coroutines wait out the spin-up and spin-down
 * clips, and each is cancelled when the wheel changes state the other way. A bullet of the
 * turret's own kind is given a link back to it, through which the manager's budgets can be
 * reached.
 */
#include "game/weapons/summoned/turret/SpinningTurretWeaponScript.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/summoned/SummonedParts.h"
#include "game/weapons/summoned/SummonedTally.h"
#include "game/weapons/summoned/turret/SpinningTurretBulletWeaponScript.h"
#include "game/weapons/summoned/turret/SpinningTurretWeaponManager.h"

namespace game {

using engine::Vector3;

namespace {
// A missing clip counts as zero seconds, so the spin-up wait has no length and the firing loop
// still starts.
float ClipLength(const engine::ResourceRef<engine::AudioClip>& clip) { return clip ? clip->length() : 0.0f; }
}  // namespace

// The coroutine names registered here must match the strings given to StartCoroutine and
// StopCoroutine below.
void SpinningTurretWeaponScript::Reflect(engine::TypeBuilder<SpinningTurretWeaponScript>& type) {
    type.Field("spinnerName", &SpinningTurretWeaponScript::spinnerName)
        .Field("muzzles", &SpinningTurretWeaponScript::muzzles)
        .Field("bulletPrefab", &SpinningTurretWeaponScript::bulletPrefab)
        .Field("muzzleFlashPrefab", &SpinningTurretWeaponScript::muzzleFlashPrefab)
        .Field("shotSound", &SpinningTurretWeaponScript::shotSound)
        .Field("spinUpSound", &SpinningTurretWeaponScript::spinUpSound)
        .Field("spinDownSound", &SpinningTurretWeaponScript::spinDownSound)
        .Field("shotInterval", &SpinningTurretWeaponScript::shotInterval)
        .Field("maxSpin", &SpinningTurretWeaponScript::maxSpin)
        .Field("minFiringSpin", &SpinningTurretWeaponScript::minFiringSpin)
        .Field("spinAcceleration", &SpinningTurretWeaponScript::spinAcceleration)
        .Field("bulletForce", &SpinningTurretWeaponScript::bulletForce)
        .Coroutine("waitAndStop", &SpinningTurretWeaponScript::waitAndStop)
        .Coroutine("waitAndStartAudioRepeat", &SpinningTurretWeaponScript::waitAndStartAudioRepeat);
}

void SpinningTurretWeaponScript::Start() {
    WeaponScript::Start();
    spinner = summoned::FindPart(&gameObject(), spinnerName);
    // The first push is a velocity change, so the wheel starts at kStartSpin whatever its inertia.
    // With the default values that is 3, below the firing speed of 6, so a fresh turret turns but
    // holds its fire until it is dragged.
    if (auto* body = spinner ? spinner->GetComponent<engine::Rigidbody>() : nullptr) {
        body->AddTorque({0.0f, 0.0f, kStartSpin}, engine::ForceMode::VelocityChange);
        body->maxAngularVelocity = maxSpin;
    }
    draggable = GetComponent<DraggableObject>();
    if (!draggable) engine::Log::Error("The spinning turret has no DraggableObject: it cannot be spun");
}

// The empty override keeps the base class's contact handling from running: touching something does
// nothing to a placed turret.
void SpinningTurretWeaponScript::OnCollisionEnter(const engine::Collision&) {}

// Signed speed about z, in the direction dragging pushes. A wheel turning the other way reads
// negative and so never reaches the firing speed; a missing wheel or body reads as 0.
float SpinningTurretWeaponScript::Spin() const {
    const auto* body = spinner ? spinner->GetComponent<engine::Rigidbody>() : nullptr;
    return body != nullptr ? body->angularVelocity().z : 0.0f;
}

void SpinningTurretWeaponScript::Update() {
    // Runs on below zero while the wheel is too slow, so the first volley leaves in the very frame
    // the speed reaches minFiringSpin.
    shotTimer -= engine::Time::deltaTime();
    auto* body = spinner ? spinner->GetComponent<engine::Rigidbody>() : nullptr;
    if (draggable && draggable->isBeingDragged) {
        if (body != nullptr) {
            // Scaled by the frame time, so a second of dragging adds the same total push at any
            // frame rate; maxSpin caps the result.
            body->AddTorque({0.0f, 0.0f, spinAcceleration * engine::Time::deltaTime()}, engine::ForceMode::Impulse);
        }
        if (!isSpinning) {
            isSpinning = true;
            // Spun up again: a stop still waiting for the spin-down sound must not halt the wheel.
            StopCoroutine("waitAndStop");
            if (spinUpSound) OrloTool::PlaySound(spinUpSound.shared(), transform().position());
            StartCoroutine("waitAndStartAudioRepeat", engine::MessageArg(ClipLength(spinUpSound)));
        }
    } else if (isSpinning && Spin() <= minFiringSpin / 2.0f) {
        isSpinning = false;
        // Wound down before the spin-up sound ended: its loop must not start after this stop.
        StopCoroutine("waitAndStartAudioRepeat");
        if (spinDownSound) {
            OrloTool::PlaySound(spinDownSound.shared(), transform().position());
            StartCoroutine("waitAndStop", engine::MessageArg(ClipLength(spinDownSound)));
        }
        if (auto* loop = GetComponent<AudioRepeatScript>()) loop->StopLoop();
    }
    if (shotTimer <= 0.0f && Spin() >= minFiringSpin) DoShot();
}

// Brings the wheel to a full halt when the spin-down clip ends. It is started only if there is
// such a clip; without one the wheel is left to slow by itself.
engine::Coroutine SpinningTurretWeaponScript::waitAndStop(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (auto* body = spinner ? spinner->GetComponent<engine::Rigidbody>() : nullptr) body->SetAngularVelocity(Vector3::zero);
}

engine::Coroutine SpinningTurretWeaponScript::waitAndStartAudioRepeat(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (auto* loop = GetComponent<AudioRepeatScript>()) loop->StartLoop();
}

void SpinningTurretWeaponScript::DoShot() {
    // Every volley restarts the countdown to the turret's removal, which is what keeps a firing
    // turret in place.
    ResetDestroyTimer(lifetime);
    SummonedTally::Count(&SummonedTally::turretVolleys, "turretVolleys");
    if (bulletPrefab) {
        if (shotSound) OrloTool::PlaySound(shotSound.shared(), transform().position());
        for (const auto& muzzle : muzzles) {
            if (!muzzle) continue;
            const engine::Quaternion turn = muzzle->rotation();
            // A muzzle fires along its own up axis, so the volley's directions turn with the
            // wheel.
            Vector3 direction = turn * Vector3::up;
            if (muzzleFlashPrefab) PlayScene::InstantiateManaged(muzzleFlashPrefab.Get(), muzzle->position(), turn);
            engine::GameObject* made = summoned::MakeShot(bulletPrefab.Get());
            if (made == nullptr) continue;
            made->transform().SetRotation(turn);
            if (auto* bullet = made->GetComponent<SpinningTurretBulletWeaponScript>()) {
                bullet->InitWeaponScript({muzzle->position().x, muzzle->position().y, kFrontDepth}, weaponLevelInInt());
                bullet->turret = this;
            } else if (auto* other = made->GetComponent<WeaponScript>()) {
                // A bullet of another weapon kind is set up the same way but gets no link to the
                // turret.
                other->InitWeaponScript({muzzle->position().x, muzzle->position().y, kFrontDepth}, weaponLevelInInt());
            }
            // Depth is dropped before normalizing, so the push stays in the plane of play and a
            // tilted muzzle still gives the full bulletForce.
            direction.z = 0.0f;
            if (auto* rb = made->GetComponent<engine::Rigidbody>()) {
                rb->AddForce(direction.normalized() * bulletForce, engine::ForceMode::Acceleration);
            }
        }
    }
    // Set even when there is no bullet prefab. The level is used directly as an index into two
    // intervals, so it must be 0 or 1.
    shotTimer = shotInterval[static_cast<std::size_t>(weaponLevelInInt())];
}

// Lets a caller tell a turret without a manager from one whose budget has run dry, as getDamage
// and getCoin answer 0 for the former.
bool SpinningTurretWeaponScript::HasBudget() const { return static_cast<bool>(turretManager); }
float SpinningTurretWeaponScript::getDamage() { return turretManager ? turretManager->getDamage() : 0.0f; }
float SpinningTurretWeaponScript::getCoin() { return turretManager ? turretManager->getCoin() : 0.0f; }

void SpinningTurretWeaponScript::OnDestroy() {
    WeaponScript::OnDestroy();
    PlayScene::InstantiateManaged(GetExplosionPrefabOnWall(), transform().position(), transform().rotation());
}

}  // namespace game
