#include "game/weapons/summoned/bats/BatsWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void BatsWeaponScript::Reflect(engine::TypeBuilder<BatsWeaponScript>& type) {
    type.Field("leftWing", &BatsWeaponScript::leftWing)
        .Field("rightWing", &BatsWeaponScript::rightWing)
        .Field("wingFlapTime", &BatsWeaponScript::wingFlapTime)
        .Coroutine("DelayWingsDown", &BatsWeaponScript::DelayWingsDown)
        .Coroutine("DelayWingsUp", &BatsWeaponScript::DelayWingsUp);
}

void BatsWeaponScript::Start() {
    ShurikenWeaponScript::Start();
    StartCoroutine("DelayWingsDown", kFirstFlapDelay);
}

engine::Coroutine BatsWeaponScript::DelayWingsDown(float delay) {
    if (!leftWing || !rightWing) co_return;
    co_await engine::WaitForSeconds(delay);
    if (!leftWing || !rightWing) co_return;
    // The right wing turns the other way: to -120, which the tween takes the short way (its 240
    // would sweep the wing round through the top).
    OrloTool::RotateTo(*rightWing, {0.0f, 0.0f, -kWingDown}, wingFlapTime);
    OrloTool::RotateTo(*leftWing, {0.0f, 0.0f, kWingDown}, wingFlapTime);
    StartCoroutine("DelayWingsUp", wingFlapTime);
}

engine::Coroutine BatsWeaponScript::DelayWingsUp(float delay) {
    if (!leftWing || !rightWing) co_return;
    co_await engine::WaitForSeconds(delay);
    if (!leftWing || !rightWing) co_return;
    // Up from 240 (how its -120 reads back) to 360, the short way again.
    OrloTool::RotateTo(*rightWing, {0.0f, 0.0f, 360.0f}, wingFlapTime);
    OrloTool::RotateTo(*leftWing, engine::Vector3::zero, wingFlapTime);
    StartCoroutine("DelayWingsDown", wingFlapTime);
}

void BatsWeaponScript::OnTriggerEnter(engine::Collider& other) {
    PlayClipSet(bossHitSound, other.transform().position());
    if (GameModel::IsNoBlood()) {
        explosionPrefabsOnBoss = {};
        ratedRExplosionPrefabsOnBoss = {};
        hitEffect = nullptr;
    }
    // Bats come from beyond the stage's sides and cross the room to him: the walls and props they
    // fly through are no hit, or a wave would end on the first thing in its way.
    if (!other.gameObject().CompareTag(OrloConst::bossTag)) return;
    ShurikenWeaponScript::OnTriggerEnter(other);
}

}  // namespace game
