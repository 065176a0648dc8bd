#include "game/weapons/handheld/SmashHammerWeaponScript.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/WoundID.h"
#include "game/toolkit/CameraScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

namespace {
// Outdoors: seven spins of 0.15 s per phase; indoors four of 0.2 s.
constexpr float kSkyStep = 0.15f;
constexpr int kSkySteps = 7;
constexpr float kRoomStep = 0.2f;
constexpr int kRoomSteps = 4;
constexpr float kSkyLandingWait = 1.8f;
constexpr float kCrashHold = 0.7f;
}  // namespace

void SmashHammerWeaponScript::Reflect(engine::TypeBuilder<SmashHammerWeaponScript>& type) {
    type.Field("swingSound", &SmashHammerWeaponScript::swingSound)
        .Field("flightTrailPrefab", &SmashHammerWeaponScript::flightTrailPrefab)
        .Field("flightSound", &SmashHammerWeaponScript::flightSound)
        .Field("landingSound", &SmashHammerWeaponScript::landingSound)
        .Field("crashSound", &SmashHammerWeaponScript::crashSound)
        .Field("crackPrefab", &SmashHammerWeaponScript::crackPrefab)
        .Field("outdoorStages", &SmashHammerWeaponScript::outdoorStages)
        .Field("landingEffectPrefab", &SmashHammerWeaponScript::landingEffectPrefab)
        .Field("swingTime", &SmashHammerWeaponScript::swingTime)
        .Field("swingAngle", &SmashHammerWeaponScript::swingAngle)
        .Coroutine("WaitAndMakeBossFly", &SmashHammerWeaponScript::WaitAndMakeBossFly)
        .Coroutine("WaitAndMakeBossFlyForward", &SmashHammerWeaponScript::WaitAndMakeBossFlyForward);
}

bool SmashHammerWeaponScript::isOutdoors() const {
    const int stage = PlayScene::CurrentStageID();
    return std::find(outdoorStages.begin(), outdoorStages.end(), stage) != outdoorStages.end();
}

void SmashHammerWeaponScript::Update() {
    SlashWeaponScript::Update();
    if (StepSwing(swingTimer, swingingUp, swingTime, engine::Time::deltaTime())) {
        if (swingSound) OrloTool::PlaySound(swingSound.shared(), transform().position());
        if (engine::GameObject* puff = GetExplosionPrefabOnWall()) {
            PlayScene::InstantiateManaged(puff, transform().position(), transform().rotation());
        }
    }
    TurnAboutGrip(swingTimer / swingTime * swingAngle);
}

void SmashHammerWeaponScript::DoSlash(engine::GameObject*, const Vector3&, const Vector3& current) {
    if (trailParticles) trailParticles->enableEmission = isSlashing;
    GlideTurned(current);
}

Vector3 SmashHammerWeaponScript::ThrowVelocity(const Vector3& velocity) const {
    return SlashWeaponScript::ThrowVelocity({velocity.x * 3.0f, velocity.y, velocity.z});
}

void SmashHammerWeaponScript::OnTriggerEnter(engine::Collider& other) {
    TrySmash(other);
    SlashWeaponScript::OnTriggerEnter(other);
}

bool SmashHammerWeaponScript::TrySmash(engine::Collider& other) {
    if (hitCooldownTimer > 0.0f || !other.gameObject().CompareTag(OrloConst::bossTag)) return false;
    BossScript* current = PlayScene::CurrentBoss();
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    if (current == nullptr || damage[level] < current->currentHP || current->IsBossDead() || current->isBusy) {
        return false;
    }
    current->isBusy = true;
    flown_ = current;
    hitCooldownTimer = hitCooldown;
    PlayClipSet(bossHitSound, transform().position());
    const engine::Ref<engine::GameObject> part = &other.gameObject();
    SendBossDamage(part->GetComponent<BodyPart>());
    if (engine::GameObject* effect = GetExplosionPrefabOnBoss(); effect != nullptr && part) {
        DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                    part->transform().position());
    }
    StartCoroutine(isOutdoors() ? "WaitAndMakeBossFly" : "WaitAndMakeBossFlyForward");
    return true;
}

std::vector<BodyPart*> SmashHammerWeaponScript::Parts() const {
    std::vector<BodyPart*> parts;
    if (!flown_) return parts;
    for (const auto& part : {flown_->head, flown_->body, flown_->leftHand, flown_->rightHand, flown_->leftFoot,
                             flown_->rightFoot}) {
        if (part) parts.push_back(part.Get());
    }
    return parts;
}

bool SmashHammerWeaponScript::PrepareFlight() {
    if (!flown_ || !flown_->body) {
        RestoreBoss();
        return false;
    }
    flying_ = true;
    if (auto* own = GetComponent<engine::Collider>()) own->enabled = false;
    engine::Transform& body = flown_->body->transform();
    for (BodyPart* part : Parts()) {
        if (auto* rb = part->GetComponent<engine::Rigidbody>()) rb->isKinematic = true;
        if (part != flown_->body.Get()) part->transform().SetParent(&body, true);
        if (auto* collider = part->GetComponent<engine::Collider>()) collider->isTrigger = true;
    }
    if (flightTrailPrefab) {
        engine::GameObject* trailMade = engine::Object::Instantiate(flightTrailPrefab.Get());
        trailMade->transform().SetPosition(body.position() + body.forward() * 0.01f);
        trailMade->transform().SetParent(&body, true);
    }
    if (flightSound) OrloTool::PlaySound(flightSound.shared(), body.position());
    return true;
}

void SmashHammerWeaponScript::RestoreBoss() {
    flying_ = false;
    if (auto* own = GetComponent<engine::Collider>()) own->enabled = true;
    if (!flown_) return;
    engine::Transform& root = flown_->transform();
    for (BodyPart* part : Parts()) {
        if (auto* rb = part->GetComponent<engine::Rigidbody>()) rb->isKinematic = false;
        if (part != flown_->body.Get()) part->transform().SetParent(&root, true);
        if (auto* collider = part->GetComponent<engine::Collider>()) collider->isTrigger = false;
    }
    flown_->isBusy = false;
    flown_ = nullptr;
}

void SmashHammerWeaponScript::OnDestroy() {
    // A hammer put away in mid-flight must not leave the boss stiff and busy for good.
    if (flying_ || flown_) RestoreBoss();
    SlashWeaponScript::OnDestroy();
}

void SmashHammerWeaponScript::MoveBody(const Vector3& to, float scale, float seconds) {
    engine::GameObject& body = flown_->body->gameObject();
    OrloTool::MoveTo(body, to, seconds);
    OrloTool::ScaleTo(body, {scale, scale, scale}, seconds);
}

engine::Coroutine SmashHammerWeaponScript::Spin(Vector3 euler, float step, int count, bool wobble) {
    for (int i = 0; i < count; ++i) {
        if (!flown_ || !flown_->body) co_return;
        const Vector3 turn = wobble ? Vector3(engine::Random::Range(-0.4f, 0.4f), euler.y, euler.z) : euler;
        OrloTool::RotateBy(flown_->body->gameObject(), turn, step);
        co_await engine::WaitForSeconds(step);
    }
}

engine::Coroutine SmashHammerWeaponScript::WaitAndMakeBossFly() {
    if (!PrepareFlight()) co_return;
    const float phase = kSkyStep * static_cast<float>(kSkySteps);
    const float x = flown_->body->transform().localPosition().x;
    const float drift = engine::Random::value() * 0.4f;
    const float skyX = 0.5f * (x < 0.0f ? x + drift : x - drift);
    MoveBody({skyX, 2.0f, 0.0f}, 0.75f, phase);
    flown_->AttackBoss(kFlightDamage, kFlightCoins, static_cast<WoundID>(kFlightWound), WeaponID::SmashHammer,
                       flown_->head.Get());
    co_await Spin({0.0f, -0.3f, 270.0f}, kSkyStep, kSkySteps, true);
    if (!flown_ || !flown_->body) co_return RestoreBoss();
    MoveBody({skyX, 0.65f, 0.0f}, 0.0f, phase);
    co_await Spin({0.0f, -0.3f, 270.0f}, kSkyStep, kSkySteps, true);
    if (!flown_ || !flown_->body) co_return RestoreBoss();
    const Vector3 landing = flown_->body->transform().position();
    if (landingEffectPrefab) PlayScene::InstantiateManaged(landingEffectPrefab.Get(), landing, engine::Quaternion::identity);
    if (landingSound) OrloTool::PlaySound(landingSound.shared(), landing);
    co_await engine::WaitForSeconds(kSkyLandingWait);
    if (flown_ && flown_->body) {
        engine::GameObject& body = flown_->body->gameObject();
        OrloTool::RotateTo(body, Vector3::zero, 0.05f);
        OrloTool::ScaleTo(body, Vector3::one, 0.05f);
        co_await engine::WaitForSeconds(0.05f);
    }
    RestoreBoss();
}

engine::Coroutine SmashHammerWeaponScript::WaitAndMakeBossFlyForward() {
    if (!PrepareFlight()) co_return;
    const float phase = kRoomStep * static_cast<float>(kRoomSteps);
    const float roomX = engine::Random::Range(-0.8f, 0.8f);
    MoveBody({roomX, 2.9f, 0.0f}, 1.4f, phase);
    co_await Spin({0.0f, 0.0f, 270.0f}, kRoomStep, kRoomSteps, false);
    if (!flown_ || !flown_->body) co_return RestoreBoss();
    MoveBody(Vector3::zero, 2.0f, phase);
    co_await Spin({0.0f, -0.3f, 270.0f}, kRoomStep, kRoomSteps, true);
    if (!flown_ || !flown_->body) co_return RestoreBoss();
    engine::Transform& body = flown_->body->transform();
    if (crackPrefab) {
        const PlayScene* scene = PlayScene::instance.Get();
        const engine::Camera* camera = scene != nullptr ? scene->mainCamera.Get() : nullptr;
        const float nearZ = camera != nullptr ? camera->transform().position().z + camera->nearClipPlane : body.position().z;
        engine::GameObject* crack = engine::Object::Instantiate(crackPrefab.Get());
        crack->transform().SetPosition({body.position().x, body.position().y, nearZ});
        crack->transform().Rotate({0.0f, 0.0f, engine::Random::Range(0.0f, 360.0f)});
    }
    if (PlayScene* scene = PlayScene::instance.Get(); scene != nullptr && scene->cameraScript) {
        scene->cameraScript->shakeCamera(0.3f, 0.03f);
    }
    auto* rb = body.gameObject().GetComponent<engine::Rigidbody>();
    if (crashSound) OrloTool::PlaySound(crashSound.shared(), body.position());
    if (rb != nullptr) rb->constraints = engine::RigidbodyConstraints::FreezeAll;
    co_await engine::WaitForSeconds(kCrashHold);
    if (!flown_ || !flown_->body) co_return RestoreBoss();
    if (crashSound) OrloTool::PlaySound(crashSound.shared(), flown_->body->transform().position());
    if (auto* held = flown_->body->GetComponent<engine::Rigidbody>()) {
        held->constraints = engine::RigidbodyConstraints::FreezePositionZ | engine::RigidbodyConstraints::FreezeRotationX |
                            engine::RigidbodyConstraints::FreezeRotationY;
    }
    MoveBody({roomX, -0.2f, 0.0f}, 1.0f, phase);
    co_await Spin({0.0f, 0.0f, 270.0f}, kRoomStep, kRoomSteps, false);
    RestoreBoss();
}

}  // namespace game
