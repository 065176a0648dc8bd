#pragma once
// A rope sprite stretched between two end objects: scaled to 64 units per world unit of their
// planar distance plus extraLength, placed between them (local or world mode) every
// updateInterval seconds while active. Rope weapons also rescale and retract it directly.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class OrloScaledRopeScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(OrloScaledRopeScript, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<OrloScaledRopeScript>& type);

    /// Rope scale units per world unit between the ends.
    static constexpr float scalePerUnit = 64.0f;
    /// Local depth of the rope in local mode, just behind its siblings.
    static constexpr float ropeLocalZ = 0.001544535f;

    engine::Ref<engine::GameObject> ropeStart;
    engine::Ref<engine::GameObject> ropeEnd;
    /// Scale units added to the stretched length.
    float extraLength = 12.0f;
    float ropeYOffset = 0.0f;
    double updateInterval = 0.2;
    double lastUpdateTime = 0.0;
    bool isActive = false;
    bool useWorldSpace = false;

    void Update() override;
    /// Local mode: centred in x, at the mean of the ends' local y, stretched to their distance.
    void RescaleRope();
    /// World mode: at the ends' midpoint, turned about z towards the far end, stretched.
    void RescaleRopeWorld();
    /// Hides the rope (zero length) at its local-mode place.
    void RetractRope();
    /// The y scale for ends d world units apart.
    float LengthFor(float distance) const { return scalePerUnit * distance + extraLength; }

private:
    bool HasEnds() const { return ropeStart && ropeEnd; }
    void Stretch();
    void PlaceLocally();
};

}  // namespace game
