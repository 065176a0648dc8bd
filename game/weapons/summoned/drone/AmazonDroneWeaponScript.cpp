/*
 * Flies a drone through approach, braking and leaving, one flag per phase, with a single signed
 * speed carried from one phase into the next. InitWeaponScript stores the world x to reach, Start
 * picks the side and varies the numbers, and Update moves the drone by speed and frame time.
 * DropPackage is the hinge: it ends the braking, starts the leaving and hands the package over to
 * its own script.
 */
#include "game/weapons/summoned/drone/AmazonDroneWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/play/PlayScene.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

using engine::Vector3;

void AmazonDroneWeaponScript::Reflect(engine::TypeBuilder<AmazonDroneWeaponScript>& type) {
    type.Field("package", &AmazonDroneWeaponScript::package)
        .Field("maxSpeed", &AmazonDroneWeaponScript::maxSpeed)
        .Field("acceleration", &AmazonDroneWeaponScript::acceleration)
        .Field("speed", &AmazonDroneWeaponScript::speed);
}

void AmazonDroneWeaponScript::InitWeaponScript(engine::GameObject* touched, const Vector3& point, WeaponLevel level) {
    WeaponScript::InitWeaponScript(touched, point, level);
    dropX = point.x;
}

// The package rides switched off (kinematic, collider off) until it is dropped.
void AmazonDroneWeaponScript::Awake() {
    WeaponScript::Awake();
    if (package) package->SetEnabled(false);
}

// The random spread makes drones differ: with the defaults, speed starts between 4 and 6 and
// acceleration between 21 and 29. Without a camera no parent is set and size stays 1.
void AmazonDroneWeaponScript::Start() {
    WeaponScript::Start();
    speed += engine::Random::Range(-1.0f, 1.0f);
    acceleration += engine::Random::Range(-4.0f, 4.0f);
    float size = 1.0f;
    if (const PlayScene* scene = PlayScene::instance.Get(); scene != nullptr && scene->mainCamera) {
        transform().SetParent(&scene->mainCamera->transform());
        size = scene->mainCamera->orthographicSize;
    }
    fromLeft = engine::Random::value() < 0.5f;
    transform().SetLocalPosition({fromLeft ? -kEntryX : kEntryX, size + engine::Random::Range(-0.1f, 0.2f), kDepth});
}

void AmazonDroneWeaponScript::Update() {
    if (isDestroyed) return;
    const float dt = engine::Time::deltaTime();
    const Vector3 dir{fromLeft ? 1.0f : -1.0f, 0.0f, 0.0f};
    // The tilt follows the signed speed: coming from the left at 5 of 5 it is -20 degrees, at a
    // standstill 0, and it flips while the drone backs up.
    transform().SetLocalRotation(
        engine::Quaternion::Euler(0.0f, 0.0f, -(speed / maxSpeed) * (fromLeft ? 20.0f : -20.0f)));
    Vector3 at = transform().position();
    if (isApproaching) {
        at = at + dir * (dt * speed);
        at = at + Vector3{0.0f, -1.0f, 0.0f} * (dt * 0.07f * speed);
        if ((fromLeft && at.x >= dropX) || (!fromLeft && at.x <= dropX)) {
            isApproaching = false;
            isBraking = true;
        }
    } else if (isBraking) {
        // Speed runs through zero down to -maxSpeed, so the drone stops and reverses before it
        // drops. From 5 at 25 per second that takes 0.4 seconds, and the slight climb becomes a
        // sink once speed is negative.
        speed -= dt * acceleration;
        if (speed <= -maxSpeed) DropPackage();
        at = at + dir * (dt * speed);
        at = at + Vector3{0.0f, 1.0f, 0.0f} * (dt * 0.05f * speed);
    } else if (isLeaving) {
        // Speed starts out negative here, so the drone first slows its backing up. From -5 to the
        // limit of 20 takes one second at 25 per second.
        speed += dt * acceleration;
        at = at + dir * (dt * speed);
        at = at + Vector3{0.0f, 1.0f, 0.0f} * (dt * 0.07f * speed);
        if (speed >= maxSpeed * 4.0f) {
            transform().SetPosition(at);
            DestroyWeapon();
            return;
        }
    }
    transform().SetPosition(at);
}

// The phase changes before the null check, so a drone without a package still flies off.
void AmazonDroneWeaponScript::DropPackage() {
    isBraking = false;
    isLeaving = true;
    WeaponScript* parcel = package.Get();
    if (parcel == nullptr) return;
    parcel->SetEnabled(true);
    parcel->InitWeaponScript(parcel->transform().position(), weaponLevelInInt());
    if (auto* body = parcel->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
    if (auto* collider = parcel->GetComponent<engine::Collider>()) collider->enabled = true;
    // Without this the package would keep following the drone instead of falling on its own.
    parcel->transform().SetParent(nullptr);
    SummonedTally::Count(&SummonedTally::packagesDropped, "packagesDropped");
}

}  // namespace game
