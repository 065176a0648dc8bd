#pragma once
// Spawns its prefabs around itself over cyclePeriod seconds: amountPerCycle + 1 objects a cycle,
// one every cyclePeriod / amountPerCycle seconds, at random spots of a box of positionSpread and
// turned by random angles within rotationSpread. Without loop the generator's object goes after
// one cycle.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class PrefabGenerator2 : public engine::Behaviour {
    BRAKKEL_COMPONENT(PrefabGenerator2, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<PrefabGenerator2>& type);

    std::vector<engine::Ref<engine::GameObject>> prefabs;
    bool loop = true;
    int amountPerCycle = 3;
    /// Seconds of one cycle; owners may set it before the generator starts.
    float cyclePeriod = 1.0f;
    /// Size of the box (x, y, z, world units) centred on the generator that spawns land in.
    float positionSpread[3] = {0.0f, 0.0f, 0.0f};
    /// Each spawn turns by an angle in [-spread, +spread] degrees about its own x, y and z.
    float rotationSpread[3] = {0.0f, 180.0f, 0.0f};
    /// Draw the angles once and turn every spawn by them.
    bool randomRotationOnce = false;
    bool rotationChosen = false;
    /// Spawns stay at the scene's top level (else they become children of the generator).
    bool keepUnparented = true;
    float spawnPosition[3] = {0.0f, 0.0f, 0.0f};
    float spawnRotation[3] = {0.0f, 0.0f, 0.0f};
    float spawnTimer = 0.0f;
    int spawnCount = 0;
    float spawnInterval = 0.0f;

    void Start() override;
    void Update() override;

private:
    void Spawn();
    const engine::GameObject* PickPrefab() const;
};

}  // namespace game
