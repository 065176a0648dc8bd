/*
 * Turns a physics contact of a gun projectile into its effects on the boss. The base class handles
 * the contact first, then GunHit adds screen blood and a bullet hole and hands the struck part to
 * RollSever. These extras need a contact tagged as the boss and the rated-R setting, while
 * destroyOnHit applies to whatever was struck.
 */
#include "game/weapons/guns/GunWeaponScript.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/state/GameModel.h"
#include "game/toolkit/CameraScript.h"
#include "game/toolkit/OrloConst.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
// True when the object's name contains the part's name. The empty-name test matters because
// find("") matches at position 0, which would make every object count as that part.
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
        .Field("bulletHoleChance", &GunWeaponScript::bulletHoleChance);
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

void GunWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    WeaponScript::OnCollisionEnter(contact);
    GunHit(contact);
}

// A null contact object counts as no boss part, so it skips the effects but still reaches
// destroyOnHit.
void GunWeaponScript::GunHit(const engine::Collision& contact) {
    GameObject* other = contact.gameObject.Get();
    const bool bossPart = other != nullptr && other->CompareTag(OrloConst::bossTag);
    if (bossPart && GameModel::IsRatedR()) {
        if (screenBloodOnHit && !GameModel::IsNoBlood()) {
            const PlayScene* scene = PlayScene::instance.Get();
            if (scene != nullptr && scene->cameraScript) scene->cameraScript->AddScreenBlood();
        }
        if (BossScript* boss = PlayScene::CurrentBoss()) {
            // The tests short-circuit, so a random number is drawn only for a living boss with
            // bulletHoles on. The sever roll below stands outside this test and also runs on a
            // dead boss.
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
    // The level indexes a two-entry array, so it must be 0 or 1. With a chance of 0.25, a roll of
    // 0.1 severs and 0.25 itself keeps the limb; a chance of 0 never severs.
    const bool severs = r < severChance[static_cast<std::size_t>(weaponLevelInInt())];
    engine::Log::Info("Gun sever roll on " + part.name() + ": " + (severs ? "sever" : "keep"));
    if (!severs) return;
    if (NameContains(part, boss->body)) {
        // A second, independent roll picks one of four limbs in equal quarters: 0.6 fails the
        // first two tests and gives RightHand.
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
