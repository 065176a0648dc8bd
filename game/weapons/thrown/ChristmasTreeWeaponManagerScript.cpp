/*
 * Puts the tree on the bottom edge of the view, straight below the finger, and gives it no push.
 * CreateWeapon adopts and initialises the instance at that spot; the launch that follows is an
 * empty override, so any movement is left to the tree's own script.
 */
#include "game/weapons/thrown/ChristmasTreeWeaponManagerScript.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponScript.h"

namespace game {

float ChristmasTreeWeaponManagerScript::BottomEdge() {
    const PlayScene* scene = PlayScene::instance.Get();
    // Minus the half height is the bottom edge for a camera centred on y = 0; without scene or
    // camera it is -1.
    const engine::Camera* camera = scene != nullptr ? scene->mainCamera.Get() : nullptr;
    return camera != nullptr ? -camera->orthographicSize : -1.0f;
}

WeaponScript* ChristmasTreeWeaponManagerScript::CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                                                             const engine::Vector3& current, float force, TouchType) {
    engine::GameObject* made = InstantiateWithinCap();
    WeaponScript* tree = made != nullptr ? made->GetComponent<WeaponScript>() : nullptr;
    if (tree == nullptr) return nullptr;
    Adopt(tree);
    tree->InitWeaponScript(touched, {current.x, BottomEdge(), 0.0f}, weaponLevel);
    LaunchWeapon(tree, (current - start) * 0.0f, force, fixedLaunchForce);
    return tree;
}

void ChristmasTreeWeaponManagerScript::LaunchWeapon(WeaponScript*, const engine::Vector3&, float, bool) {}

}  // namespace game
