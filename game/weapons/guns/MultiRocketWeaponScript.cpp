/*
 * Runs the truck as a set of coroutines that meet in two flags. moveIntoPosition drives the visits
 * and clears driving only while the truck is parked; WeaponAction starts fireSalvo when driving is
 * false and readyToFire is true, and doCooldown sets readyToFire again. The truck waits for that
 * flag before it leaves, so a salvo is finished from the parked spot. followCamera runs only on
 * the camera stage and turns the wheels as the view moves.
 */
#include "game/weapons/guns/MultiRocketWeaponScript.h"

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/toolkit/AutoRotateScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/LauncherRunStats.h"

namespace game {

using engine::Vector3;

void MultiRocketWeaponScript::Reflect(engine::TypeBuilder<MultiRocketWeaponScript>& type) {
    type.Field("rocketPrefab", &MultiRocketWeaponScript::rocketPrefab)
        .Field("tubeFlashPrefab", &MultiRocketWeaponScript::tubeFlashPrefab)
        .Field("launcherRack", &MultiRocketWeaponScript::launcherRack)
        .Field("frontWheel", &MultiRocketWeaponScript::frontWheel)
        .Field("backWheel", &MultiRocketWeaponScript::backWheel)
        .Field("tubes", &MultiRocketWeaponScript::tubes)
        .Field("rocketsPerSalvo", &MultiRocketWeaponScript::rocketsPerSalvo)
        .Field("rocketInterval", &MultiRocketWeaponScript::rocketInterval)
        .Field("salvoCooldown", &MultiRocketWeaponScript::salvoCooldown)
        .Field("rackPause", &MultiRocketWeaponScript::rackPause)
        .Field("stayTime", &MultiRocketWeaponScript::stayTime)
        .Field("driveDistance", &MultiRocketWeaponScript::driveDistance)
        .Field("driveTime", &MultiRocketWeaponScript::driveTime)
        .Field("visits", &MultiRocketWeaponScript::visits);
}

void MultiRocketWeaponScript::Start() {
    WeaponScript::Start();
    // This waits a second before it touches the position, so the camera parent set below is
    // already in place when the local start points are used.
    StartCoroutine(moveIntoPosition());
    if (PlayScene::CurrentStageID() != kCameraStage) return;
    const PlayScene* scene = PlayScene::instance.Get();
    if (scene == nullptr || !scene->mainCamera) return;
    cameraTransform = &scene->mainCamera->transform();
    // As a child of the camera the truck moves with the view, and the local positions in
    // moveIntoPosition become offsets from the camera.
    transform().SetParent(cameraTransform.Get(), true);
    lastCameraPosition = cameraTransform->position();
    StartCoroutine(followCamera());
}

// A room narrower than the view (the classroom on a 21:9 screen) shows its side walls inside the
// picture: parked at the view's edge the truck would stand behind a wall, where its rockets start
// and stay. The camera stage's truck rides with the camera and keeps the view's edges.
void MultiRocketWeaponScript::ParkInsideTheRoom(Vector3& start, float inward) const {
    if (PlayScene::CurrentStageID() == kCameraStage) return;
    const PlayScene* scene = PlayScene::instance.Get();
    const StageScript* stage = scene != nullptr ? scene->GetCurrentStage() : nullptr;
    if (stage == nullptr) return;
    const engine::Transform* parent = transform().parent();
    // The room is tested at the parking spot, not at the start, and in world space. With a start
    // at -1.7 and a drive of 0.4 the truck parks at -1.3; if the room moves that to -1.0, the
    // start shifts by the same 0.3 to -1.4 and the drive keeps its length.
    const Vector3 parkedLocal = start + Vector3{driveDistance * inward, 0.0f, 0.0f};
    Vector3 parked = parent != nullptr ? parent->TransformPoint(parkedLocal) : parkedLocal;
    if (!stage->KeepInRoom(parked)) return;
    const Vector3 insideLocal = parent != nullptr ? parent->InverseTransformPoint(parked) : parked;
    start.x += insideLocal.x - parkedLocal.x;
}

void MultiRocketWeaponScript::WeaponAction(engine::GameObject*, const Vector3&, const Vector3&, TouchType) {
    // driving is true from the beginning, so touches count only once the truck is parked with its
    // rack up.
    if (!readyToFire || driving) return;
    // Cleared before the salvo starts, so a second touch can't start another beside it.
    readyToFire = false;
    StartCoroutine(fireSalvo());
}

void MultiRocketWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    // Only the boss is hit by the truck; nothing here limits it to one hit, so each new contact
    // does damage again.
    if (other == nullptr || !other->CompareTag(OrloConst::bossTag)) return;
    PlayClipSet(bossHitSound, other->transform().position());
    SendBossDamage(contact);
    DoExplosion(GetExplosionPrefabOnBoss(), explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                transform().position());
}

// Each pass of the loop is one visit: drive in, raise the rack, stay, lower the rack, drive out,
// change sides. After the last one the truck destroys itself.
engine::Coroutine MultiRocketWeaponScript::moveIntoPosition() {
    co_await engine::WaitForSeconds(1.0f);
    const PlayScene* scene = PlayScene::instance.Get();
    const engine::Camera* camera = scene != nullptr ? scene->mainCamera.Get() : nullptr;
    halfWidth = camera != nullptr ? camera->aspect() * camera->orthographicSize : 1.5f;
    floorY = scene != nullptr ? scene->getStageFloorY() : 0.0f;
    leftStart = {-halfWidth - kEdgeGap, floorY + kEdgeGap, kFrontDepth};
    // On the inside stage the right start lies within the view: with a half width of 1.5 it is 1.3
    // instead of 1.7.
    const float right = PlayScene::CurrentStageID() == kInsideStage ? halfWidth - kEdgeGap : halfWidth + kEdgeGap;
    rightStart = {right, floorY + kEdgeGap, kFrontDepth};
    ParkInsideTheRoom(leftStart, 1.0f);
    ParkInsideTheRoom(rightStart, -1.0f);
    while (visitCount < visits) {
        // visitCount and facing change together at the loop's end, so even visits start on the
        // right with facing 1 and odd ones on the left with -1. The drive below goes against
        // facing, hence inward: from 1.7 to 1.3 on the first visit.
        transform().SetLocalPosition(visitCount % 2 == 0 ? rightStart : leftStart);
        transform().SetLocalScale({facing, 1.0f, 1.0f});
        if (launcherRack) launcherRack->transform().SetLocalRotation(engine::Quaternion::identity);
        OrloTool::MoveBy(gameObject(), {driveDistance * -facing, 0.0f, 0.0f}, driveTime);
        StartCoroutine(turnWheels(driveTime, facing * 180.0f));
        co_await engine::WaitForSeconds(driveTime);
        if (launcherRack) {
            OrloTool::RotateTo(*launcherRack, {0.0f, 0.0f, facing * -kRackAngle}, kRackTime);
            co_await engine::WaitForSeconds(kRackTime);
            OrloTool::StopAnimation(*launcherRack);
            launcherRack->transform().SetLocalEulerAngles({0.0f, 0.0f, -kRackAngle});
        }
        driving = false;
        LauncherRunStats::vehicleVisits += 1;
        // The default 120 s gives 30 s for each visit.
        co_await engine::WaitForSeconds(stayTime / 4.0f);
        // Closes the truck to new touches first; the wait below then lets a running salvo and its
        // cooldown end, checking every half second. In the other order a touch could start a salvo
        // as the truck leaves.
        driving = true;
        while (!readyToFire) co_await engine::WaitForSeconds(0.5f);
        if (launcherRack) {
            OrloTool::RotateBy(*launcherRack, {0.0f, 0.0f, facing * kRackAngle}, kRackTime);
            co_await engine::WaitForSeconds(kRackTime);
        }
        // Twice the way in, in the opposite direction: parked at 1.3, the truck ends at 2.1.
        OrloTool::MoveBy(gameObject(), {driveDistance * 2.0f * facing, 0.0f, 0.0f}, driveTime);
        StartCoroutine(turnWheels(driveTime, -facing * 180.0f));
        co_await engine::WaitForSeconds(driveTime);
        co_await engine::WaitForSeconds(1.0f);
        facing = -facing;
        visitCount += 1;
    }
    DestroyWeapon();
}

engine::Coroutine MultiRocketWeaponScript::turnWheels(float seconds, float speed) {
    AutoRotateScript* front = frontWheel ? frontWheel->GetComponent<AutoRotateScript>() : nullptr;
    AutoRotateScript* back = backWheel ? backWheel->GetComponent<AutoRotateScript>() : nullptr;
    if (front == nullptr || back == nullptr) co_return;
    // A wheel may be destroyed during the wait, so both are tested again through references before
    // they are stopped.
    engine::Ref<AutoRotateScript> f = front, b = back;
    for (AutoRotateScript* wheel : {front, back}) {
        wheel->rotationSpeed = {0.0f, 0.0f, speed};
        wheel->isRotating = true;
    }
    co_await engine::WaitForSeconds(seconds);
    if (f) f->isRotating = false;
    if (b) b->isRotating = false;
}

// With tubes 0 and 2 used out of four, the list holds 1 and 3 and either is equally likely. The -1
// for an empty list ends the rack in fireSalvo.
int MultiRocketWeaponScript::DrawUnusedTube(const std::vector<bool>& used) {
    std::vector<int> free;
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (!used[i]) free.push_back(static_cast<int>(i));
    }
    if (free.empty()) return -1;
    return free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
}

engine::Coroutine MultiRocketWeaponScript::fireSalvo() {
    // Read once, so a salvo keeps the count and pace of the level it started with.
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    int left = rocketsPerSalvo[level];
    // The count is tested only between racks, so a rack once begun is emptied: 24 rockets from 12
    // tubes make two racks, and 12 from 8 tubes make two racks of 8. Without tubes nothing would
    // lower the count, hence the first test.
    while (!tubes.empty() && left > 0) {
        // A whole rack: every tube once, in a random order.
        std::vector<bool> used(tubes.size(), false);
        for (int tube = DrawUnusedTube(used); tube >= 0; tube = DrawUnusedTube(used)) {
            used[static_cast<std::size_t>(tube)] = true;
            fireMissile(tube);
            left -= 1;
            co_await engine::WaitForSeconds(rocketInterval[level]);
        }
        racksFired += 1;
        co_await engine::WaitForSeconds(rackPause[level]);
    }
    // The cooldown begins after the last rack's pause, and only its end makes the truck ready
    // again, to fire or to leave.
    StartCoroutine(doCooldown());
}

engine::Coroutine MultiRocketWeaponScript::doCooldown() {
    co_await engine::WaitForSeconds(salvoCooldown[static_cast<std::size_t>(weaponLevelInInt())]);
    readyToFire = true;
}

void MultiRocketWeaponScript::fireMissile(int index) {
    // An empty tube slot fires nothing but still takes its turn in the rack.
    if (!rocketPrefab || index < 0 || index >= static_cast<int>(tubes.size()) || !tubes[static_cast<std::size_t>(index)]) return;
    engine::Transform& tube = *tubes[static_cast<std::size_t>(index)];
    engine::Quaternion turn = tube.rotation();
    // For a turn about z alone, negating the quaternion's z reverses the angle, so 20 degrees
    // becomes -20 when the truck faces the other way.
    turn.z *= facing;
    const Vector3 at = tube.position();
    engine::GameObject* rocket = Instantiate(rocketPrefab.Get(), at, turn);
    if (rocket == nullptr) return;
    if (auto* script = rocket->GetComponent<WeaponScript>()) script->InitWeaponScript(rocket->transform().position(), weaponLevelInInt());
    // The tubes lie within the truck's own collider: its rockets pass through the truck.
    if (const auto* shell = rocket->GetComponent<engine::Collider>()) {
        for (const engine::Collider* own : GetComponentsInChildren<engine::Collider>()) engine::Physics::IgnoreCollision(*shell, *own);
    }
    if (auto* body = rocket->GetComponent<engine::Rigidbody>()) {
        // The kick is along the rocket's own y axis, so it leaves in the direction its rotation
        // gives it.
        body->AddRelativeForce({0.0f, kTubeKick, 0.0f}, engine::ForceMode::Acceleration);
    }
    if (tubeFlashPrefab) PlayScene::InstantiateManaged(tubeFlashPrefab.Get(), at + Vector3{0.0f, 0.0f, 0.01f}, turn);
}

engine::Coroutine MultiRocketWeaponScript::followCamera() {
    while (true) {
        co_await engine::WaitForSeconds(0.1f);
        // Going back to the wait keeps the loop alive while the truck is inactive.
        if (!cameraTransform || !gameObject().activeInHierarchy()) continue;
        const Vector3 camera = cameraTransform->position();
        if (camera.x != lastCameraPosition.x) {
            // The spin lasts as long as one check, so the wheels stop soon after the camera does.
            StartCoroutine(turnWheels(0.1f, camera.x <= lastCameraPosition.x ? 180.0f : -180.0f));
        }
        lastCameraPosition = camera;
    }
}

}  // namespace game
