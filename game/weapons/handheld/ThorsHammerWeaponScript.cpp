/*
 * Carries the hammer through its fall, rest, drag and throw; isDropping, isDragging, isSpinning
 * and isThrown tell the handlers which phase applies. Start drops it from the roof, and a wall
 * contact ends the fall and parks it as a kinematic body. A drag builds up spin, which OnDragEnd
 * reads to choose between a throw and a plain release. Blows struck while held go through the
 * trigger, and the collision handler deals with strikes by a free hammer. Coroutines finish the
 * phases after a delay, and darkened_ lets several of them ask for brightening without fading
 * twice.
 */
#include "game/weapons/handheld/ThorsHammerWeaponScript.h"

#include <cmath>

#include "engine/base/Color.h"
#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/play/WhiteLightScript.h"
#include "game/state/GameModel.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

namespace {
constexpr float kRoofGap = 0.2f;
constexpr float kFloorMargin = 0.5f;
constexpr float kBoxedHalfSize = 2.0f;
constexpr float kLandedMass = 15.0f;
constexpr float kFallingMass = 10000.0f;
constexpr float kHeldLightDepth = -0.475f;

/// The current stage's roof wall: the hammer appears against it, so touching it is no landing.
bool IsStageRoof(const engine::GameObject& other) {
    const PlayScene* scene = PlayScene::instance.Get();
    const StageScript* stage = scene != nullptr ? scene->GetCurrentStage() : nullptr;
    return stage != nullptr && stage->roof.Get() == &other;
}

WhiteLightScript* Light() {
    PlayScene* scene = PlayScene::instance.Get();
    return scene != nullptr ? scene->whiteLightController.Get() : nullptr;
}
}  // namespace

// The calls that start or stop a coroutine by name use these same strings, so renaming one means
// changing both places.
void ThorsHammerWeaponScript::Reflect(engine::TypeBuilder<ThorsHammerWeaponScript>& type) {
    type.Field("landingSound", &ThorsHammerWeaponScript::landingSound)
        .Field("landingEffect", &ThorsHammerWeaponScript::landingEffect)
        .Field("rehitDelay", &ThorsHammerWeaponScript::rehitDelay)
        .Field("spinAcceleration", &ThorsHammerWeaponScript::spinAcceleration)
        .Field("maxSpin", &ThorsHammerWeaponScript::maxSpin)
        .Field("spinDelay", &ThorsHammerWeaponScript::spinDelay)
        .Field("throwForce", &ThorsHammerWeaponScript::throwForce)
        .Coroutine("turnOnTrigger", &ThorsHammerWeaponScript::turnOnTrigger)
        .Coroutine("DelaySpin", &ThorsHammerWeaponScript::DelaySpin)
        .Coroutine("DelayHoming", &ThorsHammerWeaponScript::DelayHoming)
        .Coroutine("DelaySetToKinamatic", &ThorsHammerWeaponScript::DelaySetToKinamatic)
        .Coroutine("TestBounds", &ThorsHammerWeaponScript::TestBounds)
        .Coroutine("DelayFreeRotation", &ThorsHammerWeaponScript::DelayFreeRotation);
}

void ThorsHammerWeaponScript::Start() {
    MeleeWeaponScript::Start();
    triggerArmed = true;
    const PlayScene* scene = PlayScene::instance.Get();
    auto* body = GetComponent<engine::Rigidbody>();
    hammerTransform = body != nullptr ? &body->transform() : &transform();
    baseAngularVelocity = body != nullptr ? body->angularVelocity() : Vector3::zero;
    spin = 0.0f;
    isSpinning = isThrown = false;
    isDropping = true;
    // Both pushes scale with the mass the prefab gives, before the fall makes the hammer heavy.
    const float mass = body != nullptr ? body->mass : 1.0f;
    // With a throwForce of 100 and a prefab mass of 2 both become 200, and the later masses of
    // 10000 and 15 do not alter them.
    scaledThrowForce = scaledDropForce = throwForce * mass;
    Vector3 p = transform().position();
    if (scene != nullptr && scene->GetCurrentStage() != nullptr) p.y = scene->getStageRoofY() - kRoofGap;
    transform().SetPosition(p);
    Vector3 turn = transform().eulerAngles();
    turn.z = 180.0f;
    OrloTool::RotateTo(gameObject(), turn, 0.0f);
    if (body == nullptr) return;
    body->SetVelocity(Vector3::zero);
    // No turning during the fall; Loosen gives back the turn about z at the landing.
    body->SetFreezeRotation(true);
    body->AddForce(Vector3::down * scaledDropForce, engine::ForceMode::Force);
    body->mass = kFallingMass;
}

void ThorsHammerWeaponScript::OnDestroy() {
    // A hammer that goes while the screen is dark (evicted, or cleared with the weapons) takes
    // its darkening with it.
    Brighten();
    SwordActionMeleeWeaponScript::OnDestroy();
}

// The flag is set only when there was a light to darken, so Brighten later undoes nothing but this
// hammer's own darkening.
void ThorsHammerWeaponScript::Darken() {
    WhiteLightScript* light = Light();
    if (light == nullptr) return;
    light->depth = kHeldLightDepth;
    light->SetAlpha(kDarkAlpha, kFadeSeconds, engine::Color::black);
    darkened_ = true;
}

// The flag is cleared before the fade is asked for, so the strike, the timers and the destruction
// may all call this and only the first starts a fade.
void ThorsHammerWeaponScript::Brighten() {
    if (!darkened_) return;
    darkened_ = false;
    if (WhiteLightScript* light = Light()) light->SetAlpha(0.0f, kFadeSeconds, engine::Color::black);
}

// Ends the full rotation freeze of the fall or the throw; the constraints set last leave only the
// turn about z free.
void ThorsHammerWeaponScript::Loosen() {
    auto* body = GetComponent<engine::Rigidbody>();
    if (body == nullptr) return;
    body->SetFreezeRotation(false);
    body->constraints = static_cast<engine::RigidbodyConstraints>(kLooseConstraints);
}

void ThorsHammerWeaponScript::StopWhirr() {
    if (auto* loop = GetComponent<AudioRepeatScript>(); loop != nullptr && loop->IsPlaying()) loop->StopLoop();
}

void ThorsHammerWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    // Its handle reaches the roof it falls from; only what it falls onto lands it.
    if (isDropping && IsStageRoof(*other)) return;
    // A contact calls off the pending rest, and a wall contact below starts its second afresh, so
    // a hammer that is still bouncing is not frozen in mid-air.
    StopCoroutine("DelaySetToKinamatic");
    auto* body = GetComponent<engine::Rigidbody>();
    // Speed and strike are worked out before the base handler and the landing code run, since the
    // landing clears isDropping and the handler may change the motion.
    const float s = OwnSqrSpeed();
    const bool strike = !isDropping && !isDragging && other->CompareTag(OrloConst::bossTag) && s >= bossHitSqrSpeed;
    const bool wall = other->CompareTag(OrloConst::wallTag);
    if (isThrown || isDropping) {
        MeleeWeaponScript::OnCollisionEnter(contact);
        spin = 0.0f;
        if (body != nullptr) body->SetAngularVelocity(Vector3::zero);
        spinNegative = !spinNegative;
        StopWhirr();
    }
    if (wall) {
        if (isDropping) {
            if (body != nullptr) {
                // A kinematic body ignores forces and gravity, so the hammer stays where it landed
                // until OnDragBegin clears this.
                body->isKinematic = true;
                Loosen();
            }
            isDropping = false;
            const Vector3 here = transform().position();
            if (landingSound) OrloTool::PlaySound(landingSound.shared(), here);
            if (landingEffect) PlayScene::InstantiateManaged(landingEffect.Get(), here - Vector3(0, 0, 1.0f), engine::Quaternion::identity);
            if (body != nullptr) body->mass = kLandedMass;
        } else {
            StartCoroutine("DelaySetToKinamatic", 1.0f);
        }
    }
    if (!strike) return;
    StopCoroutine("DelaySetToKinamatic");
    // The strike cancels the thrown hammer's pending brightening: fade now, or the screen would
    // stay dark until the hammer leaves the stage.
    StopCoroutine("DelayFreeRotation");
    Brighten();
    Loosen();
    // Without its boxes the hammer no longer rests on the floor through them, and the check two
    // seconds later removes it if it has dropped out of the stage.
    for (auto* box : GetComponentsInChildren<engine::BoxCollider>()) Destroy(box);
    StartCoroutine(TestBounds(2.0f));
}

void ThorsHammerWeaponScript::OnTriggerEnter(engine::Collider& other) {
    if (!triggerArmed || !isDragging || !other.gameObject().CompareTag(OrloConst::bossTag)) return;
    if (OwnSqrSpeed() < bossHitSqrSpeed) return;
    // Disarmed before the damage is sent, so other parts entering during the same swing do nothing
    // until rehitDelay has passed: by default 0.5 s at level 0 and 0.35 s at level 1.
    triggerArmed = false;
    StartCoroutine(turnOnTrigger());
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    // The rated effect is taken only where one is set for this level; otherwise the plain one is
    // used.
    engine::GameObject* effect = GameModel::IsRatedR() && ratedRExplosionPrefabsOnBoss[level]
                                     ? ratedRExplosionPrefabsOnBoss[level].Get()
                                     : explosionPrefabsOnBoss[level].Get();
    const Vector3 here = transform().position();
    if (effect != nullptr) PlayScene::InstantiateManaged(effect, here - Vector3(0, 0, 1.0f), engine::Quaternion::identity);
    PlayClipSet(explosionSound, here);
    AddForceAndTorque(explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, here);
    SendBossDamage(other);
    PlayClipSet(bossHitSound, here);
}

void ThorsHammerWeaponScript::OnDragBegin() {
    // A hammer at rest is kinematic and has to be handed back to physics before it can be swung.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->isKinematic = false;
    isDragging = true;
    StartCoroutine(DelaySpin(spinDelay));
    StartCoroutine(TestBounds(1.0f));
    Darken();
}

// Spin grows by one step a call, not by time. With the defaults of 2 and 50, the whirr starts on
// the 20th spinning move, when spin is already 38 and above 37.5, and full spin is reached after
// 25.
void ThorsHammerWeaponScript::OnDragMoved() {
    if (!isSpinning) return;
    auto* loop = GetComponent<AudioRepeatScript>();
    if (std::fabs(spin) > 0.75f * maxSpin && loop != nullptr && !loop->IsPlaying()) loop->StartLoop();
    if (std::fabs(spin) < maxSpin) spin += spinNegative ? -spinAcceleration : spinAcceleration;
    auto* body = GetComponent<engine::Rigidbody>();
    if (body == nullptr) return;
    body->isKinematic = false;
    baseAngularVelocity.z = spin;
    body->SetAngularVelocity(baseAngularVelocity);
}

void ThorsHammerWeaponScript::OnDragEnd() {
    isDragging = false;
    if (auto* loop = GetComponent<AudioRepeatScript>()) loop->StopLoop();
    auto* body = GetComponent<engine::Rigidbody>();
    const BossScript* boss = PlayScene::CurrentBoss();
    const engine::Transform* bossBody = boss != nullptr ? boss->bodyTransform() : nullptr;
    // With the defaults spin must exceed 48: after 24 spinning moves it is exactly 48 and the
    // hammer merely drops, after 25 it is 50 and the hammer is thrown. Without a boss body to aim
    // at it also just drops.
    if (std::fabs(spin) > maxSpin - spinAcceleration && body != nullptr && bossBody != nullptr) {
        const Vector3 direction = (bossBody->position() - transform().position()).normalized();
        // The motion left from the drag is dropped first, so that it does not bend the throw.
        body->SetVelocity(Vector3::zero);
        body->AddForce(direction * scaledThrowForce, engine::ForceMode::Force);
        engine::Quaternion turn = engine::Quaternion::LookRotation(direction, {0.0f, 0.0f, -1.0f});
        // Clearing x and y and normalizing again keeps only the turn about z, so the hammer stays
        // in the plane of play.
        turn.x = 0.0f;
        turn.y = 0.0f;
        OrloTool::RotateTo(gameObject(), turn.normalized().eulerAngles(), 0.0f);
        body->SetFreezeRotation(true);
        StartCoroutine("DelayFreeRotation", 0.5f);
        isThrown = true;
    } else {
        Brighten();
    }
    // Cleared only now, because the choice above needed the spin; the next drag builds up from
    // zero.
    isSpinning = false;
    spin = 0.0f;
    // For 1.5 s after release a thrown hammer's contacts still get the base melee handling; the
    // stage is checked at 3 s, when the flight is over.
    StartCoroutine("DelayHoming", 1.5f);
    StartCoroutine("TestBounds", 3.0f);
}

engine::Coroutine ThorsHammerWeaponScript::turnOnTrigger() {
    co_await engine::WaitForSeconds(rehitDelay[static_cast<std::size_t>(weaponLevelInInt())]);
    triggerArmed = true;
}

engine::Coroutine ThorsHammerWeaponScript::DelaySpin(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    const auto* body = GetComponent<engine::Rigidbody>();
    const Vector3 turning = body != nullptr ? body->angularVelocity() : Vector3::zero;
    // The spin follows the way the hammer is already turning; one that hangs still, with z at 0,
    // spins negative.
    spinNegative = turning.z <= 0.0f;
    baseAngularVelocity = turning;
    isSpinning = true;
}

engine::Coroutine ThorsHammerWeaponScript::DelayHoming(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    isThrown = false;
    // The throw is over: whatever stopped its own brightening, the screen is not left dark
    // (a new drag darkens it again itself).
    if (!isDragging) Brighten();
}

engine::Coroutine ThorsHammerWeaponScript::DelaySetToKinamatic(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Asked after the wait, not before it, so a hammer picked up in the meantime is not frozen in
    // the player's hand.
    const bool held = draggable && draggable->isBeingDragged;
    if (auto* body = GetComponent<engine::Rigidbody>(); body != nullptr && !held) body->isKinematic = true;
}

engine::Coroutine ThorsHammerWeaponScript::DelayFreeRotation(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Loosen();
    Brighten();
}

// The boxed stage tests x and y, so (2.1, 0) is out. Elsewhere only a fall counts: with the floor
// at -3 a hammer at -3.4 is still in and one at -3.6 is out. With no stage to measure against it
// counts as inside.
bool ThorsHammerWeaponScript::IsOutOfStage() const {
    const Vector3 p = transform().position();
    if (PlayScene::CurrentStageID() == kBoxedStage) return std::fabs(p.x) > kBoxedHalfSize || std::fabs(p.y) > kBoxedHalfSize;
    const PlayScene* scene = PlayScene::instance.Get();
    if (scene == nullptr || scene->GetCurrentStage() == nullptr) return false;
    return p.y < scene->getStageFloorY() - kFloorMargin;
}

// Looks once after the wait and does not repeat, so each event that may send the hammer out starts
// its own check.
engine::Coroutine ThorsHammerWeaponScript::TestBounds(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (!IsOutOfStage()) co_return;
    Brighten();
    DestroyWeapon();
}

}  // namespace game
