/*
 * Grows the tree in timed steps and switches it to burn values near the end of its life. Start
 * sets off separate coroutines for the sapling, the full tree and the fire, each waiting out its
 * own delay. Positions are sprite centres measured from floorY, which is why half heights appear
 * throughout. A boss hit sets hasCollided and a cool-down coroutine clears it; the fire only
 * overwrites the fields that this same collision path reads.
 */
#include "game/weapons/thrown/ChristmasTreeWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/CameraScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/thrown/ChristmasTreeWeaponManagerScript.h"

namespace game {

using engine::Vector3;

namespace {
constexpr auto kNastyExpression = static_cast<BossExpression>(10);
constexpr auto kNastySound = static_cast<BossSound>(10);
constexpr auto kBurnWound = static_cast<WoundID>(2);
}  // namespace

void ChristmasTreeWeaponScript::Reflect(engine::TypeBuilder<ChristmasTreeWeaponScript>& type) {
    type.Field("saplingSpriteName", &ChristmasTreeWeaponScript::saplingSpriteName)
        .Field("treeSpriteName", &ChristmasTreeWeaponScript::treeSpriteName)
        .Field("upgradeExtra", &ChristmasTreeWeaponScript::upgradeExtra)
        .Field("burnDamage", &ChristmasTreeWeaponScript::burnDamage)
        .Field("burnCoins", &ChristmasTreeWeaponScript::burnCoins)
        .Field("burnExplosionSounds", &ChristmasTreeWeaponScript::burnExplosionSounds)
        .Field("firePrefab", &ChristmasTreeWeaponScript::firePrefab)
        .Field("burnSound", &ChristmasTreeWeaponScript::burnSound)
        .Field("riseSounds", &ChristmasTreeWeaponScript::riseSounds)
        .Field("hitCoolDown", &ChristmasTreeWeaponScript::hitCoolDown)
        .Field("burningHitCoolDown", &ChristmasTreeWeaponScript::burningHitCoolDown)
        .Field("burnLeadTime", &ChristmasTreeWeaponScript::burnLeadTime)
        .Field("sproutHeight", &ChristmasTreeWeaponScript::sproutHeight)
        .Field("saplingHeight", &ChristmasTreeWeaponScript::saplingHeight)
        .Field("treeHeight", &ChristmasTreeWeaponScript::treeHeight)
        .Field("shakeAmount", &ChristmasTreeWeaponScript::shakeAmount)
        .Field("shakeDecrease", &ChristmasTreeWeaponScript::shakeDecrease)
        .Field("riseTime", &ChristmasTreeWeaponScript::riseTime)
        .Field("growStepTime", &ChristmasTreeWeaponScript::growStepTime)
        .Field("overshoot", &ChristmasTreeWeaponScript::overshoot)
        .Field("settleTime", &ChristmasTreeWeaponScript::settleTime)
        .Coroutine("TreeHitCoolDown", &ChristmasTreeWeaponScript::TreeHitCoolDown);
}

void ChristmasTreeWeaponScript::ShowSprite(const std::string& name) { OrloTool::SwitchImageTo(gameObject(), name); }

void ChristmasTreeWeaponScript::SetY(float y) {
    const Vector3 at = transform().position();
    transform().SetPosition({at.x, y, at.z});
}

void ChristmasTreeWeaponScript::Start() {
    WeaponScript::Start();
    // Must be set before anything is placed: the moves here and in the growth coroutines are all
    // measured from it.
    floorY = ChristmasTreeWeaponManagerScript::BottomEdge();
    StartCoroutine(SwitchImage1(growStepTime / 2.0f));
    StartCoroutine(MoveTree(growStepTime));
    // A tree kept for good (no lifetime) never reaches its burning time.
    if (lifetime > 0.0f) StartCoroutine(BurnTree(lifetime - burnLeadTime));
    if (PlayScene* scene = PlayScene::instance.Get(); scene != nullptr && scene->cameraScript) {
        scene->cameraScript->shakeCamera(shakeAmount, shakeDecrease);
    }
    const Vector3 at = transform().position();
    // The sprout goes from just hidden to standing on the edge: with floorY -1 and height 0.37 its
    // centre moves from -1.185 to -0.815.
    const Vector3 to{at.x, floorY + sproutHeight / 2.0f, at.z};
    OrloTool::Move(gameObject(), {at.x, floorY - sproutHeight / 2.0f, at.z}, to, growStepTime / 2.0f);
    transform().SetPosition(to);
}

engine::Coroutine ChristmasTreeWeaponScript::SwitchImage1(float delay) {
    co_await engine::WaitForSeconds(delay);
    ShowSprite(saplingSpriteName);
    const Vector3 at = transform().position();
    // The sapling starts with its top where the sprout's top was, so the change of picture does
    // not jump: centre -1 + 0.37 - 0.27 = -0.90, top -0.63. It then rises until its foot is on the
    // edge, centre -0.73.
    OrloTool::Move(gameObject(), {at.x, floorY + sproutHeight - saplingHeight / 2.0f, at.z},
                   {at.x, floorY + saplingHeight / 2.0f, at.z}, growStepTime / 2.0f);
}

engine::Coroutine ChristmasTreeWeaponScript::MoveTree(float delay) {
    co_await engine::WaitForSeconds(delay);
    ShowSprite(treeSpriteName);
    // The extra shows only at weapon level 1, and then about half the time.
    if (weaponLevelInInt() == 1 && engine::Random::value() > 0.5f && upgradeExtra) upgradeExtra->SetActive(true);
    // Lines the top of the full tree up with the top of the sapling: centre -1 - 0.675 + 0.54 =
    // -1.135, top -0.46.
    SetY(floorY - treeHeight / 2.0f + saplingHeight);
    if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->enabled = true;
    // The delay already spent is taken off, so the rise ends riseTime after Start: 1.0 - 0.05
    // leaves 0.95 s.
    const float rise = riseTime - growStepTime;
    const Vector3 at = transform().position();
    OrloTool::MoveTo(gameObject(), {at.x, floorY + treeHeight / 2.0f + overshoot, at.z}, rise);
    PlayClipSet(riseSounds, at);
    // The extra settleTime holds the tree at its overshoot for a moment before it sinks back, by
    // default from -0.225 to -0.325.
    co_await engine::WaitForSeconds(rise + settleTime);
    // Read again after the wait, so the settling move keeps whatever x and z the tree has by then.
    const Vector3 top = transform().position();
    OrloTool::MoveTo(gameObject(), {top.x, floorY + treeHeight / 2.0f, top.z}, settleTime);
}

void ChristmasTreeWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    if (hasCollided || other == nullptr || !other->CompareTag(OrloConst::bossTag)) return;
    hasCollided = true;
    const Vector3 where = other->transform().position();
    PlayClipSet(bossHitSound, where);
    BossScript* boss = PlayScene::CurrentBoss();
    // About one hit in five by a weapon with the ChristmasTree ID sets the boss's expression and
    // sound here and passes false to SendBossDamage. A dead boss still goes through the damage
    // call but gets no new expression.
    if (weaponID == WeaponID::ChristmasTree && engine::Random::value() > 0.8f) {
        SendBossDamage(contact, false);
        if (boss != nullptr && !boss->IsBossDead()) boss->SetBossExpressionWithSound(kNastyExpression, kNastySound);
    } else {
        SendBossDamage(contact);
    }
    DoExplosion(GetExplosionPrefabOnBoss(), explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                where);
    // Started by name, so the string must stay the same as the one registered in Reflect;
    // otherwise hasCollided would stay set and block later hits.
    StartCoroutine("TreeHitCoolDown");
}

engine::Coroutine ChristmasTreeWeaponScript::TreeHitCoolDown() {
    // The length is fixed when the wait begins. A timer started before the fire keeps its old
    // length, which is why BurnTree clears hasCollided itself.
    co_await engine::WaitForSeconds(hitCoolDown);
    hasCollided = false;
}

// Waits until burnLeadTime before the end, for example 4.6 s for a lifetime of 5 and a lead of
// 0.4, then replaces the values that OnCollisionEnter and TreeHitCoolDown read at the next hit.
engine::Coroutine ChristmasTreeWeaponScript::BurnTree(float delay) {
    co_await engine::WaitForSeconds(delay);
    burning = true;
    ++burnCount;
    damage = burnDamage;
    coins = burnCoins;
    woundType = kBurnWound;
    explosionSound = burnExplosionSounds;
    hitCoolDown = burningHitCoolDown;
    hasCollided = false;
    const Vector3 here = transform().position();
    if (burnSound) OrloTool::PlaySound(burnSound.shared(), here);
    if (firePrefab) PlayScene::InstantiateManaged(firePrefab.Get(), here, engine::Quaternion::identity);
}

}  // namespace game
