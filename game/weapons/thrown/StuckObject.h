#pragma once
// Sticks a flying weapon object into what it hit: it loses its body and collider, sits at the
// contact point in front of the boss, turned point-first along the contact, and follows the hit
// object as its child. Shards, peels and the broken bulb stick this way.
#include "engine/base/Vector3.h"

namespace engine {
class GameObject;
struct ContactPoint;
}  // namespace engine

namespace game {

class WeaponScript;

class StuckObject {
public:
    /// Sticks SELF into INTO at contact point AT (its normal flattened onto the screen plane) and
    /// at depth Z.
    static void Stick(WeaponScript& self, engine::GameObject& into, const engine::ContactPoint& at, float z);
};

}  // namespace game
