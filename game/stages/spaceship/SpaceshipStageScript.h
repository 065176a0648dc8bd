#pragma once
// The spaceship's root script: zero gravity and no stand-up help for the boss while the stage
// exists (set again 0.1 s after every boss spawn, with a push down so he drifts), space turning
// slowly behind the windows, the room lowered on the 4:3 screen and, under a floor laid in pieces
// round the hatch, outer floor pieces that leave the hatch's gap open.
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Coroutine.h"
#include "game/play/StageScript.h"
#include "game/state/BossID.h"

namespace game {

class SpaceshipStageScript : public StageScript {
    BRAKKEL_COMPONENT(SpaceshipStageScript, StageScript)
public:
    engine::Ref<engine::GameObject> spaceBackground;
    /// The floor pieces besides `floor` (which gives the floor's height); each gets an outer piece.
    std::vector<engine::Ref<engine::GameObject>> floorPieces;
    engine::Vector3 rootPosition43{0.0f, -0.33f, 0.0f};
    /// Degrees the backdrop turns each period.
    float spaceTurnDegrees = 30.0f;
    float spaceTurnPeriod = 60.0f;
    float gravityDelay = 0.1f;
    /// The push down on the head (plain force) that starts a floating boss drifting.
    engine::Vector3 headPush{0.0f, -100.0f, 0.0f};
    /// Times the gravity went off, for the tests.
    int zeroGravityCount = 0;

    static void Reflect(engine::TypeBuilder<SpaceshipStageScript>& type);

    void Start() override;
    void OnDestroy() override;
    void CreateOutterWalls() override;

    void SpawnBossHandler(BossID id);
    engine::Coroutine DelayedStart();
    engine::Coroutine rotateSpaceBackground();
};

}  // namespace game
