/*
 * Pushes two jointed arms about with three overlapping rhythms. Update applies a steady force
 * every frame, one coroutine adds random kicks, and another switches isAttackingBoss, which
 * decides whether the steady force lifts the arms or pulls them toward the boss's head. Start must
 * find the arm bodies before any of this moves them; an arm without a body is passed over.
 */
#include "game/weapons/summoned/tubeman/TubeManWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"

namespace game {

using engine::Vector3;

void TubeManWeaponScript::Reflect(engine::TypeBuilder<TubeManWeaponScript>& type) {
    type.Field("leftArm", &TubeManWeaponScript::leftArm)
        .Field("rightArm", &TubeManWeaponScript::rightArm)
        .Field("flingInterval", &TubeManWeaponScript::flingInterval)
        .Field("flingDirection", &TubeManWeaponScript::flingDirection)
        .Field("armForce", &TubeManWeaponScript::armForce)
        .Field("calmTime", &TubeManWeaponScript::calmTime)
        .Field("attackTime", &TubeManWeaponScript::attackTime)
        .Coroutine("FlingArmsRandom", &TubeManWeaponScript::FlingArmsRandom)
        .Coroutine("WaitAndAttackTowardsBoss", &TubeManWeaponScript::WaitAndAttackTowardsBoss);
}

void TubeManWeaponScript::Start() {
    WeaponScript::Start();
    // Stands the figure upright, whatever rotation it was placed with.
    transform().SetRotation(engine::Quaternion::identity);
    if (leftArm) leftArmBody = leftArm->GetComponent<engine::Rigidbody>();
    if (rightArm) rightArmBody = rightArm->GetComponent<engine::Rigidbody>();
    boss = PlayScene::CurrentBoss();
    StartCoroutine("FlingArmsRandom");
    StartCoroutine("WaitAndAttackTowardsBoss");
}

void TubeManWeaponScript::Update() {
    // A boss already marked for destruction is swapped for the current one. With none on stage the
    // steady push stops, though the random kicks go on.
    if (!boss || boss->gameObject().IsMarkedForDestroy()) boss = PlayScene::CurrentBoss();
    if (!boss) return;
    // The default for both moods: a lift between 0 and armForce, drawn anew each frame. It also
    // stands in during an attack when the boss has no head transform.
    Vector3 f{0.0f, armForce * engine::Random::value(), 0.0f};
    if (isAttackingBoss) {
        const BossScript* current = PlayScene::CurrentBoss();
        const engine::Transform* head = current != nullptr ? current->headTransform() : nullptr;
        // Full armForce, aimed from the figure's own position and not from each arm, so both arms
        // get the same pull.
        if (head != nullptr) f = (head->position() - transform().position()).normalized() * armForce;
    }
    if (leftArmBody) leftArmBody->AddForce(f);
    if (rightArmBody) rightArmBody->AddForce(f);
}

// Each arm draws its own sign, so they may go the same way or opposite ways. With the default
// interval of 0.2 that makes about five kicks a second, also during an attack.
engine::Coroutine TubeManWeaponScript::FlingArmsRandom() {
    for (;;) {
        co_await engine::WaitForSeconds(flingInterval);
        if (leftArmBody) leftArmBody->AddForce(flingDirection * (engine::Random::value() > 0.5f ? 1.0f : -1.0f));
        if (rightArmBody) rightArmBody->AddForce(flingDirection * (engine::Random::value() > 0.5f ? 1.0f : -1.0f));
    }
}

// Calm comes first, so a new figure leaves the boss's head alone for calmTime. The defaults give 5
// + 2 = 7 seconds a round.
engine::Coroutine TubeManWeaponScript::WaitAndAttackTowardsBoss() {
    for (;;) {
        co_await engine::WaitForSeconds(calmTime);
        isAttackingBoss = true;
        co_await engine::WaitForSeconds(attackTime);
        isAttackingBoss = false;
    }
}

}  // namespace game
