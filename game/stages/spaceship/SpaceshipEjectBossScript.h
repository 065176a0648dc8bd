#pragma once
// An ejected boss: a lifeless rag-doll figure outside the windows. It is placed at one side of
// the view behind the play plane, pushed across with a spin and left to drift, one to three
// passes from alternating sides, and removed at the end or once it has drifted out of a
// five-unit square round the middle.
#include <array>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class Transform;
}

namespace game {

class SpaceshipEjectBossScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(SpaceshipEjectBossScript, engine::Behaviour)
public:
    std::array<engine::Vector3, 3> pathPointsA = {engine::Vector3{-1.25f, 1.146f, 3.0f}, engine::Vector3{-1.25f, 0.281f, 3.0f},
                                                  engine::Vector3{-1.25f, -0.478f, 3.0f}};
    std::array<engine::Vector3, 3> pathPointsB = {engine::Vector3{1.588f, -0.337f, 3.0f}, engine::Vector3{1.588f, 0.478f, 3.0f},
                                                  engine::Vector3{1.588f, 1.23f, 3.0f}};
    engine::Ref<engine::Transform> torsoPart, headPart, limbPart1, limbPart2, limbPart3, limbPart4;
    bool startOnSideA = false;
    /// The square the figure may drift in, round the middle.
    float bounds = 5.0f;
    /// Passes made so far (tests, the run report).
    int passes = 0;

    static void Reflect(engine::TypeBuilder<SpaceshipEjectBossScript>& type);

    void Start() override;
    /// While the figure first crosses: notes when it is seen whole (for the run's pictures).
    void Update() override;
    void MoveBossTo(const engine::Vector3& p);
    engine::Coroutine startAnimation();
    engine::Coroutine destroyIfOutOfBounds();

    /// Finds the six parts under the figure; false when one is missing.
    bool FindParts();
    /// Makes the figure drift freely: no gravity, no drag on any of its bodies.
    void MakeDriftFree();
    /// The figure's head and torso are inside the view, clear of what is drawn in front of them:
    /// the standing boss, his speech bubble while it shows, the mech.
    bool InSight() const;

private:
    void RemoveFigure();
    bool removed_ = false;
    float firstCrossingAt_ = -1.0f;
    // The current and the longest stretch of frames the figure was in sight.
    int sightStart_ = -1;
    int longestSight_ = 0;
    bool ownsSightMark_ = false;
};

}  // namespace game
