/*
 * Spawns randomly picked prefabs around its own position at a steady rate. Start derives the
 * interval, Update adds up frame time and calls Spawn when the interval has passed, and the spawn
 * count decides when a cycle ends. A looping generator then starts counting again; otherwise it
 * destroys its own object, along with any spawned children parented to it.
 */
#include "game/toolkit/PrefabGenerator2.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void PrefabGenerator2::Reflect(engine::TypeBuilder<PrefabGenerator2>& type) {
    type.Field("prefabs", &PrefabGenerator2::prefabs)
        .Field("loop", &PrefabGenerator2::loop)
        .Field("amountPerCycle", &PrefabGenerator2::amountPerCycle)
        .Field("cyclePeriod", &PrefabGenerator2::cyclePeriod)
        .Field("positionSpread", &PrefabGenerator2::positionSpread)
        .Field("rotationSpread", &PrefabGenerator2::rotationSpread)
        .Field("randomRotationOnce", &PrefabGenerator2::randomRotationOnce)
        .Field("keepUnparented", &PrefabGenerator2::keepUnparented);
}

void PrefabGenerator2::Start() {
    if (amountPerCycle < 1) {
        engine::Log::Warning("PrefabGenerator2 on " + gameObject().name() + ": amountPerCycle " +
                             std::to_string(amountPerCycle) + " spawns nothing");
        // An infinite interval keeps the timer test in Update false, and returning here avoids a
        // division by zero.
        spawnInterval = std::numeric_limits<float>::infinity();
        return;
    }
    // A period of 2 seconds with 4 per cycle gives 0.5 seconds.
    spawnInterval = cyclePeriod / static_cast<float>(amountPerCycle);
}

void PrefabGenerator2::Update() {
    spawnTimer += engine::Time::deltaTime();
    if (spawnTimer > spawnInterval && spawnCount <= amountPerCycle) {
        Spawn();
        // Subtracting keeps the remainder: 0.53 against 0.5 leaves 0.03, so the rate does not
        // drift. After a long frame the surplus is worked off at one spawn per Update.
        spawnTimer -= spawnInterval;
        ++spawnCount;
    }
    if (spawnCount <= amountPerCycle) return;
    if (loop) {
        spawnCount = 0;
    } else {
        engine::Object::Destroy(&gameObject());
    }
}

const engine::GameObject* PrefabGenerator2::PickPrefab() const {
    if (prefabs.empty()) return nullptr;
    const int count = static_cast<int>(prefabs.size());
    // A draw of exactly 1 would land one past the end: it takes the last prefab.
    const int index = std::min(static_cast<int>(engine::Random::value() * static_cast<float>(count)), count - 1);
    return prefabs[static_cast<std::size_t>(index)].Get();
}

void PrefabGenerator2::Spawn() {
    const engine::GameObject* prefab = PickPrefab();
    const engine::Vector3 own = transform().position();
    const float centre[3] = {own.x, own.y, own.z};
    for (int axis = 0; axis < 3; ++axis) {
        // The spread is a full width: centre 10 and spread 4 give 8 to 12.
        spawnPosition[axis] = centre[axis] + engine::Random::value() * positionSpread[axis] - positionSpread[axis] / 2.0f;
    }
    // Here the spread is a half width: 30 gives -30 to 30. With randomRotationOnce the first draw
    // is kept for later spawns.
    if (!(randomRotationOnce && rotationChosen)) {
        for (int axis = 0; axis < 3; ++axis) {
            spawnRotation[axis] = engine::Random::Range(-rotationSpread[axis], rotationSpread[axis]);
        }
        rotationChosen = true;
    }
    // A missing prefab still takes its turn, so the cycle (and its end) keeps its cadence.
    if (prefab == nullptr) return;
    const engine::Vector3 at(spawnPosition[0], spawnPosition[1], spawnPosition[2]);
    engine::GameObject* spawned = engine::Object::Instantiate(prefab, at, transform().rotation());
    if (spawned == nullptr) return;
    spawned->transform().Rotate(engine::Vector3(spawnRotation[0], spawnRotation[1], spawnRotation[2]));
    // Passing true keeps the world pose just set, so parenting does not shift the object.
    if (!keepUnparented) spawned->transform().SetParent(&transform(), true);
}

}  // namespace game
