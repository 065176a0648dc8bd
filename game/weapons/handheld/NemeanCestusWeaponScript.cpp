/*
 * Places a glove beside the boss's head, flies it at a target and plays out the hit.
 * InitWeaponScript must run before doPunch, since it sets the side, start and target that the
 * punch uses. doPunch picks one of three forms: normal, power, or low blow, which is a power punch
 * with isNutPunch set. OnTriggerEnter then reads those flags: a normal hit is reported to the
 * manager, while the other two stop the flight and hand the glove to a coroutine that lands
 * further blows and destroys it.
 */
#include "game/weapons/handheld/NemeanCestusWeaponScript.h"

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/state/ObjectiveID.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/handheld/NemeanCestusWeaponManager.h"

namespace game {

using engine::Vector3;

namespace {
constexpr int kExponentialIn = 21;
constexpr float kLowPointDrop = 0.15f;
constexpr float kLowBlowScale = 0.5f;
constexpr float kLowBlowSeconds = 1.95f;

void SetSpriteScale(engine::GameObject& glove, const Vector3& scale) {
    // Scales the transform that holds the sprite, so the glove can be mirrored with a negative x
    // while its root keeps its scale.
    if (auto* sprite = glove.GetComponentInChildren<engine::SpriteRenderer>()) sprite->transform().SetLocalScale(scale);
}
}  // namespace

void NemeanCestusWeaponScript::Reflect(engine::TypeBuilder<NemeanCestusWeaponScript>& type) {
    type.Field("powerHitEffects", &NemeanCestusWeaponScript::powerHitEffects)
        .Field("punchSound", &NemeanCestusWeaponScript::punchSound)
        .Field("hitPoint", &NemeanCestusWeaponScript::hitPoint)
        .Field("powerTrailA", &NemeanCestusWeaponScript::powerTrailA)
        .Field("powerTrailB", &NemeanCestusWeaponScript::powerTrailB)
        .Field("punchTime", &NemeanCestusWeaponScript::punchTime)
        .Field("nutPunchChance", &NemeanCestusWeaponScript::nutPunchChance)
        .Field("nutPunchNeedsUpgrade", &NemeanCestusWeaponScript::nutPunchNeedsUpgrade)
        .Field("severChance", &NemeanCestusWeaponScript::severChance);
}

void NemeanCestusWeaponScript::FaceTowards(const Vector3& point) {
    engine::Quaternion turn = engine::Quaternion::LookRotation(point - transform().position(), {0.0f, 0.0f, -1.0f});
    // Dropping x and y leaves a turn about the z axis only, which keeps the flat sprite facing the
    // camera. The result is no longer of unit length, hence the normalizing.
    turn.x = 0.0f;
    turn.y = 0.0f;
    transform().SetRotation(turn.normalized());
}

void NemeanCestusWeaponScript::InitWeaponScript(const Vector3& point, int level) {
    SetWeaponLevelInInt(level);
    const BossScript* boss = PlayScene::CurrentBoss();
    const engine::Transform* head = boss != nullptr ? boss->headTransform() : nullptr;
    // Without a head only the level has been set; side, start and target keep their earlier
    // values.
    if (head == nullptr) return;
    const Vector3 headAt = head->position();
    // A touch exactly level with the head in x counts as from the left.
    fromRight = headAt.x < point.x;
    if (!fromRight) SetSpriteScale(gameObject(), {-1.0f, 1.0f, 1.0f});
    // The two ranges mirror each other, so both sides start mostly below the head. From the right,
    // -80 degrees lies almost straight under it and 20 a little above its height.
    const float angle = fromRight ? engine::Random::Range(-80.0f, 20.0f) : engine::Random::Range(-20.0f, 80.0f);
    const Vector3 side = (fromRight ? Vector3::right : Vector3::left) * kPlacementDistance;
    const Vector3 offset = engine::Quaternion::AngleAxis(angle, Vector3::forward) * side;
    const float z = inFrontOfBoss ? kFrontDepth : kBackDepth;
    const Vector3 placed = headAt + offset;
    transform().SetPosition({placed.x, placed.y, z});
    startPosition = transform().position();
    FaceTowards(headAt);
    // The target takes the glove's own depth instead of the head's, so the flight stays in one
    // plane.
    targetPosition = {headAt.x, headAt.y, z};
}

Vector3 NemeanCestusWeaponScript::LowPoint() const {
    const BossScript* boss = PlayScene::CurrentBoss();
    const engine::Transform* body = boss != nullptr ? boss->bodyTransform() : nullptr;
    if (body == nullptr) return targetPosition;
    // The drop is turned with the body, so the point stays at the same place on a boss that leans
    // or lies down.
    return body->position() + body->rotation() * Vector3(0.0f, -kLowPointDrop, 0.0f);
}

void NemeanCestusWeaponScript::doPunch(NemeanCestusWeaponManager* thrower, bool power) {
    manager = thrower;
    isPowerPunch = power;
    if (!power) {
        // The glove outlasts its flight by 0.02 seconds, which leaves the contact at the very end
        // of the move time to arrive.
        StartCoroutine(DestroySoon(punchTime + 0.02f));
        OrloTool::MoveTo(gameObject(), targetPosition, punchTime, 0.0f, kExponentialIn);
    } else {
        const bool lowBlowAllowed = !nutPunchNeedsUpgrade || weaponLevelInInt() > 0;
        if (lowBlowAllowed && engine::Random::value() < nutPunchChance) {
            transform().SetLocalScale({kLowBlowScale, kLowBlowScale, kLowBlowScale});
            // The new target has to be set before the glove is turned and moved, as both use it.
            targetPosition = LowPoint();
            FaceTowards(targetPosition);
            OrloTool::MoveTo(gameObject(), targetPosition, punchTime, 0.0f, kExponentialIn);
            isNutPunch = true;
        } else {
            // The sign repeats the mirroring from InitWeaponScript; a plain positive scale would
            // flip a left glove back.
            SetSpriteScale(gameObject(), {fromRight ? kPowerScale : -kPowerScale, kPowerScale, 1.0f});
            // The sprite's scale does not reach the collider on the root, so the box is enlarged
            // by the same factor here.
            if (auto* box = GetComponent<engine::BoxCollider>()) box->size = box->size * kPowerScale;
            for (engine::ParticleSystem* trail : {powerTrailA.Get(), powerTrailB.Get()}) {
                if (trail == nullptr) continue;
                trail->enableEmission = true;
                trail->Play();
            }
            OrloTool::MoveTo(gameObject(), targetPosition, punchTime, 0.0f, kExponentialIn);
        }
    }
    // The swing sound comes a little past the middle of the flight: a punchTime of 0.38 gives 0.2
    // seconds.
    StartCoroutine(WaitAndPlayPunch(punchTime / 1.9f));
}

Vector3 NemeanCestusWeaponScript::EffectPoint() const {
    return hitPoint ? hitPoint->position() : transform().position();
}

void NemeanCestusWeaponScript::SpawnPowerEffect(const Vector3& at) {
    // An empty list has no valid index to draw, so it ends here; an empty entry just shows
    // nothing.
    if (powerHitEffects.empty()) return;
    const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(powerHitEffects.size())));
    if (powerHitEffects[pick]) PlayScene::InstantiateManaged(powerHitEffects[pick].Get(), at, transform().rotation());
}

void NemeanCestusWeaponScript::OnTriggerEnter(engine::Collider& other) {
    // Only the first boss collider counts. A glove overlapping several parts would otherwise do
    // damage once for each.
    if (hasCollided || !other.gameObject().CompareTag(OrloConst::bossTag)) return;
    hasCollided = true;
    // What is needed from the collider is read before SendBossDamage, which may change the boss.
    // The kept reference tells the sever check below whether the part still exists.
    const engine::Ref<engine::GameObject> part = &other.gameObject();
    BodyPart* bodyPart = other.GetComponent<BodyPart>();
    // A collider without a BodyPart is treated as the head, which is never severed.
    const BodyPartType partType = bodyPart != nullptr ? bodyPart->bodyPartType : BodyPartType::Head;
    engine::Rigidbody* pushed = other.attachedRigidbody().Get();
    const Vector3 here = transform().position();
    // Without a hit point the effect sits 15 percent of the way from the part to the glove: part
    // at x 2 and glove at x 1 give 1.85. Its depth is then set just off the glove's.
    Vector3 e = hitPoint ? hitPoint->position() : other.transform().position() - (other.transform().position() - here) * 0.15f;
    if (!hitPoint) e.z = here.z + 0.0001f;
    SendBossDamage(other);
    PlayClipSet(bossHitSound, here);
    BossScript* boss = PlayScene::CurrentBoss();
    if (isPowerPunch && isNutPunch) {
        if (boss != nullptr) boss->PlayBossKickInTheNutsAction(kLowBlowSeconds);
        // The flight must end first, or it would go on moving the glove against the positions set
        // by the coroutine.
        OrloTool::StopAnimation(gameObject());
        StartCoroutine(DoAFewNutHits(0.095f, 4));
    } else if (isPowerPunch) {
        // The push grows with the distance flown, and acceleration mode makes it independent of
        // the part's mass.
        if (pushed != nullptr) pushed->AddForce((targetPosition - startPosition) * explosionForce, engine::ForceMode::Acceleration);
        SpawnPowerEffect(e);
        OrloTool::StopAnimation(gameObject());
        StartCoroutine(DoAFewHits(0.075f, engine::Random::Range(2, 6)));
        if (GameModel::IsRatedR() && engine::Random::value() < severChance && bodyPart != nullptr &&
            partType != BodyPartType::Head && boss != nullptr && part) {
            boss->SeverBossLimb(partType);
        }
    } else {
        Vector3 f = (targetPosition - startPosition) * explosionForce;
        // The modifier trades sideways push for lift: with 2, a push of (4, 1) becomes (2, 2).
        // Zero removes the lift and skips the division.
        f.y *= explosionUpwardsModifier;
        if (explosionUpwardsModifier != 0.0f) f.x /= explosionUpwardsModifier;
        if (pushed != nullptr) pushed->AddForce(f, engine::ForceMode::Acceleration);
        if (engine::GameObject* effect = GetExplosionPrefabOnBoss()) PlayScene::InstantiateManaged(effect, e, transform().rotation());
        // Only normal punches enter the history, so a power punch never helps to build the next
        // combo.
        if (NemeanCestusWeaponManager* thrower = manager.Get()) thrower->ReportHit(fromRight);
    }
    // The follow-up blows move the glove by hand and do no damage, so its collider is no longer
    // needed.
    if (auto* own = GetComponent<engine::Collider>()) own->enabled = false;
}

engine::Coroutine NemeanCestusWeaponScript::WaitAndPlayPunch(float delay) {
    co_await engine::WaitForSeconds(delay);
    PlayClipSet(punchSound, transform().position());
}

engine::Coroutine NemeanCestusWeaponScript::DestroySoon(float delay) {
    co_await engine::WaitForSeconds(delay);
    DestroyWeapon();
}

engine::Coroutine NemeanCestusWeaponScript::DoAFewHits(float interval, int count) {
    for (int i = 0; i < count; ++i) {
        // Each round pushes the glove 0.2 units along its own up axis, the way it faces, so three
        // rounds drive it 0.6 units further.
        transform().SetPosition(transform().position() + transform().rotation() * Vector3(0.0f, 0.2f, 0.0f));
        co_await engine::WaitForSeconds(interval);
        SpawnPowerEffect(EffectPoint());
        PlayClipSet(bossHitSound, transform().position());
    }
    OrloTool::MoveBy(gameObject(), transform().rotation() * Vector3::up, interval);
    co_await engine::WaitForSeconds(interval);
    DestroyWeapon();
}

engine::Coroutine NemeanCestusWeaponScript::DoAFewNutHits(float interval, int count) {
    for (int i = 0; i < count; ++i) {
        // The fraction applies to the distance still left, not to the whole way. With four rounds
        // it is 0, 0.25, 0.5 and 0.75, leaving 100, 75, 37.5 and about 9 percent. LowPoint is
        // asked anew each round, so the glove follows a moving body.
        Vector3 step = Vector3::Lerp(transform().position(), LowPoint(), static_cast<float>(i) / static_cast<float>(count));
        // The low point has the body's depth; without this the glove would sink towards it.
        step.z = kFrontDepth;
        transform().SetPosition(step);
        co_await engine::WaitForSeconds(interval);
        SpawnPowerEffect(EffectPoint());
        PlayClipSet(bossHitSound, transform().position());
    }
    co_await engine::WaitForSeconds(interval);
    // The objective is asked for only after the whole series, just before the glove goes.
    if (GameModel* model = GameModel::instance.Get()) {
        model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kLowBlowObjective));
    }
    DestroyWeapon();
}

}  // namespace game
