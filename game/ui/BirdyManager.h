#pragma once
// A flock of birds over the world map: makes its birds (registered with the weapon framework's
// ring of miscellaneous objects) and moves the flock's target to another of its places every
// few seconds.
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class BirdyManager : public engine::Behaviour {
    BRAKKEL_COMPONENT(BirdyManager, engine::Behaviour)
public:
    /// Places the flock heads for, local to the manager.
    std::vector<engine::Vector3> locations;
    engine::Ref<engine::GameObject> birdPrefab;
    int birdCount = 10;
    float switchInterval = 5.0f;
    /// The flock's current target, shared by every bird.
    inline static engine::Vector3 nextLocation{0.0f, 0.0f, 0.0f};

    static void Reflect(engine::TypeBuilder<BirdyManager>& type);

    void Start() override;
    void SwitchRandLocation();
    void CreateBirdy();
    engine::Coroutine changeLocation(float interval);
    static engine::Vector3 GetNextLocation() { return nextLocation; }
};

}  // namespace game
