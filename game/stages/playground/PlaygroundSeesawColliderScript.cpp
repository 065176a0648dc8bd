/*
 * Gives a boss part that bumps this collider a small random chance to flip the linked seesaw,
 * through the same path as a tap.
 */
#include "game/stages/playground/PlaygroundSeesawColliderScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/play/StageProps.h"
#include "game/stages/playground/PlaygroundKit.h"
#include "game/stages/playground/PlaygroundSeesawScript.h"

namespace game {

void PlaygroundSeesawColliderScript::Reflect(engine::TypeBuilder<PlaygroundSeesawColliderScript>& type) {
    type.Field("seesawObject", &PlaygroundSeesawColliderScript::seesawObject)
        .Field("flipThreshold", &PlaygroundSeesawColliderScript::flipThreshold);
}

void PlaygroundSeesawColliderScript::OnCollisionEnter(const engine::Collision& collision) {
    // The draw comes first, so most contacts end here at the default. A threshold of 0 lets all
    // through and 19 lets none.
    if (engine::Random::Range(1, 20) <= flipThreshold) return;
    if (!collision.gameObject || !playground::IsBossPart(*collision.gameObject) || !seesawObject) return;
    auto* seesaw = seesawObject->GetComponent<PlaygroundSeesawScript>();
    // A true result from checkSeesaw blocks the flip, and the hit is counted only when a flip
    // follows.
    if (seesaw == nullptr || seesaw->checkSeesaw()) return;
    StageProps::CountHit(*seesawObject);
    seesaw->flipSeesaw();
}

}  // namespace game
