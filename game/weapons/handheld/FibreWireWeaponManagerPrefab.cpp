/*
 * Builds the chain one launch at a time: a new post is made, numbered, listed and launched, and
 * only then is the post before it told to stretch its rope to it. A post hands its number back
 * through its event, and the handler uses it to find the entry to drop.
 */
#include "game/weapons/handheld/FibreWireWeaponManagerPrefab.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/weapons/handheld/FibreWireWeaponScript.h"

namespace game {

WeaponScript* FibreWireWeaponManagerPrefab::CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                                                         const engine::Vector3& current, float force, TouchType) {
    engine::GameObject* made = InstantiateWithinCap();
    auto* wire = made != nullptr ? made->GetComponent<FibreWireWeaponScript>() : nullptr;
    if (wire == nullptr) return nullptr;
    Adopt(wire);
    // Entries whose post is already gone are dropped first, so the shared list doesn't gather
    // empty references.
    std::erase_if(points, [](const engine::Ref<engine::GameObject>& post) { return !post; });
    wire->postID = nextPostID++;
    wire->destroyPointEvent.Subscribe(this, &FibreWireWeaponManagerPrefab::RegisterDestroyPointHandler);
    points.push_back(made);
    wire->InitWeaponScript(touched, current, weaponLevel);
    WeaponManager::LaunchWeapon(wire, current - start, force, fixedLaunchForce);
    // lastPost must still be the earlier post here; were it replaced before this step, the new
    // post would be stretched to itself.
    if (weaponCount > 1 && lastPost && !lastPost->IsMarkedForDestroy()) {
        if (auto* previous = lastPost->GetComponent<FibreWireWeaponScript>()) previous->RescaleRope(made);
    }
    lastPost = made;
    return wire;
}

// Empty references are skipped, and an unknown number leaves the list as it is.
void FibreWireWeaponManagerPrefab::RegisterDestroyPointHandler(int id) {
    const auto it = std::find_if(points.begin(), points.end(), [id](const engine::Ref<engine::GameObject>& post) {
        const auto* wire = post ? post->GetComponent<FibreWireWeaponScript>() : nullptr;
        return wire != nullptr && wire->postID == id;
    });
    if (it != points.end()) points.erase(it);
}

}  // namespace game
