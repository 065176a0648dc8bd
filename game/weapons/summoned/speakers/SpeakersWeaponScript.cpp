/*
 * Runs a speaker that is silent until dragged, then plays a tune, dances and sends out blasts
 * until the tune's time is up. startMusic sets isPlaying and starts three coroutines: one to stop
 * the music, one for the blasts and one for the dance. The last two loop on isPlaying, so
 * stopMusic ends them by clearing it. Removal watches the same flag, and DestroyWeapon only asks
 * for it.
 */
#include "game/weapons/summoned/speakers/SpeakersWeaponScript.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "game/boss/BodyPart.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

using engine::Vector3;

// The coroutines registered here are those started by name; stopMusicAfter and doSpeakerDance are
// started by a direct call and need no entry.
void SpeakersWeaponScript::Reflect(engine::TypeBuilder<SpeakersWeaponScript>& type) {
    type.Field("musicClips", &SpeakersWeaponScript::musicClips)
        .Field("blastIntervals", &SpeakersWeaponScript::blastIntervals)
        .Field("removalEffectPrefab", &SpeakersWeaponScript::removalEffectPrefab)
        .Field("colliderDelay", &SpeakersWeaponScript::colliderDelay)
        .Field("musicTime", &SpeakersWeaponScript::musicTime)
        .Coroutine("waitAndEnableCollider", &SpeakersWeaponScript::waitAndEnableCollider)
        .Coroutine("doExplosionsWhileMusicPlays", &SpeakersWeaponScript::doExplosionsWhileMusicPlays)
        .Coroutine("waitAndDestroy", &SpeakersWeaponScript::waitAndDestroy);
}

// The remainder is cut off so that the tune stops at the end of a play: 10 seconds of music and a
// tune of 3 give 10 - 1 = 9, three plays. A tune of 12 gives 0, as no whole play fits. The negated
// test also turns away a length that is not a number.
std::optional<float> SpeakersWeaponScript::MusicRunTime(float music, float length) {
    if (!(length > 0.0f)) return std::nullopt;
    return music - std::fmod(music, length);
}

void SpeakersWeaponScript::Start() {
    WeaponScript::Start();
    draggable = GetComponent<DraggableObject>();
    musicPlayer = GetComponent<AudioRepeatScript>();
    // The collider stays off for colliderDelay, so the new speaker touches nothing until then.
    if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = false;
    StartCoroutine("waitAndEnableCollider");
}

engine::Coroutine SpeakersWeaponScript::waitAndEnableCollider() {
    co_await engine::WaitForSeconds(colliderDelay);
    if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = true;
}

// The drag is polled, so a speaker still held when its tune ends starts another one.
void SpeakersWeaponScript::Update() {
    if (draggable && draggable->isBeingDragged && !isPlaying) startMusic();
}

void SpeakersWeaponScript::startMusic() {
    // Only tunes that have a length can be looped and stopped: a speaker without one stays silent.
    std::vector<const engine::ResourceRef<engine::AudioClip>*> playable;
    for (const auto& clip : musicClips) {
        if (clip && clip.shared()->length() > 0.0f) playable.push_back(&clip);
    }
    if (playable.empty()) return;
    const auto& tune = *playable[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(playable.size())))];
    const float length = tune.shared()->length();
    // Must be set before the coroutines start: the dance tests it before its first step and would
    // end at once.
    isPlaying = true;
    startSoundEffectPS();
    if (musicPlayer) {
        musicPlayer->clip = tune.shared();
        musicPlayer->repeatInterval = length;
        musicPlayer->StartLoop();
    }
    // MusicRunTime has a value here because the filter above kept only tunes longer than zero.
    StartCoroutine(stopMusicAfter(*MusicRunTime(musicTime, length)));
    StartCoroutine("doExplosionsWhileMusicPlays");
    StartCoroutine(doSpeakerDance(kDanceStep));
}

void SpeakersWeaponScript::stopMusic() {
    isPlaying = false;
    stopSoundEffectPS();
    if (musicPlayer) musicPlayer->StopLoop();
}

void SpeakersWeaponScript::startSoundEffectPS() {
    for (auto* emitter : GetComponentsInChildren<engine::ParticleEmitter>()) emitter->emit = true;
}

void SpeakersWeaponScript::stopSoundEffectPS() {
    for (auto* emitter : GetComponentsInChildren<engine::ParticleEmitter>()) emitter->emit = false;
}

engine::Coroutine SpeakersWeaponScript::stopMusicAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    stopMusic();
}

// The first blast goes off at once, the next ones after each interval: at 0, 0.5, 1 second and so
// on with the default. The level picks the interval, so it must be 0 or 1.
engine::Coroutine SpeakersWeaponScript::doExplosionsWhileMusicPlays() {
    do {
        DoExplosionWithDamage(explosionRadius, explosionForce, explosionUpwardsModifier, transform().position());
        co_await engine::WaitForSeconds(blastIntervals[static_cast<std::size_t>(weaponLevelInInt())]);
    } while (isPlaying);
}

void SpeakersWeaponScript::DoExplosionWithDamage(float radius, float force, float upwardsModifier, const Vector3& point) {
    // A force of 1 or less skips the whole blast, damage and tally included.
    if (force <= 1.0f) return;
    SummonedTally::Count(&SummonedTally::speakerBlasts, "speakerBlasts");
    for (const auto& collider : engine::Physics::OverlapSphere(point, radius)) {
        if (!collider) continue;
        // Only the body is hurt, so one blast hurts the boss once.
        if (auto* part = collider->GetComponent<BodyPart>(); part != nullptr && part->bodyPartType == BodyPartType::Body) {
            SendBossDamage(part);
        }
        // Checked again because the damage just sent may have removed the collider.
        if (!collider) continue;
        if (auto* body = collider->GetComponent<engine::Rigidbody>()) body->AddExplosionForce(force, point, radius, upwardsModifier);
    }
}

// The resting scale is read once, and every bounce goes back to it before isPlaying is tested. The
// dance therefore ends at rest, and the 0.1 stretch doesn't add up from bounce to bounce.
engine::Coroutine SpeakersWeaponScript::doSpeakerDance(float stepTime) {
    const Vector3 rest = transform().localScale();
    while (isPlaying) {
        OrloTool::ScaleTo(gameObject(), {rest.x, rest.y + 0.1f, rest.z}, stepTime);
        co_await engine::WaitForSeconds(stepTime);
        OrloTool::ScaleTo(gameObject(), rest, stepTime);
        co_await engine::WaitForSeconds(stepTime);
    }
}

void SpeakersWeaponScript::DestroyWeapon() {
    // The timer, the cap and the rings may each ask while the music plays: one wait is enough.
    if (leaving_ || isDestroyed) return;
    leaving_ = true;
    StartCoroutine("waitAndDestroy");
}

// Waits at least one poll of 0.1 seconds, even for a silent speaker, then until the music has
// stopped.
engine::Coroutine SpeakersWeaponScript::waitAndDestroy() {
    do {
        co_await engine::WaitForSeconds(kRemovalPoll);
    } while (isPlaying);
    if (removalEffectPrefab) {
        PlayScene::InstantiateManaged(removalEffectPrefab.Get(), transform().position(), transform().rotation());
    }
    // The base version is called by name: this class's own DestroyWeapon would return at once, as
    // leaving_ is already set.
    WeaponScript::DestroyWeapon();
}

}  // namespace game
