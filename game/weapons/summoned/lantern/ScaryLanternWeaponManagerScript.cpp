/*
 * Plans each lantern's path from the touch and launches it. CreateWeapon makes the object, adopts
 * it, picks an aim point when the launch force is fixed, and asks PlanFlight for a spawn point and
 * a direction. InitWeaponScript must place the lantern before LaunchWeapon pushes it. PlanFlight
 * uses nothing but its arguments, so it can be called without a scene.
 */
#include "game/weapons/summoned/lantern/ScaryLanternWeaponManagerScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponScript.h"

namespace game {

using engine::Vector3;

void ScaryLanternWeaponManagerScript::Reflect(engine::TypeBuilder<ScaryLanternWeaponManagerScript>& type) {
    type.Field("spinTorqueFactor", &ScaryLanternWeaponManagerScript::spinTorqueFactor);
}

// A drag longer than kSwipeLength is a swipe: dragging along +x and ending at (2, 1, 0) spawns the
// lantern at (-1, 1, 0), flying along +x. Anything shorter, or exactly that long, is a tap, which
// ignores the drag and starts from the camera's position.
ScaryLanternWeaponManagerScript::Flight ScaryLanternWeaponManagerScript::PlanFlight(const Vector3& start,
                                                                                   const Vector3& current,
                                                                                   const Vector3& camera,
                                                                                   const Vector3* aim) {
    const Vector3 drag = current - start;
    if (drag.magnitude() > kSwipeLength) return {current - drag.normalized() * kSpawnDistance, drag};
    Vector3 direction = (aim != nullptr ? *aim : camera) - current;
    // Turned over so that a tap never launches upward. With the camera at the origin and a touch
    // at (0, -2, 0), the direction (0, 2, 0) becomes (0, -2, 0), and the spawn point is (0, 3, 0).
    if (direction.y > 0.0f) direction = -direction;
    return {camera - direction.normalized() * kSpawnDistance, direction};
}

WeaponScript* ScaryLanternWeaponManagerScript::CreateWeapon(engine::GameObject*, const Vector3& start,
                                                            const Vector3& current, float, TouchType) {
    engine::GameObject* made = InstantiateWithinCap();
    auto* lantern = made != nullptr ? made->GetComponent<WeaponScript>() : nullptr;
    if (lantern == nullptr) return nullptr;
    Adopt(lantern);
    const PlayScene* scene = PlayScene::instance.Get();
    const Vector3 camera = scene != nullptr && scene->mainCamera ? scene->mainCamera->transform().position() : Vector3::zero;
    std::optional<Vector3> aim;
    if (fixedLaunchForce) {
        const BossScript* boss = PlayScene::CurrentBoss();
        if (boss != nullptr && boss->bodyTransform() != nullptr && boss->headTransform() != nullptr) {
            const Vector3 body = boss->bodyTransform()->position();
            // A random point on the line from body to head: 0 is the body, 0.5 is halfway. A swipe
            // ignores it.
            aim = body + (boss->headTransform()->position() - body) * engine::Random::value();
        }
    }
    const Flight flight = PlanFlight(start, current, camera, aim ? &*aim : nullptr);
    lantern->InitWeaponScript(flight.spawn, GetWeaponLevel());
    LaunchWeapon(lantern, flight.direction, launchForce, fixedLaunchForce);
    return lantern;
}

// The drag gives only the direction, as it is normalised; the strength is all in force. The spin
// is about z and scales with the same force: 10 with a factor of 50 gives a torque of 500.
void ScaryLanternWeaponManagerScript::LaunchWeapon(WeaponScript* object, const Vector3& drag, float force, bool) {
    if (object == nullptr) return;
    auto* body = object->GetComponent<engine::Rigidbody>();
    if (body == nullptr) return;
    body->AddForce(drag.normalized() * force, engine::ForceMode::Acceleration);
    body->AddTorque(Vector3(0.0f, 0.0f, 1.0f) * force * static_cast<float>(spinTorqueFactor),
                    engine::ForceMode::Acceleration);
}

}  // namespace game
