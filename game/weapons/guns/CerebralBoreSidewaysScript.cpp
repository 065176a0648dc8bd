/*
 * Hops a bore across the stage, hurts the boss on contact and, after a lucky roll on the head,
 * drills into it. Update paces hops and turns; OnCollisionEnter deals damage and may call Latch,
 * which fixes the bore to the head and starts Drill. Drill moves inward pass by pass with
 * DrillAnim, then calls DestroyWeapon, which leaves the removal to SelfDestruct. isDrilling and
 * isSelfDestructing are set here and never cleared, and either one stops hopping, turning and
 * collision handling for good.
 */
#include "game/weapons/guns/CerebralBoreSidewaysScript.h"

#include <vector>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/AutoShakeScript.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/GunWeaponManager.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float kLookDelay = 0.5f;
constexpr float kFrame = 0.016666f;
constexpr float kKickX = 900.0f;
constexpr float kKickY = 660.0f;
constexpr float kDrillEndGap = 0.1f;

engine::Quaternion LookAlong(const Vector3& v) { return GunWeaponManager::TurnAboutZ(v, {0.0f, 0.0f, -1.0f}); }
}  // namespace

void CerebralBoreSidewaysScript::Reflect(engine::TypeBuilder<CerebralBoreSidewaysScript>& type) {
    type.Field("drillSound", &CerebralBoreSidewaysScript::drillSound)
        .Field("drillEffectPrefabs", &CerebralBoreSidewaysScript::drillEffectPrefabs)
        .Field("drillTip", &CerebralBoreSidewaysScript::drillTip)
        .Field("hopInterval", &CerebralBoreSidewaysScript::hopInterval)
        .Field("latchChance", &CerebralBoreSidewaysScript::latchChance)
        .Field("hopUpForce", &CerebralBoreSidewaysScript::hopUpForce)
        .Field("hopSideForce", &CerebralBoreSidewaysScript::hopSideForce)
        .Field("hopsLeft", &CerebralBoreSidewaysScript::hopsLeft)
        .Field("emissionRateFactor", &CerebralBoreSidewaysScript::emissionRateFactor)
        .Field("drillPause", &CerebralBoreSidewaysScript::drillPause)
        .Field("embedDepth", &CerebralBoreSidewaysScript::embedDepth)
        .Field("drillSteps", &CerebralBoreSidewaysScript::drillSteps)
        .Field("drillStepTime", &CerebralBoreSidewaysScript::drillStepTime);
}

bool CerebralBoreSidewaysScript::GoreAllowed() { return !GameModel::IsNoBlood(); }

// Starts the hop clock now, so the first hop comes only after a full hopInterval.
void CerebralBoreSidewaysScript::Awake() {
    WeaponScript::Awake();
    lastHopTime = engine::Time::fixedTime();
}

void CerebralBoreSidewaysScript::Start() {
    WeaponScript::Start();
    StartCoroutine(SetLookAtBoss());
}

void CerebralBoreSidewaysScript::SetShaking(bool shaking) {
    if (auto* shake = GetComponent<AutoShakeScript>()) shake->isShaking = shaking;
}

engine::Coroutine CerebralBoreSidewaysScript::SetLookAtBoss() {
    co_await engine::WaitForSeconds(kLookDelay);
    lookAtBoss = true;
    SetShaking(true);
}

void CerebralBoreSidewaysScript::Hop(engine::Rigidbody& body) {
    lastHopTime = engine::Time::fixedTime();
    if (!boss) boss = PlayScene::CurrentBoss();
    // The whole offset to the boss's body is added as a velocity change, so a bore farther away
    // gets a stronger push; the normal hop forces still follow.
    if (PlayScene::CurrentStageID() == kHomingStage && boss && boss->bodyTransform() != nullptr) {
        body.AddForce(boss->bodyTransform()->position() - transform().position(), engine::ForceMode::VelocityChange);
    }
    body.AddForce({facingRight ? static_cast<float>(hopSideForce) : -static_cast<float>(hopSideForce), 0.0f, 0.0f});
    body.AddForce({0.0f, static_cast<float>(hopUpForce), 0.0f});
    // A positive count runs down to 0, where Update stops the hops; -1 is left alone and so means
    // endless hops.
    if (hopsLeft > 0) hopsLeft -= 1;
}

void CerebralBoreSidewaysScript::TurnToHead() {
    lastTurnTime = engine::Time::time();
    BossScript* target = boss.Get();
    const engine::Transform* head = target != nullptr ? target->headTransform() : nullptr;
    if (head == nullptr) return;
    const Vector3 to = head->position() - transform().position();
    const bool headRight = to.x > 0.0f;
    if (headRight != facingRight) {
        // Negating the current scale toggles the mirror, so it may run only when the side changes;
        // repeated turns to the same side would otherwise flip the bore back and forth. A head
        // straight above counts as left.
        const Vector3 scale = transform().localScale();
        transform().SetLocalScale({-scale.x, scale.y, scale.z});
        facingRight = headRight;
    }
    if (to.sqrMagnitude() > 0.0f) transform().SetRotation(LookAlong(to));
}

void CerebralBoreSidewaysScript::Update() {
    auto* body = GetComponent<engine::Rigidbody>();
    // Latch removes the Rigidbody and Drill then owns the position, so a hop or turn here would
    // disturb the drilling.
    if (body == nullptr || isDrilling || isSelfDestructing) return;
    if ((hopsLeft > 0 || hopsLeft == -1) && engine::Time::fixedTime() - lastHopTime > hopInterval) Hop(*body);
    if (!boss) boss = PlayScene::CurrentBoss();
    if (lookAtBoss && engine::Time::time() - lastTurnTime > turnInterval) TurnToHead();
}

void CerebralBoreSidewaysScript::OnCollisionEnter(const engine::Collision& contact) {
    GameObject* other = contact.gameObject.Get();
    if (other == nullptr || !other->CompareTag(OrloConst::bossTag) || isDrilling || isSelfDestructing) return;
    // A hit on the boss restarts the hop clock, so the next hop is a full hopInterval away.
    lastHopTime = engine::Time::fixedTime();
    SendBossDamage(contact);
    PlayClipSet(bossHitSound, transform().position());
    if (GameObject* effect = explosionPrefabsOnBoss[static_cast<std::size_t>(weaponLevelInInt())].Get()) {
        Vector3 mid = (transform().position() + other->transform().position()) * 0.5f;
        mid.z = kEffectDepth;
        DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, mid);
    }
    BodyPart* part = other->GetComponent<BodyPart>();
    if (part == nullptr || part->bodyPartType != BodyPartType::Head) return;
    SetShaking(false);
    // With the default 85 a roll of 84 latches and 85 does not. After a failed roll the bore goes
    // on hopping, and a later head hit rolls again.
    if (engine::Random::Range(0, 100) < latchChance) Latch(*other, part);
}

// Puts the bore embedDepth from the head's centre on the side it came from, then ties it to the
// head. With the centre at x 2 and the bore at x 3 on the same height, it lands at x 2.32; its z
// is kept.
void CerebralBoreSidewaysScript::Latch(GameObject& head, BodyPart* part) {
    const Vector3 centre = head.transform().position();
    Vector3 out = transform().position() - centre;
    out.z = 0.0f;
    // A bore exactly on the centre has no side to normalise, so it is placed to the left.
    if (out.sqrMagnitude() == 0.0f) out = {-1.0f, 0.0f, 0.0f};
    transform().SetRotation(LookAlong(centre - transform().position()));
    Vector3 at = centre + out.normalized() * embedDepth;
    at.z = transform().position().z;
    transform().SetPosition(at);
    transform().SetParent(&head.transform(), true);
    isDrilling = true;
    // Must outlast the drilling: by the default values Drill waits 0.1 + 3 * (0.04 + 0.07 + 0.1) =
    // 0.73 seconds in all.
    ResetDestroyTimer(kDrillingLifetime);
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->isKinematic = true;
        Destroy(body);
    }
    if (auto* drag = GetComponent<DraggableObject>()) Destroy(drag);
    StartCoroutine(Drill(&head, part));
}

engine::Coroutine CerebralBoreSidewaysScript::Drill(engine::Ref<GameObject> head, engine::Ref<BodyPart> part) {
    // Default values give (0.32 - 0.1) / 3, about 0.073 per pass, which leaves the bore
    // kDrillEndGap from the centre of an unscaled head.
    const float step = (embedDepth - kDrillEndGap) / static_cast<float>(drillSteps);
    co_await engine::WaitForSeconds(drillStepTime);
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    if (!GoreAllowed()) drillEffectPrefabs[level] = explosionPrefabsOnWall[0];
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    if (GameObject* prefab = drillEffectPrefabs[level].Get()) {
        const Vector3 tip = drillTip ? drillTip->position() : transform().position();
        if (GameObject* effect = PlayScene::InstantiateManaged(prefab, tip, transform().rotation())) {
            effect->transform().SetRotation(transform().rotation());
            if (head) effect->transform().SetParent(&head->transform(), true);
            for (auto* system : effect->GetComponentsInChildren<engine::ParticleSystem>()) particles.emplace_back(system);
        }
    }
    for (int pass = 0; pass < drillSteps; ++pass) {
        Vector3 local = transform().localPosition();
        const float z = local.z;
        local.z = 0.0f;
        const float length = local.magnitude();
        // Shortens the in-plane distance by one step and keeps the direction: 0.32 becomes about
        // 0.247. Depth is set aside so that z stays as it was, and a bore at the centre stays put
        // instead of dividing by 0.
        Vector3 target = length > 0.0f ? local * ((length - step) / length) : local;
        target.z = z;
        if (drillSound) OrloTool::PlaySound(drillSound.shared(), transform().position());
        if (GoreAllowed()) {
            for (auto& system : particles) {
                if (!system) continue;
                system->enableEmission = true;
                system->Play();
            }
        }
        SetShaking(true);
        StartCoroutine(DrillAnim(target));
        co_await engine::WaitForSeconds(drillStepTime * 0.4f);
        if (GoreAllowed()) {
            for (auto& system : particles) {
                if (!system) continue;
                // The rate grows for the next pass: by the default factor 1.4, pass two emits at
                // 1.4 and pass three at 1.96 times the first.
                system->emissionRate *= emissionRateFactor;
                system->enableEmission = false;
            }
        }
        co_await engine::WaitForSeconds(drillStepTime * 0.6f + 0.01f);
        if (part) SendBossDamage(part.Get());
        // DrillAnim ends short of the target; the exact position is set here because the next pass
        // measures its length from it.
        transform().SetLocalPosition(target);
        SetShaking(false);
        co_await engine::WaitForSeconds(drillPause);
    }
    DestroyWeapon();
}

// Moves by a growing share, t / drillStepTime, of the distance still left, so the bore starts
// slowly. The first round has t = 0 and moves nothing.
engine::Coroutine CerebralBoreSidewaysScript::DrillAnim(Vector3 target) {
    float t = 0.0f;
    do {
        co_await engine::WaitForSeconds(kFrame);
        const Vector3 local = transform().localPosition();
        transform().SetLocalPosition(local + (target - local) * (t / drillStepTime));
        t += kFrame;
    } while (t < drillStepTime - 0.1f);
}

void CerebralBoreSidewaysScript::DestroyWeapon() {
    // Its lifetime, a ring eviction and the end of the drilling may all ask; the first one counts.
    if (isSelfDestructing) return;
    isSelfDestructing = true;
    isDestroyed = true;  // leaving: the rings no longer count it
    StartCoroutine(SelfDestruct());
}

engine::Coroutine CerebralBoreSidewaysScript::SelfDestruct() {
    if (auto* body = GetComponent<engine::Rigidbody>(); body != nullptr && !isDrilling) {
        body->AddForce({engine::Random::Range(0, 100) < 50 ? kKickX : -kKickX, kKickY, 0.0f});
    }
    // As a trigger the collider no longer blocks, so a thrown bore can fall through the stage
    // during kFallTime.
    if (auto* collider = GetComponent<engine::Collider>()) collider->isTrigger = true;
    co_await engine::WaitForSeconds(kFallTime);
    Destroy(&gameObject());
}

}  // namespace game
