/*
 * Start derives the interval between spawns, and Update gathers time and calls SpawnOne when one
 * is due. SpawnOne draws a prefab, a position and, unless a shared one is already chosen, a
 * rotation. The last draws stay in fields.
 */
#include "game/toolkit/effects/PrefabGenerator.h"

#include <limits>

#include "engine/base/Mathf.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void PrefabGenerator::Reflect(engine::TypeBuilder<PrefabGenerator>& type) {
    type.Field("prefabs", &PrefabGenerator::prefabs)
        .Field("chosenIndex", &PrefabGenerator::chosenIndex)
        .Field("count", &PrefabGenerator::count)
        .Field("duration", &PrefabGenerator::duration)
        .Field("positionRange", &PrefabGenerator::positionRange)
        .Field("rotationRange", &PrefabGenerator::rotationRange)
        .Field("sameRotationForAll", &PrefabGenerator::sameRotationForAll)
        .Field("rotationChosen", &PrefabGenerator::rotationChosen)
        .Field("detachFromGenerator", &PrefabGenerator::detachFromGenerator)
        .Field("spawnPosition", &PrefabGenerator::spawnPosition)
        .Field("spawnRotation", &PrefabGenerator::spawnRotation)
        .Field("timer", &PrefabGenerator::timer)
        .Field("spawned", &PrefabGenerator::spawned)
        .Field("interval", &PrefabGenerator::interval);
}

void PrefabGenerator::Start() {
    // No count means no spawns, not a division by zero.
    interval = count > 0 ? duration / static_cast<float>(count) : std::numeric_limits<float>::infinity();
}

void PrefabGenerator::Update() {
    timer += engine::Time::deltaTime();
    // Comparing with <= gives the extra spawn: count 3 over 1 s spawns just after 0.33, 0.67, 1.0
    // and 1.33 s. An infinite interval is never exceeded.
    if (!(timer > interval && spawned <= count)) return;
    SpawnOne();
    // Subtracting keeps the time left over, so a slow frame's backlog is worked off one spawn per
    // frame instead of being lost.
    timer -= interval;
    spawned += 1;
}

void PrefabGenerator::DrawSpawnRotation() {
    const engine::Quaternion own = transform().rotation();
    const float own3[3] = {own.x, own.y, own.z};
    for (int axis = 0; axis < 3; ++axis) {
        const float range = rotationRange[axis];
        // Maps a draw in [0, 1] to an offset in [-range, +range]: for range 180, a draw of 0.25
        // gives -90.
        spawnRotation[axis] = own3[axis] + engine::Random::value() * range * 2.0f - range;
    }
    rotationChosen = true;
}

void PrefabGenerator::SpawnOne() {
    const int available = static_cast<int>(prefabs.size());
    // value() may be exactly 1, which would pick one past the last prefab.
    const int pick = engine::Mathf::Min(engine::Mathf::FloorToInt(engine::Random::value() * static_cast<float>(available)),
                                        available - 1);
    // An empty list makes pick -1, which is raised to 0 here; the check on available below returns
    // before that index is used.
    chosenIndex = static_cast<float>(engine::Mathf::Max(pick, 0));
    const engine::Vector3 origin = transform().position();
    for (int axis = 0; axis < 3; ++axis) {
        const float range = positionRange[axis];
        // A range of 4 gives offsets from -2 to 2.
        spawnPosition[axis] = origin[axis] + (engine::Random::value() * range - range * 0.5f);
    }
    if (!(sameRotationForAll && rotationChosen)) DrawSpawnRotation();
    if (available == 0) return;
    const engine::GameObject* prefab = prefabs[static_cast<std::size_t>(chosenIndex)].Get();
    if (prefab == nullptr) return;
    engine::GameObject* copy = engine::Object::Instantiate(prefab, spawnPosition, transform().rotation());
    if (copy == nullptr) return;
    // The copy starts with the generator's rotation, so the random turn is added to it about the
    // copy's own axes.
    copy->transform().Rotate(spawnRotation, engine::Space::Self);
    if (!detachFromGenerator) copy->transform().SetParent(&transform());
}

}  // namespace game
