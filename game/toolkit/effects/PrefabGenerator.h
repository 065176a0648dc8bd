#pragma once
// Spawns count + 1 copies of its prefabs, spread evenly over duration seconds (at most one a
// frame): each a random pick from the list, at a random offset within positionRange around the
// generator and turned by a random spawn rotation; left loose or kept as children.

#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class PrefabGenerator : public engine::Behaviour {
    BRAKKEL_COMPONENT(PrefabGenerator, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<PrefabGenerator>& type);

    /// What to spawn; empty entries (a missing prefab) spawn nothing.
    std::vector<engine::Ref<engine::GameObject>> prefabs;
    /// Index of the last pick.
    float chosenIndex = 0.0f;
    /// Spawns count + 1 objects; 0 or less spawns none.
    int count = 3;
    /// Seconds the spawns are spread over.
    float duration = 1.0f;
    /// Full width of the random offset per axis, centred on the generator.
    engine::Vector3 positionRange;
    /// Half width of the random turn per axis, degrees.
    engine::Vector3 rotationRange{0.0f, 180.0f, 0.0f};
    /// Draw the spawn rotation once and reuse it for every spawn.
    bool sameRotationForAll = false;
    bool rotationChosen = false;
    /// Leave spawns loose (true) or make them children of the generator.
    bool detachFromGenerator = true;
    /// The last spawn's position and local turn (degrees).
    engine::Vector3 spawnPosition;
    engine::Vector3 spawnRotation;
    /// Seconds gathered toward the next spawn, spawns made, seconds between spawns.
    float timer = 0.0f;
    int spawned = 0;
    float interval = 0.0f;

    void Start() override;
    void Update() override;

private:
    void SpawnOne();
    void DrawSpawnRotation();
};

}  // namespace game
