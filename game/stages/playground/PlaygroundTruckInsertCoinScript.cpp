/*
 * Takes the payment first and stops there if it fails, so the purchase count, the prop hit and the
 * cone follow only a paid coin.
 */
#include "game/stages/playground/PlaygroundTruckInsertCoinScript.h"

#include "engine/core/GameObject.h"
#include "game/play/StageProps.h"
#include "game/stages/playground/PlaygroundTruckScript.h"

namespace game {

void PlaygroundTruckInsertCoinScript::InsertCoinAction() {
    if (!PayIfAffordable()) return;
    ++purchases;
    StageProps::CountHit(gameObject());
    if (auto* truck = GetComponent<PlaygroundTruckScript>()) truck->ShowIceCreamCone();
}

}  // namespace game
