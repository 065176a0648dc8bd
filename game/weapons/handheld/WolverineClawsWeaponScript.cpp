/*
 * Shows a strike effect as soon as the glove starts, then waits and hurts one boss part. Update
 * counts up to readyDelay and sets isReady; the trigger handler spends that flag on the first boss
 * part it meets. Trigger stays are passed to the same handler, so a glove that already overlaps
 * the boss when it becomes ready still strikes.
 */
#include "game/weapons/handheld/WolverineClawsWeaponScript.h"

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/boss/BodyPart.h"
#include "game/toolkit/OrloConst.h"

namespace game {

using engine::Vector3;

void WolverineClawsWeaponScript::Reflect(engine::TypeBuilder<WolverineClawsWeaponScript>& type) {
    type.Field("strikeEffectPrefab", &WolverineClawsWeaponScript::strikeEffectPrefab)
        .Field("strikeAnchor", &WolverineClawsWeaponScript::strikeAnchor)
        .Field("strikeSound", &WolverineClawsWeaponScript::strikeSound)
        .Field("readyDelay", &WolverineClawsWeaponScript::readyDelay);
}

void WolverineClawsWeaponScript::Start() {
    WeaponScript::Start();
    SpawnStrike();
}

void WolverineClawsWeaponScript::SpawnStrike() {
    if (!strikeEffectPrefab) return;
    const Vector3 anchor = strikeAnchor ? strikeAnchor->transform().position() : transform().position();
    engine::GameObject* strike = engine::Object::Instantiate(strikeEffectPrefab.Get());
    // The rake comes from one side or the other, tilted toward the glove.
    const int rightTilt = -engine::Random::Range(30, 50);
    // From the left the tilt is 40 plus 0 to 9 degrees, from the right it is negative, starting at
    // -30; the side shifts the effect by one unit to match.
    const bool fromLeft = engine::Random::value() <= 0.5f;
    const float tilt = fromLeft ? 40.0f + static_cast<float>(engine::Random::Range(0, 10)) : static_cast<float>(rightTilt);
    const Vector3 side{fromLeft ? -1.0f : 1.0f, 0.0f, 0.0f};
    strike->transform().SetPosition(anchor + Vector3(0.0f, 1.0f, 0.0f) + side);
    strike->transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, tilt));
    if (auto* particles = strike->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
    PlayClipSet(strikeSound, strike->transform().position());
}

void WolverineClawsWeaponScript::Update() {
    readyTimer += engine::Time::deltaTime();
    if (readyTimer > readyDelay) {
        isReady = true;
        // From -100 the timer would need over 100 seconds to pass readyDelay again, so the glove
        // is armed just once.
        readyTimer = kSpentTimer;
    }
}

void WolverineClawsWeaponScript::OnTriggerEnter(engine::Collider& other) {
    if (!isReady || !other.gameObject().CompareTag(OrloConst::bossTag)) return;
    // Spent before the damage goes out, so a second part touched in the same step is not hurt as
    // well.
    isReady = false;
    SendBossDamage(other.gameObject().GetComponent<BodyPart>());
    AddForceAndTorque(explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                      transform().position());
}

}  // namespace game
