/*
 * Keeps a wheel of flames turning and burns the boss through the trigger events of those flames.
 * Start spins the wheel up and subscribes one handler to every flame, and OnDestroy takes it off
 * again. The flames share one damage timer and one sound timer, so contact with several at once
 * doesn't multiply the hits. Each paid hit kicks the wheel, and its speed in turn shortens the
 * wait for the next sound. Alongside this, a burn clock adds up toward an objective until Update
 * clears it.
 */
#include "game/weapons/summoned/torch/SpinningTorchWeaponScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/summoned/SpinningTorchFlameScript.h"
#include "game/weapons/summoned/SummonedParts.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

void SpinningTorchWeaponScript::Reflect(engine::TypeBuilder<SpinningTorchWeaponScript>& type) {
    type.Field("spinnerName", &SpinningTorchWeaponScript::spinnerName)
        .Field("damageCooldown", &SpinningTorchWeaponScript::damageCooldown)
        .Field("maxSpin", &SpinningTorchWeaponScript::maxSpin)
        .Field("soundCooldownScale", &SpinningTorchWeaponScript::soundCooldownScale)
        .Field("burnSpinImpulse", &SpinningTorchWeaponScript::burnSpinImpulse);
}

void SpinningTorchWeaponScript::Start() {
    WeaponScript::Start();
    burnTime = 0.0f;
    lastBurnTime = 0.0f;
    spinner = summoned::FindPart(&gameObject(), spinnerName);
    if (auto* body = spinner ? spinner->GetComponent<engine::Rigidbody>() : nullptr) {
        // The cap is set before the first spin; the default of 18 leaves room for the start at 10
        // and for later kicks.
        body->maxAngularVelocity = maxSpin;
        body->AddTorque({0.0f, 0.0f, kStartSpin}, engine::ForceMode::VelocityChange);
    }
    for (auto* flame : GetComponentsInChildren<SpinningTorchFlameScript>()) {
        flame->flameTriggered.Subscribe(this, &SpinningTorchWeaponScript::FlameTriggerHelper);
    }
}

// Mirrors the subscriptions of Start, so no flame keeps a handler to a torch that is gone.
void SpinningTorchWeaponScript::OnDestroy() {
    for (auto* flame : GetComponentsInChildren<SpinningTorchFlameScript>()) {
        flame->flameTriggered.Unsubscribe(this, &SpinningTorchWeaponScript::FlameTriggerHelper);
    }
    WeaponScript::OnDestroy();
}

void SpinningTorchWeaponScript::Update() {
    const float dt = engine::Time::deltaTime();
    // Both timers run down even with no boss on stage, and may go below zero; ready means zero or
    // less.
    damageTimer -= dt;
    soundTimer -= dt;
    const BossScript* boss = PlayScene::CurrentBoss();
    if (boss == nullptr) return;
    const engine::Transform* body = boss->bodyTransform();
    if (boss->IsBeingDragged() || (body != nullptr && body->position().y < LyingLowY())) {
        burnTime = 0.0f;
        // Zero marks that no count is running, so the next contact starts afresh and the time
        // between adds nothing.
        lastBurnTime = 0.0f;
    }
}

// Gives -0.7 on most layouts and -0.7 - 0.333 = -1.033 on the 4:3 one.
float SpinningTorchWeaponScript::LyingLowY() {
    constexpr int kFourByThreeLayout = 2;
    return GameModel::screenRatio == kFourByThreeLayout ? kLyingLowY - kFourByThreeDrop : kLyingLowY;
}

// Deliberately empty: bumping into the torch does nothing here, since burns come from the flames
// alone.
void SpinningTorchWeaponScript::OnCollisionEnter(const engine::Collision&) {}

// Signed speed about the z axis, or 0 when there is no wheel or it has no rigidbody.
float SpinningTorchWeaponScript::SpinnerSpin() const {
    const auto* body = spinner ? spinner->GetComponent<engine::Rigidbody>() : nullptr;
    return body != nullptr ? body->angularVelocity().z : 0.0f;
}

void SpinningTorchWeaponScript::FlameTriggerHelper(engine::Collider& other) {
    engine::GameObject& hit = other.gameObject();
    if (!hit.CompareTag(OrloConst::bossTag) || isDestroyed) return;
    const float now = engine::Time::time();
    // The first contact of a count only sets the mark, so it adds 0 seconds.
    if (lastBurnTime == 0.0f) lastBurnTime = now;
    burnTime += now - lastBurnTime;
    lastBurnTime = now;
    // burnTime isn't cleared here, so later contacts ask again until Update resets the count.
    if (burnTime >= kObjectiveBurnTime) {
        if (GameModel* model = GameModel::instance.Get()) {
            model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kBurnObjective));
        }
    }
    const engine::Vector3 partPosition = other.transform().position();
    // Damage, kick, blast and new cool-down go together, while the burn clock above and the sound
    // below run on every contact, whether or not a hit is paid.
    if (damageTimer <= 0.0f) {
        if (auto* body = spinner ? spinner->GetComponent<engine::Rigidbody>() : nullptr) {
            body->AddTorque({0.0f, 0.0f, burnSpinImpulse}, engine::ForceMode::Impulse);
        }
        SendBossDamage(hit.GetComponent<BodyPart>());
        SummonedTally::Count(&SummonedTally::torchBurns, "torchBurns");
        damageTimer = damageCooldown[static_cast<std::size_t>(weaponLevelInInt())];
        DoExplosion(GetExplosionPrefabOnBoss(), explosionForce, explosionTorque, explosionRadius,
                    explosionUpwardsModifier, partPosition);
    }
    if (soundTimer <= 0.0f) {
        PlayClipSet(bossHitSound, transform().position());
        const float spin = maxSpin > 0.0f ? SpinnerSpin() / maxSpin : 0.0f;
        // With a scale of 1 and a cap of 18, a spin of 9 waits 0.5 seconds and a spin of 18
        // doesn't wait at all. A wheel turning the other way has a negative share and waits longer
        // than the scale.
        soundTimer = soundCooldownScale * (1.0f - spin);
    }
}

void SpinningTorchWeaponScript::DestroyWeapon() {
    // A call that finds the torch already destroyed spawns no wall blast, but still reaches the
    // base.
    if (!isDestroyed) {
        PlayScene::InstantiateManaged(GetExplosionPrefabOnWall(), transform().position(), transform().rotation());
    }
    WeaponScript::DestroyWeapon();
}

}  // namespace game
