/*
 * Wears the speaker down with hard hits until it breaks, and keeps bodies from settling on top of
 * it. OnCollisionEnter counts hits while any are left and afterwards passes collisions to
 * OnBrokenCollisionEnter, which subclasses may override. Separately, OnCollisionStay times each
 * resting collider in the resting list, LetThrough moves it to letThrough and turns off its
 * collisions with the speaker, and FixedUpdate turns them on again once it is clear.
 */
#include "game/stages/classroom/HighSchoolSpeakerScript.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/core/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/PlayScene.h"
#include "game/play/StageProps.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void HighSchoolSpeakerScript::Reflect(engine::TypeBuilder<HighSchoolSpeakerScript>& type) {
    type.Field("hitSound", &HighSchoolSpeakerScript::hitSound)
        .Field("soundWavePrefab", &HighSchoolSpeakerScript::soundWavePrefab)
        .Field("waveAnchor", &HighSchoolSpeakerScript::waveAnchor)
        .Field("brokenSprite", &HighSchoolSpeakerScript::brokenSprite)
        .Field("brokenEffectPrefab", &HighSchoolSpeakerScript::brokenEffectPrefab)
        .Field("hitsToBreak", &HighSchoolSpeakerScript::hitsToBreak)
        .Field("hitCooldown", &HighSchoolSpeakerScript::hitCooldown)
        .Field("minHitSpeedSqr", &HighSchoolSpeakerScript::minHitSpeedSqr)
        .Field("restTime", &HighSchoolSpeakerScript::restTime)
        .Field("restSpeed", &HighSchoolSpeakerScript::restSpeed);
}

void HighSchoolSpeakerScript::Start() {
    hitsLeft = hitsToBreak;
    canBeHit = true;
    isBroken = false;
}

void HighSchoolSpeakerScript::OnCollisionEnter(const engine::Collision& collision) {
    if (hitsLeft < 1) {
        OnBrokenCollisionEnter(collision);
        return;
    }
    const engine::Rigidbody* body = collision.rigidbody.Get();
    // The limit is a squared speed, which saves a square root: with 30, a body at speed 5 (25) is
    // ignored and one at 6 (36) counts. Things without a rigidbody do no harm.
    if (!canBeHit || body == nullptr || body->velocity().sqrMagnitude() <= minHitSpeedSqr) return;
    hitsLeft -= 1;
    // Blocks further hits until DelayAllowHit has run, so one body bouncing on the speaker does
    // not use up several hits at once.
    canBeHit = false;
    StageProps::CountHit(gameObject());
    if (hitSound) OrloTool::PlaySound(hitSound.shared(), transform().position());
    StartCoroutine(DelayAllowHit(hitCooldown));
    // Reached with zero only by the hit that uses up the last one, because later collisions return
    // at the top; the speaker therefore breaks once.
    if (hitsLeft == 0) DestroyWorkingSpeaker();
}

// A body lying still on the speaker's upper half would stay there: the boss stood on the left
// one near the ceiling, bombs came to rest there. After restTime such a collider passes through
// and falls on. What only bumps or slides over it (a swung boss, a thrown bomb) meets it as before.
void HighSchoolSpeakerScript::OnCollisionStay(const engine::Collision& collision) {
    engine::Collider* other = collision.collider.Get();
    const engine::Rigidbody* body = collision.rigidbody.Get();
    if (other == nullptr) return;
    const auto entry = std::find_if(resting.begin(), resting.end(), [other](const auto& r) { return r.first.Get() == other; });
    bool onTop = false;
    if (body != nullptr && !body->isKinematic && body->velocity().sqrMagnitude() < restSpeed * restSpeed) {
        for (const engine::ContactPoint& contact : collision.contacts) {
            const engine::Collider* mine = contact.thisCollider.Get();
            // One contact above the middle of the speaker's own collider is enough to count as
            // lying on top.
            if (mine != nullptr && contact.point.y > mine->bounds().center.y) onTop = true;
        }
    }
    const float now = engine::Time::time();
    // A body that speeds up or slips off the top loses its entry, and its time starts afresh. One
    // that settles at 10.0 s is let through at the first call from 10.5 s on, but not if it was
    // knocked about at 10.3 s.
    if (!onTop) {
        if (entry != resting.end()) resting.erase(entry);
        return;
    }
    if (entry == resting.end()) {
        resting.emplace_back(other, now);
    } else if (now - entry->second >= restTime) {
        resting.erase(entry);
        LetThrough(*other);
    }
}

void HighSchoolSpeakerScript::OnCollisionExit(const engine::Collision& collision) {
    const engine::Collider* other = collision.collider.Get();
    // Entries whose collider has been destroyed are dropped here as well.
    std::erase_if(resting, [other](const auto& r) { return !r.first || r.first.Get() == other; });
}

void HighSchoolSpeakerScript::LetThrough(engine::Collider& other) {
    // Collisions are ignored pair by pair, so the speaker still meets everything else. The pairs
    // stay ignored until FixedUpdate undoes them.
    for (engine::Collider* mine : GetComponents<engine::Collider>()) engine::Physics::IgnoreCollision(*mine, other, true);
    letThrough.emplace_back(&other);
}

void HighSchoolSpeakerScript::FixedUpdate() {
    if (letThrough.empty()) return;
    const auto colliders = GetComponents<engine::Collider>();
    // Returning true forgets the collider. A destroyed one has nothing to restore, and one still
    // overlapping any of the speaker's colliders has to wait.
    std::erase_if(letThrough, [&](const engine::Ref<engine::Collider>& held) {
        engine::Collider* other = held.Get();
        if (other == nullptr) return true;
        engine::Bounds theirs = other->bounds();
        // The small margin makes sure of a gap before collisions return; restored during an
        // overlap, they would push the two bodies apart abruptly.
        theirs.Expand(0.04f);
        for (const engine::Collider* mine : colliders) {
            if (mine->bounds().Intersects(theirs)) return false;
        }
        for (engine::Collider* mine : colliders) engine::Physics::IgnoreCollision(*mine, *other, false);
        return true;
    });
}

void HighSchoolSpeakerScript::OnBrokenCollisionEnter(const engine::Collision&) {}

engine::Coroutine HighSchoolSpeakerScript::DelayAllowHit(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    canBeHit = true;
}

// Subclasses that override this call it first and then add their own changes.
void HighSchoolSpeakerScript::DestroyWorkingSpeaker() {
    SwitchToBrokenImage();
    isBroken = true;
    if (brokenEffectPrefab) {
        PlayScene::InstantiateManaged(brokenEffectPrefab.Get(), transform().position(), engine::Quaternion::identity);
    }
}

void HighSchoolSpeakerScript::SwitchToBrokenImage() {
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    const std::string name{engine::Trim(brokenSprite)};
    if (sprite == nullptr || name.empty()) return;
    // The sprite is changed only if the lookup gives an id above 0; otherwise the speaker keeps
    // its current image.
    if (sprite->GetSpriteIdByName(name) > 0) sprite->SetSprite(name);
}

void HighSchoolSpeakerScript::playSoundWavePS() {
    if (!soundWavePrefab || !waveAnchor) return;
    if (engine::GameObject* wave = PlayScene::InstantiateManaged(soundWavePrefab.Get(), waveAnchor->position(),
                                                                  engine::Quaternion::identity)) {
        // Parented to the anchor, the waves follow it if it moves.
        wave->transform().SetParent(waveAnchor.Get());
    }
}

}  // namespace game
