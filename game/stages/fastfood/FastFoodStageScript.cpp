/*
 * Runs the base stage's start first, then on the 4:3 layout replaces the root's local position,
 * which carries the objects parented to it along.
 */
#include "game/stages/fastfood/FastFoodStageScript.h"

#include "engine/core/Transform.h"
#include "game/stages/StageLayout.h"

namespace game {

void FastFoodStageScript::Reflect(engine::TypeBuilder<FastFoodStageScript>& type) {
    type.Field("layout43LocalPosition", &FastFoodStageScript::layout43LocalPosition);
}

void FastFoodStageScript::Start() {
    StageScript::Start();
    if (StageLayout::IsFourThree()) transform().SetLocalPosition(layout43LocalPosition);
}

}  // namespace game
