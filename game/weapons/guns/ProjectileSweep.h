#pragma once
// Keeps a fast projectile from stepping over a thin collider: before a physics step it looks
// ahead along the body's flight for that step and, when something solid lies on the way, puts
// the body just short of it so that the step makes the contact.
namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace game {

class ProjectileSweep {
public:
    ProjectileSweep() = delete;
    /// Looks one fixed step ahead of SELF's BODY.
    static void StopShortOfContact(engine::GameObject& self, engine::Rigidbody& body);
};

}  // namespace game
