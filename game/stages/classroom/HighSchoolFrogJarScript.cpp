/*
 * Opens the jar on the first click and from then on turns each swipe into a thrown frog. The
 * isJarOpen flag is set once and not cleared here, so later clicks do nothing and swipes before
 * the opening are ignored. ThrowFrog makes the frog as a weapon, places it, and pushes it with the
 * force worked out by ThrowForce.
 */
#include "game/stages/classroom/HighSchoolFrogJarScript.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void HighSchoolFrogJarScript::Reflect(engine::TypeBuilder<HighSchoolFrogJarScript>& type) {
    type.Field("openSound", &HighSchoolFrogJarScript::openSound)
        .Field("throwSound", &HighSchoolFrogJarScript::throwSound)
        .Field("openSprite", &HighSchoolFrogJarScript::openSprite)
        .Field("frogPrefab", &HighSchoolFrogJarScript::frogPrefab)
        .Field("frogSpawnPoint", &HighSchoolFrogJarScript::frogSpawnPoint);
}

void HighSchoolFrogJarScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    if (isJarOpen) return;
    if (openSound) OrloTool::PlaySound(openSound.shared(), transform().position());
    OrloTool::SwitchImageTo(gameObject(), openSprite);
    isJarOpen = true;
}

void HighSchoolFrogJarScript::SwipeAction(const engine::Vector2& direction, float strength) {
    if (isJarOpen) ThrowFrog(direction, strength);
}

// Each axis has its own upper limit, so a strong diagonal swipe can leave at another angle than it
// was drawn. Zero depth keeps the throw in the plane of play.
engine::Vector3 HighSchoolFrogJarScript::ThrowForce(const engine::Vector2& direction, float strength) {
    const engine::Vector2 push = direction * (strength * kForceScale);
    return {std::min(push.x, kMaxForceX), std::min(push.y, kMaxForceY), 0.0f};
}

engine::GameObject* HighSchoolFrogJarScript::ThrowFrog(const engine::Vector2& direction, float strength) {
    // A swipe with almost no strength makes neither sound nor frog.
    if (strength <= 0.01f) return nullptr;
    if (throwSound) OrloTool::PlaySound(throwSound.shared(), transform().position());
    engine::GameObject* frog = WeaponManagerHandler::InstantiateWeapon(frogPrefab.Get());
    if (frog == nullptr) return nullptr;
    engine::Vector3 at = frogSpawnPoint ? frogSpawnPoint->position() : transform().position();
    // The spawn point gives only x and y; its depth is replaced by the weapons' front depth.
    at.z = WeaponScript::kFrontDepth;
    frog->transform().SetPosition(at);
    if (auto* body = frog->GetComponent<engine::Rigidbody>()) {
        body->AddForce(ThrowForce(direction, strength));
        // Taking 0.5 off the draw lets the frog spin either way: 0.75 gives a quarter of
        // kSpinTorque, 0.25 the same backwards.
        body->AddTorque({0.0f, 0.0f, (engine::Random::value() - 0.5f) * kSpinTorque});
    }
    return frog;
}

}  // namespace game
