#pragma once
// One bird of a flock over the world map: it steers toward its neighbours, away from those too
// close and toward the flock's target, brakes when it overshoots, and faces where it flies. A
// third of the birds steer in any frame. The bird moves by its own velocity in the map's plane.
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class MapBirdyScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(MapBirdyScript, engine::Behaviour)
public:
    static constexpr int updateGroupCount = 3;

    float cohesionWeight = 0.6f;
    float seekWeight = 0.2f;
    float separationWeight = 0.7f;
    float neighbourDistance = 0.9f;
    float separationDistance = 0.15f;
    float steerStrength = 10.0f;
    float speedDamping = 0.99f;
    bool isFlocking = true;
    float targetJitter = 0.1f;
    float brakeSpeed = 0.25f;
    float brakeFactor = 0.5f;
    engine::Vector3 steerForce, flockTarget, lastSeek, velocity;
    int updateGroup = 0;

    /// Every bird alive, and the round-robin of steering groups they share.
    inline static std::vector<engine::Ref<MapBirdyScript>> allBirds;
    inline static int nextUpdateGroup = 0;
    inline static int currentUpdateGroup = 0;
    inline static int updatesThisRound = 0;

    static void Reflect(engine::TypeBuilder<MapBirdyScript>& type);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void CalculateSwarmBehaviour();
    static void IncrementCurrentUpdateID();
    /// Forgets every bird and restarts the groups (a new scene, a test).
    static void ResetFlock();

private:
    void FaceFlight();
};

}  // namespace game
