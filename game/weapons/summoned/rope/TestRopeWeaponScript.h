#pragma once
// Draws a rope as a line through a chain of objects and keeps it on them as they move, redrawn
// fifty times a second; at the start vertex 0 sits on its own object. No weapon: it works on any
// object with a line renderer, the chain set in the prefab.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class LineRenderer;
}

namespace game {

class TestRopeWeaponScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(TestRopeWeaponScript, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::GameObject>> ropePoints;
    engine::Ref<engine::LineRenderer> line;
    double refreshInterval = 0.02;
    double lastRefreshTime = 0.0;

    static void Reflect(engine::TypeBuilder<TestRopeWeaponScript>& type);

    /// How many times the line has been redrawn (for the run report).
    int Refreshes() const { return refreshes_; }

    void Start() override;
    void Update() override;

private:
    int refreshes_ = 0;
};

}  // namespace game
