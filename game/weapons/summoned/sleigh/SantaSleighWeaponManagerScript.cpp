/*
 * Builds a sleigh, places it beyond an upper corner of the view and pushes it toward the touch.
 * CreateWeapon gets the object from the base manager, adopts it, works out the corner with
 * SpawnCorner and sets the sleigh up there before handing it to LaunchWeapon. LaunchWeapon mirrors
 * it, may turn on the waving figure, then applies push, spin and heading, all from the same
 * corner-to-touch vector.
 */
#include "game/weapons/summoned/sleigh/SantaSleighWeaponManagerScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponScript.h"
#include "game/weapons/summoned/SummonedParts.h"
#include "game/weapons/summoned/sleigh/SantaSleighWeaponScript.h"

namespace game {

using engine::Vector3;

void SantaSleighWeaponManagerScript::Reflect(engine::TypeBuilder<SantaSleighWeaponManagerScript>& type) {
    type.Field("spinTorqueFactor", &SantaSleighWeaponManagerScript::spinTorqueFactor)
        .Field("wavingSlowdown", &SantaSleighWeaponManagerScript::wavingSlowdown);
}

// The height is 1.5 times the camera's half height, so the corner lies outside a view centred on
// the origin. With size 2 and aspect 1.5, h is 3 and w is 4.5: a touch at x = 1 gives (-4.5, 3),
// one at x = 0 or less gives (4.5, 3).
Vector3 SantaSleighWeaponManagerScript::SpawnCorner(float touchX, float orthographicSize, float aspect) {
    const float h = 1.5f * orthographicSize;
    const float w = h * aspect;
    return {touchX > 0.0f ? -w : w, h, 0.0f};
}

WeaponScript* SantaSleighWeaponManagerScript::CreateWeapon(engine::GameObject*, const Vector3&, const Vector3& current,
                                                           float, TouchType) {
    engine::GameObject* made = InstantiateWithinCap();
    auto* sleigh = made != nullptr ? made->GetComponent<WeaponScript>() : nullptr;
    if (sleigh == nullptr) return nullptr;
    Adopt(sleigh);
    const PlayScene* scene = PlayScene::instance.Get();
    const engine::Camera* camera = scene != nullptr ? scene->mainCamera.Get() : nullptr;
    const Vector3 spawn = SpawnCorner(current.x, camera != nullptr ? camera->orthographicSize : 1.0f,
                                      camera != nullptr ? camera->aspect() : 16.0f / 9.0f);
    sleigh->InitWeaponScript(spawn, GetWeaponLevel());
    // The manager's own launchForce is passed, so the force the touch supplied has no effect.
    LaunchWeapon(sleigh, current - spawn, launchForce, fixedLaunchForce);
    return sleigh;
}

void SantaSleighWeaponManagerScript::LaunchWeapon(WeaponScript* object, const Vector3& drag, float force, bool) {
    if (object == nullptr) return;
    // Drawn facing left: one flying right is mirrored (negating its scale, as a tween adding -1 to
    // each axis would squash it to nothing instead).
    if (drag.x > 0.0f) summoned::MirrorX(object->transform());
    // The slowdown must come before the body is pushed: force feeds both push and spin, so at 1.5
    // a force of 300 becomes 200 and the spin drops with it. A factor of zero or less leaves the
    // force as it is.
    if (GetWeaponLevel() == 1 && engine::Random::value() < 0.5f) {
        if (auto* sleigh = dynamic_cast<SantaSleighWeaponScript*>(object)) sleigh->enableWavingSanta();
        if (wavingSlowdown > 0.0f) force /= wavingSlowdown;
    }
    if (auto* body = object->GetComponent<engine::Rigidbody>()) {
        body->AddForce(drag.normalized() * force, engine::ForceMode::Acceleration);
        body->AddTorque(Vector3(0.0f, 0.0f, 1.0f) * force * spinTorqueFactor, engine::ForceMode::Acceleration);
    }
    object->transform().SetRotation(summoned::FlatLook(drag));
}

}  // namespace game
