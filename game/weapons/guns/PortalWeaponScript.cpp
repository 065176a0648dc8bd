/*
 * Carries a portal through growth, landing, teleporting and shrinking, mostly in short coroutines.
 * Landing fills one of two static slots, and a teleport needs both filled. The entry portal runs
 * the whole teleport: it saves the boss's velocity, waits a tick, moves him, waits another tick,
 * then sets the turned velocity. The busy flags of both portals keep him from setting off a second
 * teleport on the way, and the exit's is held longest.
 */
#include "game/weapons/guns/PortalWeaponScript.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/GunRunStats.h"

namespace game {

using engine::Vector3;

namespace {
constexpr float kStartScale = 0.01f;
constexpr float kGrowStep = 0.01f;
constexpr float kGrowAcceleration = 0.001f;
constexpr float kShrinkStep = 0.1f;
constexpr float kTick = 0.01f;
constexpr float kExitHold = 0.5f;
constexpr float kAngleTolerance = 5.0f;

/// The face (0 roof, 1 left wall, 2 floor, 3 right wall) an angle lies at, or -1.
int FaceOf(float degrees) {
    // fmod keeps the sign of its input, so a negative angle is lifted by a full turn: -90 becomes
    // 270, which is face 3.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // Runs to 4 so that angles just under a full turn count as the roof: 358 lies within 5 of 360,
    // and 4 % 4 is 0. An angle such as 45 matches no face.
    for (int face = 0; face <= 4; ++face) {
        if (std::fabs(a - 90.0f * static_cast<float>(face)) < kAngleTolerance) return face % 4;
    }
    return -1;
}
}  // namespace

void PortalWeaponScript::Reflect(engine::TypeBuilder<PortalWeaponScript>& type) {
    type.Field("exitPoint", &PortalWeaponScript::exitPoint)
        .Field("horizontalEffectPrefab", &PortalWeaponScript::horizontalEffectPrefab)
        .Field("verticalEffectPrefab", &PortalWeaponScript::verticalEffectPrefab)
        .Field("portalSound", &PortalWeaponScript::portalSound)
        .Field("horizontalVisual", &PortalWeaponScript::horizontalVisual)
        .Field("verticalVisual", &PortalWeaponScript::verticalVisual);
}

void PortalWeaponScript::Start() {
    GunWeaponScript::Start();
    if (horizontalVisual) horizontalVisual->SetActive(false);
    if (verticalVisual) verticalVisual->SetActive(false);
    transform().SetLocalScale({kStartScale, kStartScale, kStartScale});
    // The handle is kept so that DestroyEnum can stop the growth before it shrinks the portal.
    growing_ = StartCoroutine(SizeToOne());
}

engine::Coroutine PortalWeaponScript::SizeToOne() {
    float step = kGrowStep;
    while (transform().localScale().x < 1.0f) {
        co_await engine::WaitForSeconds(kTick);
        // The step is raised before it is used, so the scale runs 0.01, 0.021, 0.033 and so on,
        // reaching 1 after about 36 ticks; the last step is cut to exactly 1.
        step += kGrowAcceleration;
        Vector3 scale = transform().localScale() + Vector3{step, step, step};
        if (scale.x > 1.0f) scale = {1.0f, 1.0f, 1.0f};
        transform().SetLocalScale(scale);
    }
}

PortalWeaponScript* PortalWeaponScript::GetOtherPortal() const {
    // A flying portal has no slot yet: it will take the older slot, so the newer portal stays.
    const int other = Landed() ? 1 - slot : lastSlot;
    // The slot may be empty, so callers must be ready for null.
    PortalWeaponScript* found = portals[static_cast<std::size_t>(other)].Get();
    return found != this ? found : nullptr;
}

void PortalWeaponScript::LineUpWithWall(const Vector3& wallSize, const Vector3& wallPosition) {
    float angle = 0.0f;
    // The wall's shape tells its kind: at least as wide as tall is a floor or roof, otherwise a
    // side wall. The sign of its position then picks the side. The z angles set here are what
    // FaceOf reads later: roof 0, left 90, floor 180, and right -90, read as 270.
    if (wallSize.y <= wallSize.x) {
        onSideWall = false;
        angle = wallPosition.y <= 0.0f ? 180.0f : 0.0f;
    } else {
        onSideWall = true;
        angle = wallPosition.x <= 0.0f ? 90.0f : -90.0f;
    }
    const Vector3 euler = transform().eulerAngles();
    transform().SetEulerAngles({euler.x, euler.y, angle});
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetVelocity(Vector3::zero);
        body->isKinematic = true;
    }
    // Read after the turn, so an exit point that turns with the portal is taken where it ends up.
    const Vector3 exit = exitPoint ? exitPoint->position() : transform().position();
    exitPosition = {exit.x, exit.y};
    // The slot is taken now, at landing: two portals in flight never share one.
    lastSlot = (lastSlot + 1) % 2;
    // From the initial lastSlot of 0, the first portal to land takes slot 1, the second slot 0,
    // and the third slot 1 again, destroying the first.
    if (PortalWeaponScript* old = portals[static_cast<std::size_t>(lastSlot)].Get(); old != nullptr && old != this) {
        old->DestroyWeapon();
    }
    portals[static_cast<std::size_t>(lastSlot)] = this;
    slot = lastSlot;
    if (onSideWall && verticalVisual) verticalVisual->SetActive(true);
    if (!onSideWall && horizontalVisual) horizontalVisual->SetActive(true);
}

void PortalWeaponScript::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(OrloConst::bossTag) || busy || !Landed()) return;
    boss = PlayScene::CurrentBoss();
    BossScript* target = boss.Get();
    if (target == nullptr || target->IsBossDead()) return;
    if (!portals[0] || !portals[1] || target->IsBeingDragged()) return;
    SendBossDamage(other);
    // Set before the coroutine starts, so another boss collider entering during the waits is
    // turned away at the top.
    busy = true;
    if (target->body) {
        // Saved before the move; ComeOutOfPortal turns this value, not the speed he has by then.
        if (const auto* body = target->body->GetComponent<engine::Rigidbody>()) savedVelocity = body->velocity();
    }
    if (portalSound) OrloTool::PlaySound(portalSound.shared(), transform().position());
    GoInToPortal();
}

void PortalWeaponScript::GoInToPortal() {
    PlayPortalPS();
    StartCoroutine(GoInToEnum());
}

void PortalWeaponScript::PlayPortalPS() {
    engine::GameObject* effect = onSideWall ? verticalEffectPrefab.Get() : horizontalEffectPrefab.Get();
    if (effect != nullptr) PlayScene::InstantiateManaged(effect, transform().position(), engine::Quaternion::identity);
}

engine::Coroutine PortalWeaponScript::GoInToEnum() {
    co_await engine::WaitForSeconds(kTick);
    if (BossScript* target = boss.Get()) {
        // The boss keeps his own z; only x and y come from the exit.
        Vector3 to{0.0f, 0.0f, target->bodyTransform() != nullptr ? target->bodyTransform()->position().z : 0.0f};
        if (PortalWeaponScript* exit = GetOtherPortal()) {
            // Marked before the move, because the boss arrives at the exit and its trigger would
            // otherwise send him straight back.
            exit->busy = true;
            exit->PlayPortalPS();
            to.x = exit->exitPosition.x;
            to.y = exit->exitPosition.y;
        }
        target->MoveBossTo(to);
        GunRunStats::Count(GunRunStats::portalTeleports, "portalTeleports");
    }
    co_await engine::WaitForSeconds(kTick);
    // The entry opens again here, while the exit stays busy until ComeOutOfEnum has waited
    // kExitHold.
    busy = false;
    ComeOutOfPortal();
}

// Looks up the turned velocity by entry and exit face; z passes through unchanged. For example,
// (2, -5) into the floor (180) and out of the right wall (270) reads table[2][3], which is (vy, 0)
// = (-5, 0): he leaves the wall flying left. Between a side wall and a floor or roof only the
// speed into the entry face is carried over.
Vector3 PortalWeaponScript::TurnVelocity(float a, float b, const Vector3& v) {
    const int from = FaceOf(a);
    const int to = FaceOf(b);
    // A portal more than a few degrees off the four faces has no row or column, so the velocity is
    // left alone.
    if (from < 0 || to < 0) return v;
    const float vx = v.x;
    const float vy = v.y;
    // Rows: the entry face (roof, left, floor, right); columns: the exit face in the same order.
    const engine::Vector2 table[4][4] = {
        {{vx, -vy}, {vy, 0.0f}, {vx, vy}, {-vy, 0.0f}},
        {{0.0f, vx}, {-vx, vy}, {0.0f, -vx}, {vx, vy}},
        {{vx, vy}, {-vy, 0.0f}, {vx, -vy}, {vy, 0.0f}},
        {{0.0f, -vx}, {vx, vy}, {0.0f, vx}, {-vx, vy}},
    };
    const engine::Vector2 out = table[from][to];
    return {out.x, out.y, v.z};
}

void PortalWeaponScript::ComeOutOfPortal() {
    if (BossScript* target = boss.Get()) {
        const PortalWeaponScript* exit = GetOtherPortal();
        const float a = transform().eulerAngles().z;
        // With no exit the entry's own angle serves for both, which picks the table's diagonal:
        // the speed into the face is reversed, as in a bounce.
        const float b = exit != nullptr ? exit->transform().eulerAngles().z : a;
        target->SetBossVelocityTo(TurnVelocity(a, b, savedVelocity));
    }
    StartCoroutine(ComeOutOfEnum());
}

engine::Coroutine PortalWeaponScript::ComeOutOfEnum() {
    // Looked up before the wait: a portal landing meanwhile could change what GetOtherPortal
    // returns, and the flag must be cleared on the one that was marked. The Ref is tested again
    // afterwards, as that portal may have gone.
    engine::Ref<PortalWeaponScript> exit = GetOtherPortal();
    co_await engine::WaitForSeconds(kExitHold);
    if (exit) exit->busy = false;
}

void PortalWeaponScript::BeforeDestroy() {
    // A second call while the portal shrinks does nothing; busy, set below and not cleared here,
    // refuses new entries.
    if (shrinking_) return;
    shrinking_ = true;
    busy = true;
    StartCoroutine(DestroyEnum());
}

engine::Coroutine PortalWeaponScript::DestroyEnum() {
    // Growth has to stop first, or both loops would change the scale in turn.
    StopCoroutine(growing_);
    co_await SizeToZero();
    DestroyWeapon();
}

engine::Coroutine PortalWeaponScript::SizeToZero() {
    if (portalSound) OrloTool::PlaySound(portalSound.shared(), transform().position());
    // A step of 0.1 is taken only from above 0.1, so the scale cannot turn negative: 0.15 ends at
    // 0.05.
    while (transform().localScale().x > 0.1f) {
        co_await engine::WaitForSeconds(kTick);
        transform().SetLocalScale(transform().localScale() - Vector3{kShrinkStep, kShrinkStep, kShrinkStep});
    }
}

}  // namespace game
