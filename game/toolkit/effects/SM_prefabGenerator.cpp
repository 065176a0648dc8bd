/*
 * Raises a count below 1 to 1 before the base class's Start runs.
 */
#include "game/toolkit/effects/SM_prefabGenerator.h"

namespace game {

void SM_prefabGenerator::Start() {
    if (count <= 0) count = 1;
    PrefabGenerator::Start();
}

}  // namespace game
