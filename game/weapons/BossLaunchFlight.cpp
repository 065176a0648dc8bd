/*
 * Carries the boss through a knock-out flight by animating his body alone, with the other parts
 * hung from it. Begin has to succeed first: it stores the boss and makes the rig kinematic. Sky or
 * Room then runs as a coroutine, pairing a MoveBody with a Spin of equal length in each phase.
 * Both check Lost before they touch the boss again after a wait, and both finish in Restore, which
 * lets go of him. A Restore from elsewhere therefore also ends a waiting flight, because Lost then
 * turns true.
 */
#include "game/weapons/BossLaunchFlight.h"

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BodyPartHead.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/WoundID.h"
#include "game/toolkit/CameraScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

namespace {
// Outdoors: seven spins of 0.15 s per phase; indoors four of 0.2 s.
constexpr float kSkyStep = 0.15f;
constexpr int kSkySteps = 7;
constexpr float kRoomStep = 0.2f;
// A phase lasts step time times count: 7 x 0.15 = 1.05 s in Sky, 4 x 0.2 = 0.8 s in Room. MoveBody
// gets the same product, so move and spin end together.
constexpr int kRoomSteps = 4;
constexpr float kCrashHold = 0.7f;
// Just over the 0.05 s of Sky's closing turn and scale, so both can finish before Restore stops
// the body's animation.
constexpr float kSettle = 0.051f;
}  // namespace

// Reads flown_, so the list is empty before Begin stores a boss and after Restore clears him.
// Parts that are gone are left out, so callers need no null check.
std::vector<BodyPart*> BossLaunchFlight::Parts() const {
    std::vector<BodyPart*> parts;
    if (!flown_) return parts;
    for (const auto& part : {flown_->head, flown_->body, flown_->leftHand, flown_->rightHand, flown_->leftFoot,
                             flown_->rightFoot}) {
        if (part) parts.push_back(part.Get());
    }
    return parts;
}

BossScript* BossLaunchFlight::Flown() const { return flown_.Get(); }

bool BossLaunchFlight::Lost() const { return !flown_ || !flown_->body; }

// Overwrites flown_ and own_ without restoring them, so an earlier flight must have been through
// Restore first. The test for a body comes before any change, which is why a false result needs no
// undoing.
bool BossLaunchFlight::Begin(BossScript* boss, engine::Collider* own, const Look& look) {
    if (boss == nullptr || !boss->body) return false;
    flown_ = boss;
    own_ = own;
    flying_ = true;
    if (own != nullptr) own->enabled = false;
    engine::Transform& body = flown_->body->transform();
    for (BodyPart* part : Parts()) {
        if (auto* rb = part->GetComponent<engine::Rigidbody>()) rb->isKinematic = true;
        // Hung from the body, the other parts follow its moves, turns and scale. The body is in
        // the list too and must not become its own parent.
        if (part != flown_->body.Get()) part->transform().SetParent(&body, true);
        if (auto* collider = part->GetComponent<engine::Collider>()) collider->isTrigger = true;
    }
    if (look.trailPrefab) {
        engine::GameObject* trail = engine::Object::Instantiate(look.trailPrefab.Get());
        trail->transform().SetPosition(body.position() + Vector3(0.0f, 0.0f, 0.01f));
        trail->transform().SetParent(&body, true);
    }
    if (look.flightSound) OrloTool::PlaySound(look.flightSound.shared(), body.position());
    accessory_ = nullptr;
    if (look.keepAccessory && flown_->head) {
        if (auto* head = flown_->head->GetComponent<BodyPartHead>(); head != nullptr && head->accessory1) {
            accessory_ = head->accessory1;
            // Kept in local space, so it still fits after the head has moved and turned with the
            // flight.
            accessoryAt_ = accessory_->transform().localPosition();
        }
    }
    return true;
}

// Undoes Begin step by step. A second call finds flying_ false and the references null, so it
// changes nothing. flown_ has to be cleared last, since Parts reads it.
void BossLaunchFlight::Restore() {
    // Put away mid-flight, its moves must not go on carrying the loose boss.
    if (flying_ && flown_ && flown_->body) OrloTool::StopAnimation(flown_->body->gameObject());
    flying_ = false;
    if (own_) own_->enabled = true;
    own_ = nullptr;
    if (accessory_) accessory_->transform().SetLocalPosition(accessoryAt_);
    accessory_ = nullptr;
    if (!flown_) return;
    engine::Transform& root = flown_->transform();
    for (BodyPart* part : Parts()) {
        if (auto* rb = part->GetComponent<engine::Rigidbody>()) rb->isKinematic = false;
        if (part != flown_->body.Get()) part->transform().SetParent(&root, true);
        if (auto* collider = part->GetComponent<engine::Collider>()) collider->isTrigger = false;
    }
    if (flown_->body) flown_->body->transform().SetLocalScale(Vector3::one);
    flown_->isBusy = false;
    flown_ = nullptr;
}

// Only starts the two animations and returns at once; the caller waits by running Spin beside
// them. The body must exist, so check Lost first.
void BossLaunchFlight::MoveBody(const Vector3& to, float scale, float seconds) {
    engine::GameObject& body = flown_->body->gameObject();
    OrloTool::MoveTo(body, to, seconds);
    OrloTool::ScaleTo(body, {scale, scale, scale}, seconds);
}

// Turns the body by the given amount once per step. If the boss is lost it ends early without
// restoring, so the caller has to check Lost again afterwards.
engine::Coroutine BossLaunchFlight::Spin(Vector3 euler, float step, int count, bool wobble) {
    for (int i = 0; i < count; ++i) {
        if (Lost()) co_return;
        // With wobble, a fresh random x replaces the given one at every step, so euler.x counts
        // only without it.
        const Vector3 turn = wobble ? Vector3(engine::Random::Range(-0.4f, 0.4f), euler.y, euler.z) : euler;
        OrloTool::RotateBy(flown_->body->gameObject(), turn, step);
        co_await engine::WaitForSeconds(step);
    }
}

// Look is taken by value because the coroutine reads it after waits, when a caller's own object
// may be gone.
engine::Coroutine BossLaunchFlight::Sky(Look look) {
    if (Lost()) co_return Restore();
    const float phase = kSkyStep * static_cast<float>(kSkySteps);
    const float x = flown_->body->transform().localPosition().x;
    const float drift = engine::Random::value() * 0.4f;
    // Shifts x by the drift against its sign and halves it: x 0.6 with drift 0.2 gives 0.2, and x
    // -0.6 gives -0.2. The boss thus rises nearer the middle.
    const float skyX = 0.5f * (x < 0.0f ? x + drift : x - drift);
    MoveBody({skyX, 2.0f, 0.0f}, 0.75f, phase);
    flown_->AttackBoss(kSkyHitDamage, kSkyHitCoins, static_cast<WoundID>(kSkyHitWound), look.skyHitWeapon,
                       flown_->head.Get());
    co_await Spin({0.0f, -0.3f, 270.0f}, kSkyStep, kSkySteps, true);
    if (Lost()) co_return Restore();
    // Shrinks the body to nothing while it sinks from 2.0 to 0.65, so the end effect below appears
    // where he vanished.
    MoveBody({skyX, 0.65f, 0.0f}, 0.0f, phase);
    co_await Spin({0.0f, -0.3f, 270.0f}, kSkyStep, kSkySteps, true);
    if (Lost()) co_return Restore();
    const Vector3 away = flown_->body->transform().position();
    if (look.skyEndPrefab) PlayScene::InstantiateManaged(look.skyEndPrefab.Get(), away, engine::Quaternion::identity);
    if (look.skyEndSound) OrloTool::PlaySound(look.skyEndSound.shared(), away);
    co_await engine::WaitForSeconds(look.skyAwayTime);
    if (Lost()) co_return Restore();
    engine::GameObject& body = flown_->body->gameObject();
    OrloTool::RotateTo(body, Vector3::zero, 0.05f);
    OrloTool::ScaleTo(body, Vector3::one, 0.05f);
    co_await engine::WaitForSeconds(kSettle);
    Restore();
}

engine::Coroutine BossLaunchFlight::Room(Look look) {
    if (Lost()) co_return Restore();
    const float phase = kRoomStep * static_cast<float>(kRoomSteps);
    const float roomX = engine::Random::Range(-0.8f, 0.8f);
    MoveBody({roomX, 2.9f, 0.0f}, 1.4f, phase);
    co_await Spin({0.0f, 0.0f, 270.0f}, kRoomStep, kRoomSteps, false);
    if (Lost()) co_return Restore();
    // Scale grows from 1.4 to 2.0 on the way to the centre, which makes him seem to rush at the
    // screen.
    MoveBody(Vector3::zero, 2.0f, phase);
    co_await Spin({0.0f, -0.3f, 270.0f}, kRoomStep, kRoomSteps, true);
    if (Lost()) co_return Restore();
    engine::Transform& body = flown_->body->transform();
    if (look.crackPrefab) {
        const PlayScene* scene = PlayScene::instance.Get();
        const engine::Camera* camera = scene != nullptr ? scene->mainCamera.Get() : nullptr;
        // Puts the crack on the camera's near plane, in front of the scene: a camera at z -10 with
        // a near plane of 0.3 gives -9.7. Without a camera it falls back to the body's depth.
        const float nearZ = camera != nullptr ? camera->transform().position().z + camera->nearClipPlane : body.position().z;
        engine::GameObject* crack = engine::Object::Instantiate(look.crackPrefab.Get());
        crack->transform().SetPosition({body.position().x, body.position().y, nearZ});
        crack->transform().Rotate({0.0f, 0.0f, engine::Random::Range(0.0f, 360.0f)});
    }
    if (PlayScene* scene = PlayScene::instance.Get(); scene != nullptr && scene->cameraScript) {
        scene->cameraScript->shakeCamera(0.3f, 0.03f);
    }
    if (look.screenHitSound) OrloTool::PlaySound(look.screenHitSound.shared(), body.position());
    if (auto* rb = body.gameObject().GetComponent<engine::Rigidbody>()) rb->constraints = engine::RigidbodyConstraints::FreezeAll;
    co_await engine::WaitForSeconds(kCrashHold);
    if (Lost()) co_return Restore();
    if (look.screenHitSound) OrloTool::PlaySound(look.screenHitSound.shared(), flown_->body->transform().position());
    if (auto* held = flown_->body->GetComponent<engine::Rigidbody>()) {
        // Replaces FreezeAll, which would otherwise still pin the body once Restore makes it
        // non-kinematic. Moves in x and y and turns about z are free again.
        held->constraints = engine::RigidbodyConstraints::FreezePositionZ | engine::RigidbodyConstraints::FreezeRotationX |
                            engine::RigidbodyConstraints::FreezeRotationY;
    }
    MoveBody({roomX, -0.2f, 0.0f}, 1.0f, phase);
    co_await Spin({0.0f, 0.0f, 270.0f}, kRoomStep, kRoomSteps, false);
    Restore();
}

}  // namespace game
