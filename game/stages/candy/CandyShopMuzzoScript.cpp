/*
 * Moves the figure between a hidden and a shown position and switches his pieces between frozen
 * and physical. Awake saves the starting pose and hides him; ShowMuzzo and HideMuzzo start the
 * coroutines that move the root. The pieces are frozen during both moves and become live only once
 * he has settled. isShown stays set from the call to ShowMuzzo until MoveMuzzoOut has finished, so
 * he can't be shown again while still going down.
 */
#include "game/stages/candy/CandyShopMuzzoScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/stages/candy/CandyShopNames.h"

namespace game {

using engine::Vector3;

void CandyShopMuzzoScript::Reflect(engine::TypeBuilder<CandyShopMuzzoScript>& type) {
    type.Field("partObject1", &CandyShopMuzzoScript::partObject1)
        .Field("partObject2", &CandyShopMuzzoScript::partObject2)
        .Field("partObject3", &CandyShopMuzzoScript::partObject3)
        .Field("partObject4", &CandyShopMuzzoScript::partObject4)
        .Field("partObject5", &CandyShopMuzzoScript::partObject5)
        .Field("partObject6", &CandyShopMuzzoScript::partObject6)
        .Field("hiddenLocalPosition", &CandyShopMuzzoScript::hiddenLocalPosition)
        .Field("shownLocalPosition", &CandyShopMuzzoScript::shownLocalPosition);
}

// The order must stay fixed: savedRotations and savedLocalPositions use the same indices. Entries
// may be null, and each user skips those.
std::array<engine::GameObject*, CandyShopMuzzoScript::kPieces> CandyShopMuzzoScript::Pieces() const {
    return {partObject1.Get(), partObject2.Get(), partObject3.Get(), partObject4.Get(), partObject5.Get(), partObject6.Get()};
}

void CandyShopMuzzoScript::Awake() {
    const auto pieces = Pieces();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i] == nullptr) continue;
        // Rotations are saved in world space and positions relative to the parent; MoveMuzzoOut
        // has to restore each in the same space.
        savedRotations[i] = pieces[i]->transform().rotation();
        savedLocalPositions[i] = pieces[i]->transform().localPosition();
    }
    SetLive(false);
    transform().SetLocalPosition(hiddenLocalPosition);
}

// Live means colliders on and bodies driven by physics. Otherwise the bodies are kinematic and
// simply follow the root.
void CandyShopMuzzoScript::SetLive(bool live) {
    for (engine::GameObject* piece : Pieces()) {
        if (piece == nullptr) continue;
        if (auto* collider = piece->GetComponent<engine::Collider>()) collider->enabled = live;
        if (auto* body = piece->GetComponent<engine::Rigidbody>()) body->isKinematic = !live;
    }
}

void CandyShopMuzzoScript::EnableMuzzo() { SetLive(true); }
void CandyShopMuzzoScript::DisableMuzzo() { SetLive(false); }

void CandyShopMuzzoScript::ShowMuzzo() {
    if (isShown) return;
    isShown = true;
    ++candyshop::tally.muzzoShows;
    StartCoroutine(MoveMuzzoIn());
}

void CandyShopMuzzoScript::HideMuzzo() {
    if (isShown) StartCoroutine(MoveMuzzoOut());
}

void CandyShopMuzzoScript::Raise(float dy) {
    Vector3 at = transform().localPosition();
    at.y += dy;
    transform().SetLocalPosition(at);
}

engine::Coroutine CandyShopMuzzoScript::MoveMuzzoIn() {
    float speed = kRiseSpeed;
    // The test includes equality, so this loop ends with him strictly above his place and the next
    // one has a height to bring him down from.
    while (transform().localPosition().y <= shownLocalPosition.y) {
        Raise(speed * engine::Time::deltaTime());
        co_await engine::NextFrame{};
    }
    Vector3 at = transform().localPosition();
    at.z = shownLocalPosition.z;
    transform().SetLocalPosition(at);
    // He rises on past his place, stops about 0.1 above it and drops back.
    while (transform().localPosition().y > shownLocalPosition.y) {
        // Braking from 2 at 20 per second takes 0.1 s to stop, a rise of 2 * 2 / (2 * 20) = 0.1,
        // and about as long again to fall back.
        speed -= kDeceleration * engine::Time::deltaTime();
        Raise(speed * engine::Time::deltaTime());
        co_await engine::NextFrame{};
    }
    // The last step usually ends a little below the target, so the exact position is set before
    // the pieces go live.
    transform().SetLocalPosition(shownLocalPosition);
    EnableMuzzo();
}

engine::Coroutine CandyShopMuzzoScript::MoveMuzzoOut() {
    // Frozen first, so that physics no longer moves the pieces while the root carries them down.
    DisableMuzzo();
    float speed = kRiseSpeed;
    while (transform().localPosition().y > hiddenLocalPosition.y) {
        speed -= kDeceleration * engine::Time::deltaTime();
        Raise(speed * engine::Time::deltaTime());
        // Speed turns negative at the top of a small hop, after about 0.1 s. From then on he has
        // the hidden depth, so he falls at that depth and not at the one he was shown at.
        if (speed < 0.0f) {
            Vector3 at = transform().localPosition();
            at.z = hiddenLocalPosition.z;
            transform().SetLocalPosition(at);
        }
        co_await engine::NextFrame{};
    }
    transform().SetLocalPosition(hiddenLocalPosition);
    const auto pieces = Pieces();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i] == nullptr) continue;
        // The pose is put back only when he is down, so the pieces don't snap into place in view
        // on the way.
        pieces[i]->transform().SetRotation(savedRotations[i]);
        pieces[i]->transform().SetLocalPosition(savedLocalPositions[i]);
    }
    isShown = false;
}

}  // namespace game
