#include "game/weapons/guns/GunWeaponScript.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/PlayServices.h"
#include "game/state/GameModel.h"
#include "game/toolkit/CameraScript.h"
#include "game/toolkit/OrloConst.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
/// A step shorter than this needs no look-ahead: the bullet's own collider covers it.
constexpr float kGuardMinStep = 0.02f;
/// Where a guarded bullet is put: just short of the surface, so the step makes the contact.
constexpr float kGuardStandOff = 0.005f;

bool NameContains(const GameObject& object, const engine::Ref<BodyPart>& part) {
    return part && !part->gameObject().name().empty() &&
           object.name().find(part->gameObject().name()) != std::string::npos;
}
}  // namespace

void GunWeaponScript::Reflect(engine::TypeBuilder<GunWeaponScript>& type) {
    type.Field("severChance", &GunWeaponScript::severChance)
        .Field("destroyOnHit", &GunWeaponScript::destroyOnHit)
        .Field("screenBloodOnHit", &GunWeaponScript::screenBloodOnHit)
        .Field("bulletHoles", &GunWeaponScript::bulletHoles)
        .Field("bulletHoleChance", &GunWeaponScript::bulletHoleChance)
        .Field("guardTunnelling", &GunWeaponScript::guardTunnelling);
}

void GunWeaponScript::IgnoreOwnLayers() {
    engine::Physics::IgnoreLayerCollision(kProjectileLayer, kProjectileLayer);
    engine::Physics::IgnoreLayerCollision(kProjectileLayer, kBrassLayer);
}

void GunWeaponScript::Awake() {
    WeaponScript::Awake();
    IgnoreOwnLayers();
}

void GunWeaponScript::Start() {
    WeaponScript::Start();
    bulletRigidbody = GetComponent<engine::Rigidbody>();
}

void GunWeaponScript::FixedUpdate() {
    engine::Rigidbody* body = bulletRigidbody.Get();
    if (!guardTunnelling || body == nullptr || body->isKinematic) return;
    const Vector3 velocity = body->velocity();
    const float step = velocity.magnitude() * engine::Time::fixedDeltaTime();
    if (step < kGuardMinStep) return;
    const Vector3 direction = velocity / velocity.magnitude();
    Vector3 origin = transform().position();
    engine::RaycastHit hit;
    // The ray may start inside the bullet's own collider; look past it.
    for (int tries = 0; tries < 3; ++tries) {
        if (!engine::Physics::Raycast(origin, direction, hit, step)) return;
        const engine::Collider* collider = hit.collider.Get();
        if (collider == nullptr) return;
        const GameObject& other = collider->gameObject();
        const bool own = &other == &gameObject();
        const bool passes = collider->isTrigger || engine::Physics::GetIgnoreLayerCollision(gameObject().layer(), other.layer());
        if (!own && !passes) break;
        origin = hit.point + direction * 0.001f;
    }
    const float travel = (hit.point - transform().position()).magnitude() - kGuardStandOff;
    if (travel > 0.0f) body->SetPosition(transform().position() + direction * travel);
}

void GunWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    WeaponScript::OnCollisionEnter(contact);
    GunHit(contact);
}

void GunWeaponScript::GunHit(const engine::Collision& contact) {
    GameObject* other = contact.gameObject.Get();
    const bool bossPart = other != nullptr && other->CompareTag(OrloConst::bossTag);
    if (bossPart && GameModel::IsRatedR()) {
        if (screenBloodOnHit && !PlayServices::Current().IsNoBlood()) {
            const PlayScene* scene = PlayScene::instance.Get();
            if (scene != nullptr && scene->cameraScript) scene->cameraScript->AddScreenBlood();
        }
        if (BossScript* boss = PlayScene::CurrentBoss()) {
            if (!boss->IsBossDead() && bulletHoles && engine::Random::value() < bulletHoleChance) {
                boss->addBulletHole(other);
            }
            RollSever(*other);
        }
    }
    if (destroyOnHit) DestroyWeapon();
}

void GunWeaponScript::RollSever(GameObject& part) const {
    BossScript* boss = PlayScene::CurrentBoss();
    if (boss == nullptr || NameContains(part, boss->head)) return;
    const float r = engine::Random::value();
    const bool severs = r < severChance[static_cast<std::size_t>(weaponLevelInInt())];
    engine::Log::Info("Gun sever roll on " + part.name() + ": " + (severs ? "sever" : "keep"));
    if (!severs) return;
    if (NameContains(part, boss->body)) {
        const float r2 = engine::Random::value();
        const BodyPartType limb = r2 < 0.25f  ? BodyPartType::LeftHand
                                  : r2 < 0.5f ? BodyPartType::RightFoot
                                  : r2 < 0.75f ? BodyPartType::RightHand
                                               : BodyPartType::LeftFoot;
        boss->SeverBossLimb(limb);
    } else {
        boss->SeverBossLimb(&part);
    }
}

}  // namespace game
