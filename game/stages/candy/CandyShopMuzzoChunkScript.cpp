/*
 * Counts a hit whenever a weapon or a boss part starts touching this object. Contacts count per
 * piece, so one weapon striking two pieces adds two.
 */
#include "game/stages/candy/CandyShopMuzzoChunkScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/stages/StageKit.h"
#include "game/stages/candy/CandyShopNames.h"

namespace game {

void CandyShopMuzzoChunkScript::OnCollisionEnter(const engine::Collision& contact) {
    const engine::GameObject* other = contact.gameObject.Get();
    if (other != nullptr && (other->CompareTag("Weapon") || stages::IsBossPart(*other))) ++candyshop::tally.muzzoHits;
}

}  // namespace game
