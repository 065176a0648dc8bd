#pragma once
// Puts joints that hold their position back together after each step (internal to
// engine/physics). The solver holds joints at the velocity level: a body that turns fast within a
// step leaves its joint points apart by the arc it cut (a head whipped by a finger turns most of
// a radian in a step), and error reduction closes only part of that per step, so a dragged rag
// doll's head and hands visibly float away from its torso.
//
// After the step, bodies held together by fixed joints form rigid groups (an anchor on its
// torso): each fixed joint's own body is put back onto its partner exactly. Then every joint
// that locks position but lets its bodies turn (a limb on its anchor) is closed by moving the
// two groups towards each other in inverse proportion to their masses, so the pair's centre of
// mass stays where the solver left it (a held head is not pulled down to a heavy torso; the
// torso comes up to it in the measure of its weight), and the two stop drifting apart along the
// gap; the rest of the motion is the solver's.
#include <vector>

namespace engine {

class Joint;

class JointProjection {
public:
    static void Apply(const std::vector<Joint*>& joints);
};

}  // namespace engine
