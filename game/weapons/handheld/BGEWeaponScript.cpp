/*
 * Drives a boxer that punches on its own in an endless loop: DelayShowShort retracts the arm and
 * schedules DelayShowLong, which extends it and schedules DelayShowShort again. The two halves set
 * isPunching and hasHitThisPunch, which the trigger callbacks read so that one extension lands at
 * most one hit. Whether a punch is big is rolled during the retraction before it, and that choice
 * holds through the extension, the hit and the start of the next retraction. Aiming runs apart
 * from this loop: MoveAndLook moves and turns the whole figure toward the boss's head.
 */
#include "game/weapons/handheld/BGEWeaponScript.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

namespace {
constexpr float kFirstRetract = 0.1f;
constexpr float kExtendAngle = 30.0f;
constexpr float kRetractAngle = 80.0f;
constexpr float kSpringTravel = 0.03f;
constexpr float kBigPunchScale = 2.0f;
constexpr float kPunchForce = 5000.0f;
constexpr float kBigPunchForce = 15000.0f;
constexpr float kBigPunchTorque = 10.0f;
constexpr float kDizzyChance = 0.13f;
constexpr float kUpgradedBigChance = 0.8f;  // a roll above this
constexpr float kBigChance = 0.95f;
constexpr float kRatedRollEdge = 0.9f;
constexpr float kBeheadEdge = 0.8f;
constexpr float kHeadBackDelay = 1.0f;
// Sprite offsets when mirrored: facing right the sprites flip about their own centres, which
// shifts the art, so they move by these amounts to stay on the arm.
constexpr float kNearRight = 0.023f;
constexpr float kFarRight = 0.073f;
constexpr float kNearLeft = 0.046f;
constexpr float kFarLeft = 0.0f;
}  // namespace

// The coroutine names registered here are the strings passed to StartCoroutine, so the two must
// change together or the punch loop stops.
void BGEWeaponScript::Reflect(engine::TypeBuilder<BGEWeaponScript>& type) {
    type.Field("punchSound", &BGEWeaponScript::punchSound)
        .Field("bigPunchSound", &BGEWeaponScript::bigPunchSound)
        .Field("gloveSprite", &BGEWeaponScript::gloveSprite)
        .Field("armSprite", &BGEWeaponScript::armSprite)
        .Field("punchHead", &BGEWeaponScript::punchHead)
        .Field("springBase", &BGEWeaponScript::springBase)
        .Field("fist", &BGEWeaponScript::fist)
        .Field("armRoot", &BGEWeaponScript::armRoot)
        .Field("knockOutPrefabs", &BGEWeaponScript::knockOutPrefabs)
        .Field("punchTime", &BGEWeaponScript::punchTime)
        .Field("punchPause", &BGEWeaponScript::punchPause)
        .Coroutine("PutHeadBack", &BGEWeaponScript::PutHeadBack)
        .Coroutine("DelayShowShort", &BGEWeaponScript::DelayShowShort)
        .Coroutine("DelayShowLong", &BGEWeaponScript::DelayShowLong);
}

// Collects the lattice links under root and orders them by the number in their names, not by their
// place in the hierarchy. The result has one slot per link; a badly numbered link is logged and
// leaves a slot empty, and with a duplicate number the later one visited wins. Callers must
// therefore expect empty entries.
std::vector<engine::Ref<engine::Transform>> BGEWeaponScript::FindBones(engine::Transform& root,
                                                                       std::span<engine::Transform* const> special) {
    std::vector<engine::Transform*> links;
    std::vector<engine::Transform*> open(root.children().begin(), root.children().end());
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        // Skipping before the children are pushed leaves out the special transform's whole subtree
        // too.
        if (std::find(special.begin(), special.end(), t) != special.end()) continue;
        open.insert(open.end(), t->children().begin(), t->children().end());
        links.push_back(t);
    }
    std::vector<engine::Ref<engine::Transform>> found(links.size());
    for (engine::Transform* t : links) {
        const std::string& name = t->gameObject().name();
        std::size_t end = kLinkNamePrefix;
        while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end])) != 0) ++end;
        // The digits must be followed by 'P', and at most five are accepted, which keeps
        // std::stoul from overflowing. A name too short to hold a digit fails the first test.
        const bool numbered = end > kLinkNamePrefix && end < name.size() && name[end] == 'P' && end - kLinkNamePrefix < 6;
        const std::size_t n = numbered ? std::stoul(name.substr(kLinkNamePrefix, end - kLinkNamePrefix)) : 0;
        if (n < 1 || n > found.size()) {
            engine::Log::Error("Boxer link '" + name + "' has no number from 1 to " + std::to_string(found.size()),
                               root.gameObject().name());
            continue;
        }
        // Names count from 1 and slots from 0, so link 1 lands in slot 0.
        found[n - 1] = t;
    }
    return found;
}

std::vector<engine::Transform*> BGEWeaponScript::SpecialTransforms() const {
    return {punchHead.Get(), springBase.Get(), fist.Get(), armRoot.Get()};
}

void BGEWeaponScript::Start() {
    SlashWeaponScript::Start();
    RefreshBoss();
    isPunching = false;
    hasHitThisPunch = false;
    isBigPunch = false;
    hitCapsule = GetComponent<engine::CapsuleCollider>();
    // Level 0 punches at a slower pace. This changes the field itself, so running it twice would
    // double the pause again.
    if (weaponLevelInInt() == 0) punchPause *= 2.0f;
    const std::vector<engine::Transform*> special = SpecialTransforms();
    bones = FindBones(transform(), special);
    // The loop opens with a retraction, so the figure's starting pose has to be the extended one.
    StartCoroutine("DelayShowShort", kFirstRetract);
}

void BGEWeaponScript::RefreshBoss() {
    // Update calls this each frame; the lookup is repeated only while the boss or his head is
    // missing, which also picks up a new boss after the old one is gone.
    if (boss && bossHead) return;
    boss = PlayScene::CurrentBoss();
    bossHead = boss ? boss->headTransform() : nullptr;
}

void BGEWeaponScript::Update() {
    SlashWeaponScript::Update();
    // The hit capsule sits on the figure, not on the glove, so its centre has to follow the glove
    // as it moves.
    if (engine::Transform* glove = GloveTransform(); hitCapsule && glove != nullptr) hitCapsule->center = glove->localPosition();
    RefreshBoss();
}

// Chooses the side once per touch: clearing the flag keeps later moves from doing it again until
// the manager raises it. The mirrored scale is built from the absolute value and x is assigned,
// not added, so repeated calls do not flip or shift the sprites further.
void BGEWeaponScript::Face(const Vector3& toHead, engine::GameObject* nearSprite, engine::GameObject* farSprite) {
    transform().SetRotation(engine::Quaternion::identity);
    facingRight = toHead.x > 0.0f;
    FacingFlag() = false;
    const auto mirror = [this](engine::GameObject* sprite, float rightX, float leftX) {
        if (sprite == nullptr) return;
        Vector3 scale = sprite->transform().localScale();
        scale.x = facingRight ? -std::fabs(scale.x) : std::fabs(scale.x);
        sprite->transform().SetLocalScale(scale);
        Vector3 at = sprite->transform().localPosition();
        at.x = facingRight ? rightX : leftX;
        sprite->transform().SetLocalPosition(at);
    };
    mirror(nearSprite, kNearRight, kNearLeft);
    mirror(farSprite, kFarRight, kFarLeft);
}

// Needs a valid bossHead, which MoveAndLook checks. The goal lies kReach from the finger toward
// the head, and each call covers half the remaining way: a gap of 8 shrinks to 4, then 2, then 1.
void BGEWeaponScript::Aim(const Vector3& current) {
    const Vector3 d = bossHead->position() - transform().position();
    engine::Quaternion turn = engine::Quaternion::LookRotation(d, {0.0f, 0.0f, -1.0f});
    turn.x = 0.0f;
    turn.y = 0.0f;
    transform().SetRotation(turn);
    const Vector3 u = d.normalized();
    const Vector3 target{current.x + kReach * u.x, current.y + kReach * u.y, kFrontDepth};
    transform().SetPosition(Vector3::Lerp(transform().position(), target, 0.5f));
}

void BGEWeaponScript::MoveAndLook(engine::GameObject*, const Vector3&, const Vector3& current) {
    if (!bossHead) return;
    if (FacingFlag()) Face(bossHead->position() - transform().position(), NearSprite(), FarSprite());
    Aim(current);
}

void BGEWeaponScript::RotAndPosBones(engine::Transform& bone, const Vector3& euler, float yOffset) const {
    // The goal is relative to where the bone is now, so extensions and retractions must strictly
    // alternate and each move must finish before the next begins, or the arm would drift.
    OrloTool::MoveTo(bone.gameObject(), bone.localPosition() + Vector3{0.0f, yOffset, 0.0f}, punchTime);
    OrloTool::RotateTo(bone.gameObject(), euler, punchTime);
}

void BGEWeaponScript::MoveLattice(bool extend) const {
    const float angle = extend ? kExtendAngle : kRetractAngle;
    const float sign = extend ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (!bones[i]) continue;
        const bool even = i % 2 == 0;
        // Links work in crossed pairs that share a height and turn opposite ways: slots 0 and 1
        // travel 1 step, 2 and 3 travel 3, 4 and 5 travel 5. Links further out thus move further
        // and the lattice opens evenly.
        const float steps = even ? static_cast<float>(i + 1) : static_cast<float>(i);
        RotAndPosBones(*bones[i], {0.0f, 0.0f, even ? angle : -angle}, sign * kLatticeStep * steps);
    }
}

Vector3 BGEWeaponScript::FistPoint() const { return fist ? fist->position() : transform().position(); }

void BGEWeaponScript::BeginExtension() {
    hasHitThisPunch = false;
    isPunching = true;
    MoveLattice(true);
}

void BGEWeaponScript::EndExtension() {
    if (springBase) OrloTool::MoveBy(springBase->gameObject(), {0.0f, -kSpringTravel, 0.0f}, punchTime / 2.0f);
    // The delay includes punchTime so that the extension can finish first. A big punch then stays
    // out for three pauses instead of one.
    StartCoroutine("DelayShowShort", punchTime + (isBigPunch ? 3.0f : 1.0f) * punchPause);
}

void BGEWeaponScript::BeginRetraction() {
    // Both flags are closed here, so touching a part while the arm draws back does no damage.
    hasHitThisPunch = true;
    isPunching = false;
    MoveLattice(false);
}

void BGEWeaponScript::EndRetraction() {
    if (springBase) OrloTool::MoveBy(springBase->gameObject(), {0.0f, kSpringTravel, 0.0f}, punchTime / 2.0f);
    StartCoroutine("DelayShowLong", punchTime + punchPause / 2.0f);
}

engine::Coroutine BGEWeaponScript::DelayShowLong(float delay) {
    co_await engine::WaitForSeconds(delay);
    BeginExtension();
    if (punchHead) OrloTool::MoveBy(punchHead->gameObject(), {0.0f, kLatticeStep * kGloveSteps, 0.0f}, punchTime);
    if (isBigPunch && gloveSprite) {
        // Facing right is stored as a negative x scale, so the enlarged glove must keep that sign
        // or it would flip.
        const float x = facingRight ? -kBigPunchScale : kBigPunchScale;
        OrloTool::ScaleTo(*gloveSprite, {x, kBigPunchScale, kBigPunchScale}, punchTime);
    }
    PlayClipSet(punchSound, FistPoint(), soundVolume);
    EndExtension();
}

// Decides whether the next punch is big, once enough punches have passed since the last one. At
// level 1 either roll may succeed, about 0.2 + 0.8 * 0.05 = 24%; at other levels only the second
// counts, about 5%.
bool BGEWeaponScript::RollBigPunch() {
    if (punchCount < kPunchesBeforeBig) return false;
    const bool upgraded = weaponLevelInInt() == 1;
    return (upgraded && engine::Random::value() > kUpgradedBigChance) || engine::Random::value() > kBigChance;
}

engine::Coroutine BGEWeaponScript::DelayShowShort(float delay) {
    co_await engine::WaitForSeconds(delay);
    BeginRetraction();
    if (punchHead) OrloTool::MoveBy(punchHead->gameObject(), {0.0f, -kLatticeStep * kGloveSteps, 0.0f}, punchTime);
    // Has to come before the new roll, because here isBigPunch still describes the punch just
    // thrown, whose glove needs shrinking.
    if (isBigPunch && gloveSprite) OrloTool::ScaleTo(*gloveSprite, {facingRight ? -1.0f : 1.0f, 1.0f, 1.0f}, punchTime);
    isBigPunch = RollBigPunch();
    if (isBigPunch) punchCount = 0;
    // The count also rises right after a reset, so a big punch itself counts as the first of the
    // new series.
    punchCount += 1;
    EndRetraction();
}

engine::Coroutine BGEWeaponScript::PutHeadBack(float delay) {
    co_await engine::WaitForSeconds(delay);
    // The boss may have gone during the wait, so the reference is tested again.
    if (boss) boss->AttachBossLimbs();
}

void BGEWeaponScript::OnTriggerEnter(engine::Collider& other) {
    // Without an explosion prefab for the current level the punch does not land at all: no damage
    // and no push.
    if (!isPunching || hasHitThisPunch || !explosionPrefabsOnBoss[static_cast<std::size_t>(weaponLevelInInt())]) return;
    if (!other.gameObject().CompareTag(OrloConst::bossTag) || !bossHead) return;
    const engine::Ref<engine::Rigidbody> body = other.attachedRigidbody();
    SendBossDamage(other);
    Vector3 at = FistPoint();
    if (explosionInFront) at.z = kEffectDepth;
    PlayScene::InstantiateManaged(GetExplosionPrefabOnBoss(), at, engine::Quaternion::identity);
    ThrowPart(body.Get(), isBigPunch);
    // OnTriggerStay repeats this call while the contact lasts, so without this flag one extension
    // would hit again and again.
    hasHitThisPunch = true;
    OnPunchLanded(other);
}

void BGEWeaponScript::OnTriggerStay(engine::Collider& other) {
    // A part already inside the glove's reach when it extends takes the punch too.
    OnTriggerEnter(other);
}

// Relies on the caller having checked bossHead. A null body only skips the push; sounds and the
// boss's reactions still happen.
void BGEWeaponScript::ThrowPart(engine::Rigidbody* body, bool big) {
    Vector3 u = (bossHead->position() - transform().position()).normalized();
    if (!big) {
        PlayClipSet(explosionSound, FistPoint(), soundVolume);
        if (body != nullptr) body->AddForce(u * kPunchForce);
        return;
    }
    BossScript* current = PlayScene::CurrentBoss();
    if (current != nullptr && engine::Random::value() < kDizzyChance) current->PlayDizzyAction();
    if (SoundsBigPunchOnLanding()) PlayClipSet(bigPunchSound, FistPoint(), soundVolume);
    // Added after normalising, so it lifts the part and also strengthens the push: a level
    // direction (1, 0) becomes (1, 1), about 1.41 times as long.
    u.y += 1.0f;
    float force = kBigPunchForce;
    if (GameModel::IsRatedR() && current != nullptr && !current->IsBossDead()) {
        // A living boss in the rated edition gets the weaker push, 5000 instead of 15000.
        force = kPunchForce;
        if (engine::Random::value() >= kRatedRollEdge) {
            // The outer roll passes about one time in ten; of those, about a fifth sever the head,
            // roughly 2% of big punches here, and the rest, about 8%, knock something out.
            if (engine::Random::value() > kBeheadEdge) {
                if (boss) boss->SeverBossLimb(BodyPartType::Head);
                StartCoroutine("PutHeadBack", kHeadBackDelay);
            } else {
                current->KnockOutOfBoss(knockOutPrefabs.empty() ? nullptr : knockOutPrefabs[0].Get());
            }
        }
    }
    if (body == nullptr) return;
    body->AddForce(u * force);
    body->AddTorque(Vector3::back * kBigPunchTorque);
}

}  // namespace game
