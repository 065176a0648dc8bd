/*
 * Gives each chocolate piece a random look and makes its remains match. SetLook stores the choice
 * in remainsSpriteId, and DressRemains reads it later to pick the sprite.
 */
#include "game/weapons/thrown/ChocolateWeaponScript.h"

#include <algorithm>
#include <string>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void ChocolateWeaponScript::Reflect(engine::TypeBuilder<ChocolateWeaponScript>& type) {
    type.Field("remainsSpriteId", &ChocolateWeaponScript::remainsSpriteId);
}

void ChocolateWeaponScript::Start() {
    FoodWeaponScript::Start();
    // It goes with its stage.
    if (const PlayScene* scene = PlayScene::instance.Get()) {
        if (StageScript* stage = scene->GetCurrentStage()) transform().SetParent(&stage->transform());
    }
    // The upper bound is left out, hence the + 1 to include the last look.
    SetLook(engine::Random::Range(1, kLooks + 1));
}

void ChocolateWeaponScript::SetLook(int n) {
    n = std::clamp(n, 1, kLooks);
    OrloTool::SwitchImageTo(gameObject(), std::string(kLookPrefix) + std::to_string(n));
    // Looks count from 1 but the remains table from 0: look 2 uses entry 1.
    remainsSpriteId = n - 1;
}

// A null scale leaves the size as it is. The index is clamped again because remainsSpriteId is a
// registered field and may be set without SetLook.
void ChocolateWeaponScript::DressRemains(engine::GameObject& made, const float* scale) {
    if (scale != nullptr) made.transform().SetLocalScale({*scale, *scale, *scale});
    OrloTool::SwitchImageTo(made, kRemainsSprites[static_cast<std::size_t>(std::clamp(remainsSpriteId, 0, kLooks - 1))]);
}

}  // namespace game
