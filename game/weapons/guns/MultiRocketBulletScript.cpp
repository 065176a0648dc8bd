/*
 * Steers a rocket by force toward one target at a time: a random point near the camera while
 * wandering is true, the boss's body afterwards. Start launches two timers, one that keeps moving
 * the point and one that ends the wandering, and Update reads their results each frame to push,
 * turn and cap the rocket. A collision may sever the struck limb before the base class handles the
 * hit.
 */
#include "game/weapons/guns/MultiRocketBulletScript.h"

#include <string>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/state/GameModel.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/guns/BagOfBallsWeaponScript.h"
#include "game/weapons/guns/GunWeaponManager.h"
#include "game/weapons/guns/GunWeaponScript.h"

namespace game {

using engine::Vector3;

void MultiRocketBulletScript::Reflect(engine::TypeBuilder<MultiRocketBulletScript>& type) {
    type.Field("severChance", &MultiRocketBulletScript::severChance)
        .Field("seekBossMinDelay", &MultiRocketBulletScript::seekBossMinDelay)
        .Field("seekBossMaxDelay", &MultiRocketBulletScript::seekBossMaxDelay)
        .Field("wanderInterval", &MultiRocketBulletScript::wanderInterval);
}

void MultiRocketBulletScript::Start() {
    // Not the sticking base's start: the rocket wanders before it seeks, and its wound still
    // passes the blood gate of the weapon start it skips.
    BagOfBallsWeaponScript::CleanWound(*this);
    // A salvo's rockets fly the same paths out of the same tubes: they pass through each other.
    GunWeaponScript::IgnoreOwnLayers();
    StartCoroutine("AutoDestoryGameObject");
    PlayClipSet(spawnSound, transform().position());
    if (auto* loop = GetComponent<AudioRepeatScript>()) loop->StartLoop();
    const PlayScene* scene = PlayScene::instance.Get();
    if (scene != nullptr) {
        if (StageScript* stage = scene->GetCurrentStage()) transform().SetParent(&stage->transform(), true);
    }
    rocketBody = GetComponent<engine::Rigidbody>();
    const engine::Camera* camera = scene != nullptr ? scene->mainCamera.Get() : nullptr;
    if (camera != nullptr) cameraTransform = &camera->transform();
    // The orthographic size is half the view's height, so times the aspect it gives half the
    // width: 0.5 * 2 = 1. Without a camera 1.5 stands in.
    halfWidth = camera != nullptr ? camera->aspect() * camera->orthographicSize : 1.5f;
    // The first point must be set here, since changeRandomPos waits before it picks one.
    SeekToRandomPosition();
    StartCoroutine(changeRandomPos(wanderInterval));
    StartCoroutine(WaitAndSeekToBoss(engine::Random::Range(seekBossMinDelay, seekBossMaxDelay)));
}

void MultiRocketBulletScript::SeekToRandomPosition() {
    const Vector3 camera = cameraTransform ? cameraTransform->position() : Vector3::zero;
    // The point lies anywhere across the view but 0.5 to 1 above the camera's centre, on the plane
    // z = 0.
    wanderPoint = {camera.x + engine::Random::Range(-halfWidth, halfWidth), camera.y + engine::Random::Range(0.5f, 1.0f),
                   0.0f};
    // A view wider than the room would send the rocket behind a side wall.
    const PlayScene* scene = PlayScene::instance.Get();
    if (const StageScript* stage = scene != nullptr ? scene->GetCurrentStage() : nullptr) stage->KeepInRoom(wanderPoint);
}

engine::Coroutine MultiRocketBulletScript::changeRandomPos(float seconds) {
    while (wandering) {
        // With the default interval of 1.5 each wait lasts 1.5 to 1.7 s, drawn anew so the rockets
        // of a salvo don't turn in step. A wait under way when wandering ends still picks one more
        // point, which Update no longer reads.
        co_await engine::WaitForSeconds(engine::Random::Range(seconds, seconds + 0.2f));
        SeekToRandomPosition();
    }
}

engine::Coroutine MultiRocketBulletScript::WaitAndSeekToBoss(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    wandering = false;
}

void MultiRocketBulletScript::Update() {
    // The reference is kept and looked up again only when it is empty; until a body is found the
    // rocket isn't steered, not even toward its wander point.
    if (!bossBody) {
        if (const PlayScene* scene = PlayScene::instance.Get()) bossBody = scene->GetBossBodyTransform();
    }
    if (!bossBody) return;
    engine::Rigidbody* body = rocketBody.Get();
    if (!isHoming || body == nullptr) return;
    const float dt = engine::Time::deltaTime();
    const Vector3 target = wandering ? wanderPoint : bossBody->position();
    Vector3 toward = target - transform().position();
    // Dropping z keeps the pull in the plane of play, whatever depth the target has.
    toward.z = 0.0f;
    // Multiplying by the mass cancels it out, so rockets of different mass gain speed alike.
    body->AddForce(toward.normalized() * homingForce * dt * body->mass);
    const Vector3 v = body->velocity();
    // A rocket at rest has no direction to face and keeps its rotation.
    if (v.sqrMagnitude() > 0.0f) {
        const engine::Quaternion along = GunWeaponManager::TurnAboutZ(v, {0.0f, 0.0f, -1.0f});
        transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), along, dt * turnSpeed));
    }
    if (v.magnitude() > maxSpeed) body->SetVelocity(v.normalized() * maxSpeed);
}

void MultiRocketBulletScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    BossScript* current = PlayScene::CurrentBoss();
    // The tests run left to right, so chance is drawn only for an object struck under the R
    // rating. A chance of 0, the default, never passes. A part whose name contains the head's name
    // is left out, so the head stays on.
    if (other != nullptr && GameModel::IsRatedR() &&
        engine::Random::value() < severChance[static_cast<std::size_t>(weaponLevelInInt())] &&
        other->CompareTag(OrloConst::bossTag) && current != nullptr && current->head &&
        other->name().find(current->head->gameObject().name()) == std::string::npos) {
        current->SeverBossLimb(other);
    }
    ArrowWeaponScript::OnCollisionEnter(contact);
}

}  // namespace game
