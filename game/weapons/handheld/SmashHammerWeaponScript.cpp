/*
 * Adds two things to the slash weapon: a swing that runs by itself and a knock-out blow that
 * launches the boss. Update advances the swing and turns the hammer, while DoSlash only moves it.
 * Each contact is offered to TrySmash before the ordinary hit. A successful smash marks the boss
 * busy, remembers it in flown_ and starts one of two coroutines, which hand the boss to flight_;
 * OnDestroy gives it back if the hammer goes first.
 */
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
// The hammer's boss comes back down a little sooner than the twinkle of a sky flight.
constexpr float kSkyLandingWait = 1.8f;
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
    // With the default swingTime the timer starts at the lower end and is falling, so the very
    // first step already counts as a turn and gives sound and puff.
    if (StepSwing(swingTimer, swingingUp, swingTime, engine::Time::deltaTime())) {
        if (swingSound) OrloTool::PlaySound(swingSound.shared(), transform().position());
        if (engine::GameObject* puff = GetExplosionPrefabOnWall()) {
            PlayScene::InstantiateManaged(puff, transform().position(), transform().rotation());
        }
    }
    // The timer is scaled to an angle: at -0.5 with a swingTime of 1 and a swingAngle of 75 the
    // hammer stands at -37.5 degrees. swingTime is a divisor here and must be above zero.
    TurnAboutGrip(swingTimer / swingTime * swingAngle);
}

void SmashHammerWeaponScript::DoSlash(engine::GameObject*, const Vector3&, const Vector3& current) {
    if (trailParticles) trailParticles->enableEmission = isSlashing;
    // The offset has to turn with the hammer here. When slashOffset has no x part, this draws the
    // grip used by TurnAboutGrip to the finger.
    GlideTurned(current);
}

Vector3 SmashHammerWeaponScript::ThrowVelocity(const Vector3& velocity) const {
    // Sideways speed is tripled first and the lift is applied after: with an explosionForce of 5,
    // (2, -1, 0) becomes (6, 5, 0).
    return SlashWeaponScript::ThrowVelocity({velocity.x * 3.0f, velocity.y, velocity.z});
}

void SmashHammerWeaponScript::OnTriggerEnter(engine::Collider& other) {
    // The order matters. An ordinary hit would start the cool-down, and TrySmash refuses while
    // that runs. The other way round, a smash starts the cool-down itself, which keeps the same
    // contact from dealing damage a second time.
    TrySmash(other);
    SlashWeaponScript::OnTriggerEnter(other);
}

bool SmashHammerWeaponScript::TrySmash(engine::Collider& other) {
    if (hitCooldownTimer > 0.0f || !other.gameObject().CompareTag(OrloConst::bossTag)) return false;
    BossScript* current = PlayScene::CurrentBoss();
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    // Only a blow that covers all the remaining health goes on: damage 50 smashes a boss with 50
    // left, but not one with 51. A busy boss is refused, so a second flight cannot start over a
    // running one. isSlashing is not asked, so a slow hammer can smash too.
    if (current == nullptr || damage[level] < current->currentHP || current->IsBossDead() || current->isBusy) {
        return false;
    }
    current->isBusy = true;
    flown_ = current;
    hitCooldownTimer = hitCooldown;
    PlayClipSet(bossHitSound, transform().position());
    // Tested again after the damage, which may remove the part, because the effect needs its
    // position.
    const engine::Ref<engine::GameObject> part = &other.gameObject();
    SendBossDamage(part->GetComponent<BodyPart>());
    if (engine::GameObject* effect = GetExplosionPrefabOnBoss(); effect != nullptr && part) {
        DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                    part->transform().position());
    }
    StartCoroutine(isOutdoors() ? "WaitAndMakeBossFly" : "WaitAndMakeBossFlyForward");
    return true;
}

// One description serves both routes; Begin and the flight that follows each get a freshly built
// copy.
BossLaunchFlight::Look SmashHammerWeaponScript::FlightLook() const {
    BossLaunchFlight::Look look;
    look.trailPrefab = flightTrailPrefab;
    look.flightSound = flightSound;
    look.skyEndPrefab = landingEffectPrefab;
    look.skyEndSound = landingSound;
    look.skyAwayTime = kSkyLandingWait;
    look.crackPrefab = crackPrefab;
    look.screenHitSound = crashSound;
    look.skyHitWeapon = WeaponID::SmashHammer;
    return look;
}

void SmashHammerWeaponScript::OnDestroy() {
    // A hammer put away in mid-flight must not leave the boss stiff and busy for good.
    flight_.Restore();
    if (flown_) flown_->isBusy = false;
    flown_ = nullptr;
    SlashWeaponScript::OnDestroy();
}

engine::Coroutine SmashHammerWeaponScript::WaitAndMakeBossFly() {
    if (!flight_.Begin(flown_.Get(), GetComponent<engine::Collider>(), FlightLook())) {
        // TrySmash has already marked the boss busy, so the mark is taken back when the flight
        // does not begin. Otherwise later smashes would fail their isBusy test.
        if (flown_) flown_->isBusy = false;
        co_return;
    }
    co_await flight_.Sky(FlightLook());
    // Once the flight is over the boss is let go, so that a later OnDestroy does not clear an
    // isBusy that something else has set.
    flown_ = nullptr;
}

engine::Coroutine SmashHammerWeaponScript::WaitAndMakeBossFlyForward() {
    if (!flight_.Begin(flown_.Get(), GetComponent<engine::Collider>(), FlightLook())) {
        if (flown_) flown_->isBusy = false;
        co_return;
    }
    co_await flight_.Room(FlightLook());
    flown_ = nullptr;
}

}  // namespace game
