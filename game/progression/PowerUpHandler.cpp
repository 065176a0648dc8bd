/*
 * Start replaces the slot list with one null reference per PowerUpID value, and closing destroys
 * the game object this script sits on.
 */
#include "game/progression/PowerUpHandler.h"

#include "engine/base/EnumInfo.h"
#include "engine/core/GameObject.h"
#include "game/state/PowerUpID.h"

namespace game {

void PowerUpHandler::Reflect(engine::TypeBuilder<PowerUpHandler>& type) { type.Field("powerUpSlots", &PowerUpHandler::powerUpSlots); }

void PowerUpHandler::Start() { powerUpSlots.assign(static_cast<std::size_t>(engine::EnumCount<PowerUpID>()), nullptr); }

void PowerUpHandler::ClosePanelDelegate() { engine::Object::Destroy(&gameObject()); }

}  // namespace game
