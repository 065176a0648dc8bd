/*
 * Creates the flock and keeps changing the one static target that GetNextLocation hands out. Start
 * draws the first target before any bird is made, then starts the coroutine that redraws it for as
 * long as it runs.
 */
#include "game/ui/BirdyManager.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/WeaponManagerHandler.h"

namespace game {

void BirdyManager::Reflect(engine::TypeBuilder<BirdyManager>& type) {
    type.Field("locations", &BirdyManager::locations)
        .Field("birdPrefab", &BirdyManager::birdPrefab)
        .Field("birdCount", &BirdyManager::birdCount)
        .Field("switchInterval", &BirdyManager::switchInterval)
        .Coroutine("changeLocation", &BirdyManager::changeLocation);
}

void BirdyManager::Start() {
    SwitchRandLocation();
    for (int i = 0; i < birdCount; ++i) CreateBirdy();
    StartCoroutine(changeLocation(switchInterval));
}

void BirdyManager::SwitchRandLocation() {
    // With no places the shared target keeps its earlier value.
    if (locations.empty()) return;
    // The current place can be drawn again, so a switch may leave the target where it is.
    nextLocation = locations[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(locations.size())))];
}

// A full ring drops the oldest object; a bird that does not come back leaves the flock short.
void BirdyManager::CreateBirdy() {
    engine::GameObject* bird = WeaponManagerHandler::InstantiateWeapon(birdPrefab.Get());
    if (bird != nullptr) bird->transform().SetParent(&transform(), false);
}

// Waits before switching, since Start has already drawn a target. The interval is a copy, so
// changing switchInterval later does not affect the running loop.
engine::Coroutine BirdyManager::changeLocation(float interval) {
    for (;;) {
        co_await engine::WaitForSeconds(interval);
        SwitchRandLocation();
    }
}

}  // namespace game
