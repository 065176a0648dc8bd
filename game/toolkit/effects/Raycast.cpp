/*
 * Labels the starting prefab at once, because the base class refreshes the label only on a key
 * step.
 */
#include "game/toolkit/effects/Raycast.h"

#include "engine/input/Input.h"

namespace game {

void Raycast::Start() { ShowLabel(); }

float Raycast::SpawnCooldown() const { return 0.1f; }

bool Raycast::NextKeyHeld() const { return engine::Input::GetKey("right"); }

std::string Raycast::LabelText() const { return std::to_string(index); }

}  // namespace game
