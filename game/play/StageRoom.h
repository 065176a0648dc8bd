#pragma once
// The inside of a stage's room: between the side walls, above the floor and below the roof, as
// their colliders stand now. What a player can see and reach lies in here.
#include <optional>

#include "engine/base/Vector3.h"

namespace game {

class StageScript;

class StageRoom {
public:
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;

    /// The room of STAGE; none when a boundary or its collider is missing.
    static std::optional<StageRoom> Of(const StageScript& stage);
    /// POINT lies inside, MARGIN metres of slack on every side (x and y only).
    bool Contains(const engine::Vector3& point, float margin = 0.0f) const;
};

}  // namespace game
