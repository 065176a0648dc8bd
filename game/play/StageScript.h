#pragma once
// The base of every stage's root script: the boundaries (floor, roof, side walls) placed for the
// screen layout, a ring of outer walls just beyond them, the floor and roof heights, the boss
// spawn point and the back-wall test.
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/StageID.h"

namespace engine {
class GameObject;
}

namespace game {

class StageScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(StageScript, engine::Behaviour)
public:
    static constexpr int kBackWallLayer = 16;

    engine::Ref<engine::GameObject> outterWallPrefab;
    engine::Ref<engine::GameObject> floor, roof, leftWall, rightWall;
    StageID stageID = static_cast<StageID>(-1);
    engine::Vector3 bossSpawnPosition{0.0f, 0.0f, -0.5f};
    engine::Vector3 roofPositionNormal, floorPositionNormal, leftWallPositionNormal, rightWallPositionNormal;
    engine::Vector3 roofPositionFourThree, floorPositionFourThree, leftWallPositionFourThree,
        rightWallPositionFourThree;
    float outterWallGap = 0.1f;

    static void Reflect(engine::TypeBuilder<StageScript>& type);

    float floorY() const { return floorY_; }
    float roofY() const { return roofY_; }

    void Start() override;
    // --- virtual operations, in slot order ----------------------------------------------------
    virtual void CreateOutterWalls();
    virtual engine::Coroutine SetRoofYSoon();
    virtual engine::Coroutine SetFloorYSoon();

    void SetWallLocations();
    /// Moves POINT inside the room the side walls, the floor and the roof close (their inner
    /// faces, as they stand now); true when it had to move. A missing wall bounds nothing.
    bool KeepInRoom(engine::Vector3& point) const;
    /// Some back-wall collider (layer 16) lies within 0.01 of (x, y, 1.0).
    static bool IsBackWall(const engine::Vector3& point);

private:
    /// The floor's top face and the roof's bottom face, from where the walls stand now.
    void RecordFloorY();
    void RecordRoofY();

    float floorY_ = 0.0f;
    float roofY_ = 0.0f;
};

}  // namespace game
