/*
 * Runs a round creature that strolls on its own, is wound up by touch and rolls into the boss once
 * let go. WeaponAction turns drag events into spin, CheckDizzy raises isDizzy when the body really
 * turns fast enough, and Update clears it when the body slows. The flags isTouched and isDizzy
 * steer the rest: walking and uprighting pause while either is set, and HitBoss picks its kind of
 * hit from them.
 */
#include "game/weapons/summoned/quibbs/QuibbsWeaponScript.h"

#include <cmath>

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleEmitter.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

using engine::Vector3;

namespace {

engine::PhysicMaterialPtr Surface(float friction, float bounciness) {
    auto material = std::make_shared<engine::PhysicMaterial>();
    material->dynamicFriction = friction;
    material->staticFriction = friction;
    material->bounciness = bounciness;
    return material;
}

void PlayAt(const engine::ResourceRef<engine::AudioClip>& clip, const Vector3& at) {
    if (clip) OrloTool::PlaySound(clip.shared(), at);
}

/// Clip I of CLIPS at a point; nothing when the prefab gives fewer.
void PlayOneOf(const WeaponScript::Clips& clips, std::size_t i, const Vector3& at) {
    if (i < clips.size() && clips[i]) OrloTool::PlaySound(clips[i].shared(), at);
}

}  // namespace

void QuibbsWeaponScript::Reflect(engine::TypeBuilder<QuibbsWeaponScript>& type) {
    type.Field("walkFriction", &QuibbsWeaponScript::walkFriction)
        .Field("walkBounciness", &QuibbsWeaponScript::walkBounciness)
        .Field("spinFriction", &QuibbsWeaponScript::spinFriction)
        .Field("spinBounciness", &QuibbsWeaponScript::spinBounciness)
        .Field("walkSound", &QuibbsWeaponScript::walkSound)
        .Field("nearSound", &QuibbsWeaponScript::nearSound)
        .Field("spinSound", &QuibbsWeaponScript::spinSound)
        .Field("eatSound", &QuibbsWeaponScript::eatSound)
        .Field("hitSounds", &QuibbsWeaponScript::hitSounds)
        .Field("dizzySprite", &QuibbsWeaponScript::dizzySprite)
        .Field("normalSprite", &QuibbsWeaponScript::normalSprite)
        .Field("nearSprite", &QuibbsWeaponScript::nearSprite)
        .Field("sparksObject", &QuibbsWeaponScript::sparksObject)
        .Field("spinStep", &QuibbsWeaponScript::spinStep)
        .Field("dizzySpeed", &QuibbsWeaponScript::dizzySpeed)
        .Field("maxSpin", &QuibbsWeaponScript::maxSpin)
        .Field("wallPushFactor", &QuibbsWeaponScript::wallPushFactor)
        .Field("wallPushScale", &QuibbsWeaponScript::wallPushScale)
        .Field("bossLiftForce", &QuibbsWeaponScript::bossLiftForce)
        .Field("bossSpinTorque", &QuibbsWeaponScript::bossSpinTorque)
        .Field("bossPushForce", &QuibbsWeaponScript::bossPushForce)
        .Field("walkInterval", &QuibbsWeaponScript::walkInterval)
        .Field("nearDistance", &QuibbsWeaponScript::nearDistance)
        .Coroutine("WalkAround", &QuibbsWeaponScript::WalkAround)
        .Coroutine("PlaySpinningSound", &QuibbsWeaponScript::PlaySpinningSound);
}

void QuibbsWeaponScript::Awake() {
    MeleeWeaponScript::Awake();
    isDizzy = isTouched = isNearBoss = spinsCounterClockwise = false;
    canPlaySpinSound = true;
}

// Both surfaces are built once from the fields and then swapped by UseMaterial: the spin one at a
// touch, the walk one at the next stroll step.
void QuibbsWeaponScript::Start() {
    MeleeWeaponScript::Start();
    walkMaterial_ = Surface(walkFriction, walkBounciness);
    spinMaterial_ = Surface(spinFriction, spinBounciness);
    spin = SpinNow();
    spinVelocity = Vector3::zero;
    if (sparksObject) sparks = sparksObject->GetComponent<engine::ParticleEmitter>();
    SetSparks(false);
    StartCoroutine(WalkAround(walkInterval));
}

// The body's real turn rate, which collisions and friction change; the spin field holds what the
// touch code last set.
float QuibbsWeaponScript::SpinNow() const {
    const auto* body = GetComponent<engine::Rigidbody>();
    return body != nullptr ? body->angularVelocity().z : 0.0f;
}

void QuibbsWeaponScript::SetSparks(bool on) {
    if (sparks) sparks->emit = on;
}

void QuibbsWeaponScript::UseMaterial(const engine::PhysicMaterialPtr& material) {
    if (auto* collider = GetComponent<engine::SphereCollider>()) collider->material = material;
}

engine::Coroutine QuibbsWeaponScript::WalkAround(float interval) {
    for (;;) {
        co_await engine::WaitForSeconds(interval);
        // A held or dizzy step is skipped, not the loop: the next try comes one interval later.
        // Until a step runs, the mass and surface set at the touch stay in force after release.
        if (isTouched || isDizzy) continue;
        auto* body = GetComponent<engine::Rigidbody>();
        if (body == nullptr) continue;
        UseMaterial(walkMaterial_);
        body->mass = kWalkMass;
        // The force is multiplied by the mass, so the speed gained does not depend on it.
        const float push = engine::Random::Range(-1.0f, 1.0f) * kWalkPush * body->mass;
        Vector3 scale = transform().localScale();
        // The sign of the push alone decides the mirroring: a scale of -2 with a push to the right
        // becomes 2.
        scale.x = push > 0.0f ? std::fabs(scale.x) : -std::fabs(scale.x);
        transform().SetLocalScale(scale);
        if (!isNearBoss && engine::Random::value() > kWalkSoundDraw) PlayAt(walkSound, transform().position());
        body->AddForce({push, 0.0f, 0.0f});
    }
}

engine::Coroutine QuibbsWeaponScript::PlaySpinningSound(float delay) {
    co_await engine::WaitForSeconds(delay);
    PlayAt(spinSound, transform().position());
    canPlaySpinSound = true;
}

void QuibbsWeaponScript::WeaponAction(engine::GameObject* touched, const Vector3& start, const Vector3& current,
                                      TouchType type) {
    MeleeWeaponScript::WeaponAction(touched, start, current, type);
    auto* body = GetComponent<engine::Rigidbody>();
    switch (type) {
        case TouchType::Began: {
            if (body != nullptr) body->mass = kHeldMass;
            UseMaterial(spinMaterial_);
            Vector3 scale = transform().localScale();
            scale.x = std::fabs(scale.x);
            transform().SetLocalScale(scale);
            isTouched = true;
            OrloTool::StopAnimation(gameObject());
            // Winding up goes on from the turn the body already has, not from zero.
            spin = SpinNow();
            // Counter-clockwise rolls it left along the floor: toward a boss on its left.
            if (const BossScript* boss = PlayScene::CurrentBoss()) {
                if (const engine::Transform* bossBody = boss->bodyTransform()) {
                    // At equal x it counts as right of the boss. With no boss the direction from
                    // the last touch is kept.
                    spinsCounterClockwise = transform().position().x >= bossBody->position().x;
                }
            }
            break;
        }
        case TouchType::Moved: SpinUp(); break;
        case TouchType::Ended:
            isTouched = false;
            // Kept for HitBoss, which gives this spin back after a rolling hit.
            releaseSpin = spin;
            break;
    }
    CheckDizzy();
}

void QuibbsWeaponScript::SpinUp() {
    if (canPlaySpinSound) {
        canPlaySpinSound = false;
        // The wait shrinks as the spin grows: one second at rest, 1 - kSpinSoundSpan / 2 at half
        // of maxSpin.
        StartCoroutine(PlaySpinningSound(1.0f - std::fabs(spin) / maxSpin * kSpinSoundSpan));
    }
    spin += spinsCounterClockwise ? spinStep : -spinStep;
    if (std::fabs(spin) > maxSpin) spin = std::copysign(maxSpin, spin);
    spinVelocity = {0.0f, 0.0f, spin};
    auto* body = GetComponent<engine::Rigidbody>();
    if (body != nullptr && !body->isKinematic) body->SetAngularVelocity(spinVelocity);
    // An exact comparison works because the clamp above sets the magnitude to maxSpin itself.
    SetSparks(std::fabs(spin) == maxSpin);
}

// Entered strictly above dizzySpeed and left in Update strictly below it, so a turn rate of
// exactly that speed changes nothing.
void QuibbsWeaponScript::CheckDizzy() {
    if (isDizzy || std::fabs(SpinNow()) <= dizzySpeed) return;
    OrloTool::SwitchImageTo(gameObject(), dizzySprite);
    isDizzy = true;
    SummonedTally::Count(&SummonedTally::quibbsDizzy, "quibbsDizzy");
}

void QuibbsWeaponScript::Update() {
    MeleeWeaponScript::Update();
    if (isDizzy && std::fabs(SpinNow()) < dizzySpeed) {
        SetSparks(false);
        OrloTool::SwitchImageTo(gameObject(), normalSprite);
        isDizzy = false;
    }
    // Going on while held or dizzy would fight the spin and could overwrite the dizzy look.
    if (isTouched || isDizzy) return;
    const BossScript* boss = PlayScene::CurrentBoss();
    if (const engine::Transform* bossBody = boss != nullptr ? boss->bodyTransform() : nullptr) {
        const float d = Vector3::Distance(transform().position(), bossBody->position());
        // Sprite and flag change only on crossing nearDistance, so the sound is drawn once per
        // approach; at exactly that distance the state stays.
        if (isNearBoss && d > nearDistance) {
            OrloTool::SwitchImageTo(gameObject(), normalSprite);
            isNearBoss = false;
        } else if (!isNearBoss && d < nearDistance) {
            OrloTool::SwitchImageTo(gameObject(), nearSprite);
            if (engine::Random::value() > kNearSoundDraw) PlayAt(nearSound, transform().position());
            isNearBoss = true;
        }
    }
    // This is the quaternion's z part, the sine of half the angle for a plain turn about z: a tilt
    // of 60 degrees gives 0.5. A small tilt is righted at once, a larger one over kUprightTime.
    const float tilt = std::fabs(transform().rotation().z);
    OrloTool::RotateTo(gameObject(), {0.0f, 1.0f, 0.0f}, tilt < kUprightSnapTilt ? 0.0f : kUprightTime);
}

// Pushes the roller the way its spin would carry it along the surface it hit. With positive push
// settings, a counter-clockwise (positive) spin means left on the floor, down the right wall,
// right on the roof and up the left wall; a negative spin reverses these.
void QuibbsWeaponScript::RollAlongSide(const engine::GameObject& side) {
    auto* body = GetComponent<engine::Rigidbody>();
    if (body == nullptr) return;
    const float k = spin / maxSpin * wallPushScale;
    const float m = body->mass * wallPushFactor;
    const std::string_view name = side.name();
    Vector3 push{};
    if (name == kFloorName) {
        push = {-k * m, 0.0f, 0.0f};
    } else if (name == kRoofName) {
        push = {k * m, 0.0f, 0.0f};
    } else if (name == kRightWallName) {
        push = {0.0f, -k * m, 0.0f};
    } else if (name == kLeftWallName) {
        push = {0.0f, k * m, 0.0f};
    } else {
        return;
    }
    body->AddForce(push);
}

void QuibbsWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    if (!isTouched && isDizzy && other->CompareTag(OrloConst::wallTag)) RollAlongSide(*other);
    if (other->CompareTag(OrloConst::bossTag)) HitBoss(contact, *other);
}

// The cases are tested in this order: held while dizzy, rolling free while dizzy, touching a part
// that is itself a weapon, and a plain bump. The weapon case needs a creature that is not dizzy,
// so a fast roll hits such a part rather than eating it.
void QuibbsWeaponScript::HitBoss(const engine::Collision& contact, engine::GameObject& part) {
    const Vector3 here = transform().position();
    BossScript* boss = PlayScene::CurrentBoss();
    engine::Rigidbody* bossBody = nullptr;
    if (boss != nullptr && boss->body) bossBody = boss->body->GetComponent<engine::Rigidbody>();
    if (isDizzy && isTouched) {
        PlayOneOf(hitSounds, 1, here);
        SendBossDamage(contact, kHeldHitCoins, kHeldHitDamage);
    } else if (isDizzy) {
        if (bossBody != nullptr) {
            bossBody->AddForce({0.0f, bossLiftForce, 0.0f});
            bossBody->AddTorque({0.0f, 0.0f, bossSpinTorque});
        }
        PlayOneOf(hitSounds, 0, here);
        SendBossDamage(contact);
        SummonedTally::Count(&SummonedTally::quibbsRolls, "quibbsRolls");
        // Looked up again because the damage just sent may have ended the boss. Unless he is dead
        // the release spin is restored, so the roll does not lose its speed to the hit.
        const BossScript* now = PlayScene::CurrentBoss();
        if (now == nullptr || !now->IsBossDead()) {
            if (auto* body = GetComponent<engine::Rigidbody>()) body->SetAngularVelocity({0.0f, 0.0f, releaseSpin});
        }
    } else if (auto* grown = part.GetComponent<WeaponScript>()) {
        // A weapon object stuck on the boss: eaten.
        grown->DestroyWeapon();
        PlayAt(eatSound, here);
    } else {
        PlayOneOf(hitSounds, 1, here);
        SendBossDamage(contact, kBumpCoins, kBumpDamage);
        if (bossBody != nullptr && boss != nullptr && boss->bodyTransform() != nullptr) {
            // Normalizing leaves only the direction towards the boss, so the push has the same
            // strength whatever the distance.
            bossBody->AddForce((boss->bodyTransform()->position() - here).normalized() * bossPushForce);
        }
    }
    ShowHitEffect(contact);
}

// Nothing is shown with the no-blood setting on, or when the collision lists no contact point,
// since front() needs one.
void QuibbsWeaponScript::ShowHitEffect(const engine::Collision& contact) {
    if (GameModel::IsNoBlood() || contact.contacts.empty()) return;
    engine::GameObject* effect = GetExplosionPrefabOnBoss();
    if (effect == nullptr) return;
    Vector3 at = contact.contacts.front().point;
    at.z = kEffectDepth;
    PlayScene::InstantiateManaged(effect, at, engine::Quaternion::identity);
}

}  // namespace game
