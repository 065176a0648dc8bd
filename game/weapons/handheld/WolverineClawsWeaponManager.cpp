#include "game/weapons/handheld/WolverineClawsWeaponManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/WeaponScript.h"

namespace game {

WeaponScript* WolverineClawsWeaponManager::CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                                                        const engine::Vector3& current, float force, TouchType type) {
    WeaponScript* glove = SlashWeaponManager::CreateWeapon(touched, start, current, force, type);
    // A glove parked off screen would strike nothing: it appears where the finger came down.
    if (glove != nullptr) glove->transform().SetPosition({current.x, current.y, WeaponScript::kFrontDepth});
    return glove;
}

}  // namespace game
