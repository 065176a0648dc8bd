/*
 * Moves a held weapon and turns its motion into hits. DoSlash moves the object, the
 * CheckSlashingVelocity coroutine measures that motion on its own clock and sets isSlashing, and
 * OnTriggerEnter passes a contact to HitContact only if that flag is set and hitCooldownTimer has
 * run out. GlideTurned, StepSwing and TurnAboutGrip are building blocks for subclasses that swing.
 */
#include "game/weapons/handheld/SlashWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"

namespace game {

using engine::Vector3;

void SlashWeaponScript::Reflect(engine::TypeBuilder<SlashWeaponScript>& type) {
    type.Field("trailPrefab", &SlashWeaponScript::trailPrefab)
        .Field("trail", &SlashWeaponScript::trail)
        .Field("trailParticles", &SlashWeaponScript::trailParticles)
        .Field("hitCooldown", &SlashWeaponScript::hitCooldown)
        .Field("hitsBossPartsOnly", &SlashWeaponScript::hitsBossPartsOnly)
        .Field("slashOffset", &SlashWeaponScript::slashOffset)
        .Field("slashSpeedThreshold", &SlashWeaponScript::slashSpeedThreshold)
        .Field("slashCheckInterval", &SlashWeaponScript::slashCheckInterval)
        .Coroutine("CheckSlashingVelocity", &SlashWeaponScript::CheckSlashingVelocity);
}

void SlashWeaponScript::Start() {
    WeaponScript::Start();
    boss = PlayScene::CurrentBoss();
    if (trailPrefab) {
        const auto* sphere = GetComponent<engine::SphereCollider>();
        const Vector3 centre = sphere != nullptr ? sphere->center : Vector3{};
        engine::GameObject* made = engine::Object::Instantiate(trailPrefab.Get());
        // The trail is placed in world space before it is parented, so it starts at the centre of
        // the hit sphere, or at the object's own position when there is no sphere.
        made->transform().SetPosition(transform().position() + centre);
        made->transform().SetParent(&transform(), true);
        trail = made;
        trailParticles = made->GetComponent<engine::ParticleSystem>();
    }
    StartCoroutine("CheckSlashingVelocity");
}

void SlashWeaponScript::Update() {
    // The timer comes to rest a little below zero, which CanHit counts as ready.
    if (hitCooldownTimer >= 0.0f) hitCooldownTimer -= engine::Time::deltaTime();
}

engine::Coroutine SlashWeaponScript::CheckSlashingVelocity() {
    for (;;) {
        const Vector3 position = transform().position();
        // This is a squared distance, not units per second. With the threshold at 0.15, moving 0.4
        // between checks gives 0.16 and counts, while 0.3 gives 0.09 and does not. Changing
        // slashCheckInterval therefore shifts what the threshold means.
        slashSpeed = (position - lastPosition).sqrMagnitude();
        isSlashing = slashSpeed >= slashSpeedThreshold;
        lastPosition = position;
        co_await engine::WaitForSeconds(slashCheckInterval);
    }
}

void SlashWeaponScript::DoSlash(engine::GameObject*, const Vector3&, const Vector3& current) {
    if (trailParticles) trailParticles->enableEmission = isSlashing;
    const Vector3 target{current.x + slashOffset.x, current.y + slashOffset.y, inFrontOfBoss ? kFrontDepth : kBackDepth};
    transform().SetPosition(Vector3::Lerp(transform().position(), target, 0.5f));
}

void SlashWeaponScript::GlideTurned(const Vector3& current) {
    // The offset is turned along with the object: an offset of (0, 1) on an object rotated by 90
    // degrees becomes (-1, 0).
    const Vector3 offset = transform().rotation() * Vector3(slashOffset.x, slashOffset.y, 0.0f);
    const Vector3 target = Vector3(current.x, current.y, kFrontDepth) + offset;
    transform().SetPosition(Vector3::Lerp(transform().position(), target, 0.5f));
}

// The timer is clamped at each end, so overshoot is dropped. With a period of 1 and dt 0.25, a
// rising 0.75 reaches 1, returns true and flips the direction; the next call gives 0.75 and
// returns false.
bool SlashWeaponScript::StepSwing(float& timer, bool& up, float period, float dt) {
    if (up) {
        timer += dt;
        if (timer < period) return false;
        up = false;
        timer = period;
        return true;
    }
    timer -= dt;
    if (timer > -period) return false;
    up = true;
    timer = -period;
    return true;
}

void SlashWeaponScript::TurnAboutGrip(float z) {
    const Vector3 grip = transform().position() + transform().rotation() * Vector3(0.0f, -slashOffset.y, 0.0f);
    // Wrapped so that the object takes the short way round: from 350 to 10 degrees the difference
    // is -340, which becomes 20.
    float turn = z - transform().rotation().eulerAngles().z;
    while (turn > 180.0f) turn -= 360.0f;
    while (turn <= -180.0f) turn += 360.0f;
    transform().RotateAround(grip, {0.0f, 0.0f, 1.0f}, turn);
}

Vector3 SlashWeaponScript::ThrowVelocity(const Vector3& velocity) const {
    Vector3 v = velocity;
    // With an explosionForce of 5, a body falling at -3 leaves at 5, and one already rising at 6
    // leaves at 11. The sideways parts stay as they are.
    v.y = v.y <= explosionForce ? explosionForce : v.y + explosionForce;
    return v;
}

void SlashWeaponScript::OnTriggerEnter(engine::Collider& other) {
    if (!CanHit()) return;
    HitContact(other);
}

void SlashWeaponScript::HitContact(engine::Collider& other) {
    engine::GameObject& hit = other.gameObject();
    hitCooldownTimer = hitCooldown;
    const bool bossPart = hit.CompareTag(OrloConst::bossTag);
    if (!bossPart && hitsBossPartsOnly) return;
    engine::Rigidbody* body = other.attachedRigidbody().Get();
    // The throw is worked out from the velocity before the hit and reused for the torso below, so
    // a struck limb passes its own motion on to the body. Without a Rigidbody the throw starts
    // from rest.
    const Vector3 v = ThrowVelocity(body != nullptr ? body->velocity() : Vector3{});
    if (body != nullptr && !body->isKinematic) body->SetVelocity(v);
    if (engine::GameObject* effect = GetExplosionPrefabOnBoss()) {
        DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                    other.transform().position());
    }
    if (!bossPart) return;
    PlayClipSet(bossHitSound, transform().position(), soundVolume);
    SendBossDamage(hit.GetComponent<BodyPart>());
    BossScript* current = PlayScene::CurrentBoss();
    BodyPart* torso = current != nullptr ? current->body.Get() : nullptr;
    auto* torsoBody = torso != nullptr ? torso->GetComponent<engine::Rigidbody>() : nullptr;
    if (torsoBody == nullptr || torsoBody->isKinematic) return;
    // The torso flies at twice the throw; a limb or the head lifts the whole boss with it.
    torsoBody->SetVelocity(&torso->gameObject() == &hit ? v * 2.0f : v);
}

}  // namespace game
