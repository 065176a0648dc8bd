/*
 * Runs one shark from its entry to its exit. InitWeaponScript picks a side, moveIntoPosition
 * places the route and starts driveIntoPosition, and Update meanwhile watches for the boss's head.
 * A lunge clears isActive and a lost draw clears isArmed, and either one ends the watching. The
 * shark is destroyed after its last waypoint or by the lunge, whichever comes first.
 */
#include "game/weapons/summoned/shark/SharkWeaponScript.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/summoned/SummonedParts.h"
#include "game/weapons/summoned/SummonedTally.h"
#include "game/weapons/summoned/shark/SharkAttackWeaponScript.h"

namespace game {

using engine::Vector3;

namespace {
constexpr int kFourByThreeLayout = 2;

// Without a scene or camera this gives the origin, so the route's offsets are then used as world
// positions.
Vector3 CameraPosition() {
    const PlayScene* scene = PlayScene::instance.Get();
    const engine::Camera* camera = scene != nullptr ? scene->mainCamera.Get() : nullptr;
    return camera != nullptr ? camera->transform().position() : Vector3::zero;
}
}  // namespace

void SharkWeaponScript::Reflect(engine::TypeBuilder<SharkWeaponScript>& type) {
    type.Field("waypoints", &SharkWeaponScript::waypoints)
        .Field("spawnOffset", &SharkWeaponScript::spawnOffset)
        .Field("swimTime", &SharkWeaponScript::swimTime)
        .Field("turnTime", &SharkWeaponScript::turnTime)
        .Field("checkInterval", &SharkWeaponScript::checkInterval)
        .Field("attackRange", &SharkWeaponScript::attackRange)
        .Field("jawsPrefab", &SharkWeaponScript::jawsPrefab)
        .Field("jawsSideForce", &SharkWeaponScript::jawsSideForce)
        .Field("jawsUpForce", &SharkWeaponScript::jawsUpForce)
        .Field("jawsEatHeadChance", &SharkWeaponScript::jawsEatHeadChance)
        .Field("attackSound", &SharkWeaponScript::attackSound)
        .Coroutine("driveIntoPosition", &SharkWeaponScript::driveIntoPosition);
}

// One switch always happens and a second at even odds, so the shark comes from either side. A
// spawnOffset.x of -1 becomes 1 after one switch and -1 again after two.
void SharkWeaponScript::InitWeaponScript(const Vector3&, int level) {
    SetWeaponLevelInInt(level);
    switchDirection();
    if (engine::Random::value() > 0.5f) switchDirection();
}

// Mirrors everything that has a side, and is valid only while the waypoints are relative to the
// camera. With the camera at x 3, a waypoint of 2 becomes 5 in moveIntoPosition; negating it after
// that gives -5, not the mirrored 1.
void SharkWeaponScript::switchDirection() {
    facingRight = !facingRight;
    summoned::MirrorX(transform());
    if (auto* sphere = GetComponent<engine::SphereCollider>()) sphere->center.x = -sphere->center.x;
    spawnOffset.x = -spawnOffset.x;
    for (Vector3& point : waypoints) point.x = -point.x;
}

void SharkWeaponScript::OnTriggerEnter(engine::Collider&) {}

// Call this once per shark: it rewrites the waypoints in place, and a second call would add the
// camera's x again. Each waypoint also takes the spawn height, so the route is level whatever y
// was set in the prefab.
void SharkWeaponScript::moveIntoPosition() {
    const Vector3 camera = CameraPosition();
    spawnPosition = camera + spawnOffset;
    const PlayScene* scene = PlayScene::instance.Get();
    const StageScript* stage = scene != nullptr ? scene->GetCurrentStage() : nullptr;
    // This layout swims at the floor's height instead of the camera's plus the offset, which is
    // why SharkAttack has to lift the jaws.
    if (GameModel::screenRatio == kFourByThreeLayout && stage != nullptr) spawnPosition.y = stage->floorY();
    transform().SetPosition(spawnPosition);
    for (Vector3& point : waypoints) {
        point.x += camera.x;
        point.y = spawnPosition.y;
    }
    StartCoroutine("driveIntoPosition");
}

engine::Coroutine SharkWeaponScript::driveIntoPosition() {
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        OrloTool::MoveTo(gameObject(), waypoints[i], swimTime);
        co_await engine::WaitForSeconds(swimTime - kLegOverlap);
        // Flipped as the turn begins, so a lunge in the middle of a turn already throws the jaws
        // to the new side.
        facingRight = !facingRight;
        Vector3 target = transform().localScale();
        target.x = -target.x;
        target.x += target.x > 0.0f ? kLegOverlap : -kLegOverlap;
        OrloTool::ScaleTo(gameObject(), target, turnTime);
        co_await engine::WaitForSeconds(turnTime - kLegOverlap);
    }
    WeaponScript::DestroyWeapon();
}

void SharkWeaponScript::Update() {
    if (!isActive || !isArmed) return;
    if (engine::Time::fixedTime() - lastCheckTime <= checkInterval) return;
    lastCheckTime = engine::Time::time();
    const BossScript* boss = PlayScene::CurrentBoss();
    const engine::Transform* head = boss != nullptr ? boss->headTransform() : nullptr;
    if (head == nullptr || !OrloTool::CheckMinRange(gameObject(), head->gameObject(), attackRange)) return;
    // Draws 4 to 9 lunge, six in ten. Draws 0 to 3 disarm the shark for good, so it gets one draw
    // in its life and not one at every check within range.
    if (engine::Random::Range(0, 10) >= kLungeOdds) {
        SharkAttack();
    } else {
        isArmed = false;
    }
}

void SharkWeaponScript::SharkAttack() {
    Vector3 at = transform().position() - Vector3{0.0f, kJawsDrop, 0.0f};
    // On a 4:3 screen the shark swims on the floor's top: the jaws thrown out below it would start
    // inside the floor and never reach the boss, so they come out on the floor instead.
    const PlayScene* scene = PlayScene::instance.Get();
    const StageScript* stage = scene != nullptr ? scene->GetCurrentStage() : nullptr;
    if (GameModel::screenRatio == kFourByThreeLayout && stage != nullptr && stage->floor) {
        // With the floor at -2 and the shark on it, the drop gives -2.4 and this raises it to
        // -1.9.
        at.y = std::max(at.y, stage->floorY() + kJawsAboveFloor);
    }
    if (jawsPrefab) {
        engine::GameObject* jaws = engine::Object::Instantiate(jawsPrefab.Get());
        if (auto* bite = jaws != nullptr ? jaws->GetComponent<SharkAttackWeaponScript>() : nullptr) {
            // Replaces the chance set in the jaws' prefab. The array has two entries, so the level
            // must be 0 or 1.
            bite->eatHeadChance = jawsEatHeadChance[static_cast<std::size_t>(weaponLevelInInt())];
        }
        if (auto* rb = jaws != nullptr ? jaws->GetComponent<engine::Rigidbody>() : nullptr) {
            rb->AddForce({facingRight ? jawsSideForce : -jawsSideForce, 0.0f, 0.0f});
            rb->AddForce({0.0f, jawsUpForce, 0.0f});
        }
        if (jaws != nullptr) jaws->transform().SetPosition(at);
    }
    // Keeps Update from lunging again should the object live on for a while after DestroyWeapon.
    isActive = false;
    SummonedTally::Count(&SummonedTally::sharkLunges, "sharkLunges");
    if (attackSound) OrloTool::PlaySound(attackSound.shared());
    DoExplosion(GetExplosionPrefabOnBoss(), explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                transform().position());
    WeaponScript::DestroyWeapon();
}

}  // namespace game
