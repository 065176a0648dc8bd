/*
 * Fires stakes straight from the touch event and limits how many stay in the scene. Start sizes
 * the ring and derives the two colours; WeaponManagerAction then creates a stake, hands it to
 * KeepInRing, hides the loaded picture and starts loadStake to bring it back. The ring and its
 * index are the shared state, with the index pointing at the slot to be replaced next.
 */
#include "game/weapons/guns/VampireStakeWeaponManagerScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/WeaponScript.h"

namespace game {

void VampireStakeWeaponManagerScript::Reflect(engine::TypeBuilder<VampireStakeWeaponManagerScript>& type) {
    type.Field("stakePicture", &VampireStakeWeaponManagerScript::stakePicture)
        .Field("stakeRingSize", &VampireStakeWeaponManagerScript::stakeRingSize);
}

void VampireStakeWeaponManagerScript::Start() {
    WeaponManager::Start();
    if (stakePicture) stakeSprite = stakePicture->GetComponent<engine::SpriteRenderer>();
    if (stakeSprite) {
        loadedColor = stakeSprite->color;
        // The empty colour is the loaded one with zero alpha, so the picture is hidden and shown
        // by colour alone and keeps its tint.
        emptyColor = loadedColor;
        emptyColor.a = 0.0f;
    }
    // The ring needs at least one slot, because its size is the divisor when the index wraps.
    if (stakeRingSize < 1) stakeRingSize = 1;
    stakeRing.assign(static_cast<std::size_t>(stakeRingSize), nullptr);
}

// Once the ring is full, the slot at the index holds the oldest stake. With three slots, stakes
// one to three fill 0, 1 and 2, the index returns to 0, and the fourth stake removes the first.
void VampireStakeWeaponManagerScript::KeepInRing(engine::GameObject& stake) {
    // Covers a call made while the ring has no slots yet, with the same minimum size as Start.
    if (stakeRing.empty()) stakeRing.assign(static_cast<std::size_t>(std::max(1, stakeRingSize)), nullptr);
    auto& slot = stakeRing[static_cast<std::size_t>(stakeRingIndex) % stakeRing.size()];
    // A stake already marked for destruction is passed over, so it is not destroyed a second time.
    if (engine::GameObject* old = slot.Get(); old != nullptr && !old->IsMarkedForDestroy()) {
        if (auto* weapon = old->GetComponent<WeaponScript>()) {
            weapon->DestroyWeapon();
        } else {
            engine::Object::Destroy(old);
        }
    }
    slot = &stake;
    stakeRingIndex = (stakeRingIndex + 1) % static_cast<int>(stakeRing.size());
}

int VampireStakeWeaponManagerScript::LiveStakes() const {
    int live = 0;
    // A reference can still resolve while its object is waiting to be destroyed, so marked stakes
    // are left out of the count.
    for (const auto& stake : stakeRing) live += stake && !stake->IsMarkedForDestroy() ? 1 : 0;
    return live;
}

void VampireStakeWeaponManagerScript::WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                                                          const engine::Vector3& current, TouchType type) {
    if (HandleTouchPhase(start, current, type)) {
        LowerHammer();
        if (WeaponScript* stake = CreateWeapon(touched, transform().position(), current, launchForce, type)) {
            KeepInRing(stake->gameObject());
            AfterShot(current);
            if (stakeSprite) stakeSprite->color = emptyColor;
            // The wait is fixed when the shot is made: a cooldownTimer of 0.4 brings the picture
            // back after 0.2 seconds.
            StartCoroutine(loadStake(cooldownTimer / 2.0f));
        }
    }
    if (type == TouchType::Ended) ParkGun();
}

engine::Coroutine VampireStakeWeaponManagerScript::loadStake(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (stakeSprite) stakeSprite->color = loadedColor;
}

}  // namespace game
