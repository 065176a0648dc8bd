/*
 * A tap starts the CreateIce coroutine, which shakes the fountain, waits out the pour, then makes
 * the ice cube and the effect. isPouring is raised by the tap and lowered at the coroutine's end,
 * so pours never overlap. Shake is the one place that touches the shaker, and a fountain without
 * one still pours.
 */
#include "game/stages/fastfood/FastFoodSodaFountainStageObjectScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"
#include "game/stages/fastfood/FastFoodNames.h"
#include "game/toolkit/AutoShakeScript.h"

namespace game {

using engine::Vector3;

void FastFoodSodaFountainStageObjectScript::Reflect(engine::TypeBuilder<FastFoodSodaFountainStageObjectScript>& type) {
    type.Field("shaker", &FastFoodSodaFountainStageObjectScript::shaker)
        .Field("dispensePoint", &FastFoodSodaFountainStageObjectScript::dispensePoint)
        .Field("iceCubePrefab", &FastFoodSodaFountainStageObjectScript::iceCubePrefab)
        .Field("pourSound", &FastFoodSodaFountainStageObjectScript::pourSound)
        .Field("pourEffectPrefab", &FastFoodSodaFountainStageObjectScript::pourEffectPrefab);
}

void FastFoodSodaFountainStageObjectScript::Start() { Shake(false); }

void FastFoodSodaFountainStageObjectScript::Shake(bool on) {
    if (AutoShakeScript* shake = shaker.Get()) {
        shake->isShaking = on;
        if (!on) shake->stopShake();
    }
}

void FastFoodSodaFountainStageObjectScript::ClickAction(const Vector3&, const Vector3&) {
    if (isPouring) return;
    // Raised before the coroutine starts; a second tap 0.2 s into the pour finds it set and does
    // nothing.
    isPouring = true;
    StartCoroutine(CreateIce());
}

engine::Coroutine FastFoodSodaFountainStageObjectScript::CreateIce() {
    Shake(true);
    stages::PlayAt(pourSound, transform().position(), kPourVolume);
    co_await engine::WaitForSeconds(kPourTime);
    // A missing prefab or dispense point skips the cube but not the rest, so the code below still
    // stops the shaking and lets the next tap in.
    if (iceCubePrefab && dispensePoint) {
        if (engine::GameObject* cube = WeaponManagerHandler::InstantiateWeapon(iceCubePrefab.Get())) {
            Vector3 at = dispensePoint->transform().position();
            // The cube takes x and y from the dispense point but the weapons' front depth as z;
            // the effect below keeps the point's own depth.
            at.z = WeaponScript::kFrontDepth;
            cube->transform().SetPosition(at);
            if (auto* body = cube->GetComponent<engine::Rigidbody>()) {
                // The push varies from cube to cube: a random value of 0.4 gives 30 along x.
                body->AddForce({kMaxPush * engine::Random::value(), 0.0f, 0.0f}, engine::ForceMode::Acceleration);
            }
            ++fastfood::tally.iceCubes;
        }
    }
    if (pourEffectPrefab && dispensePoint) {
        PlayScene::InstantiateManaged(pourEffectPrefab.Get(), dispensePoint->transform().position(), engine::Quaternion::identity);
    }
    Shake(false);
    isPouring = false;
}

}  // namespace game
