#include "game/weapons/guns/ProjectileSweep.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {
/// A step shorter than this needs no look-ahead: the projectile's own collider covers it.
constexpr float kMinStep = 0.02f;
/// How far short of the surface the projectile is put.
constexpr float kStandOff = 0.005f;
/// Colliders the ray passes (the projectile's own, triggers, ignored layers) before giving up.
constexpr int kLookPast = 3;
}  // namespace

void ProjectileSweep::StopShortOfContact(engine::GameObject& self, engine::Rigidbody& body) {
    if (body.isKinematic) return;
    const engine::Vector3 velocity = body.velocity();
    const float speed = velocity.magnitude();
    const float step = speed * engine::Time::fixedDeltaTime();
    if (step < kMinStep) return;
    const engine::Vector3 direction = velocity / speed;
    const engine::Vector3 from = self.transform().position();
    engine::Vector3 origin = from;
    engine::RaycastHit hit;
    for (int tries = 0; tries < kLookPast; ++tries) {
        if (!engine::Physics::Raycast(origin, direction, hit, step)) return;
        const engine::Collider* collider = hit.collider.Get();
        if (collider == nullptr) return;
        const engine::GameObject& other = collider->gameObject();
        const bool passes = &other == &self || collider->isTrigger ||
                            engine::Physics::GetIgnoreLayerCollision(self.layer(), other.layer());
        if (!passes) {
            const float travel = (hit.point - from).magnitude() - kStandOff;
            if (travel > 0.0f) body.SetPosition(from + direction * travel);
            return;
        }
        origin = hit.point + direction * 0.001f;
    }
}

}  // namespace game
