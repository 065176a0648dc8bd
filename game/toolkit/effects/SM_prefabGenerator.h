#pragma once
// PrefabGenerator that spawns at least twice: a count of 0 or less becomes 1 at Start.

#include "game/toolkit/effects/PrefabGenerator.h"

namespace game {

class SM_prefabGenerator : public PrefabGenerator {
    BRAKKEL_COMPONENT(SM_prefabGenerator, PrefabGenerator)
public:
    void Start() override;
};

}  // namespace game
