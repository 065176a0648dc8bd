/*
 * Places a car on the lift and swaps it on request. SwapNewCar starts moveCar, which lifts the old
 * car, destroys it and drops a new instance, while Update watches the height and plays the
 * landing. The two share isDropping and landingTarget, and both switch off the car's isFalling,
 * which allows it to flatten a boss.
 */
#include "game/stages/garage/GarageStageScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/PlayScene.h"
#include "game/stages/StageKit.h"
#include "game/stages/StageLayout.h"
#include "game/stages/garage/GarageCarScript.h"
#include "game/stages/garage/GarageLiftSwitchStageObjectScript.h"
#include "game/stages/garage/GarageNames.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

void GarageStageScript::Reflect(engine::TypeBuilder<GarageStageScript>& type) {
    type.Field("carPrefab", &GarageStageScript::carPrefab)
        .Field("liftSwitch", &GarageStageScript::liftSwitch)
        .Field("liftSound", &GarageStageScript::liftSound)
        .Field("landingEffectPrefab", &GarageStageScript::landingEffectPrefab)
        .Field("landingSound", &GarageStageScript::landingSound)
        .Field("liftOverlay", &GarageStageScript::liftOverlay)
        .Field("rootPosition43", &GarageStageScript::rootPosition43)
        .Field("carLocalPosition", &GarageStageScript::carLocalPosition)
        .Coroutine("moveCar", &GarageStageScript::moveCar);
}

void GarageStageScript::Start() {
    StageScript::Start();
    if (StageLayout::IsFourThree()) transform().SetLocalPosition(rootPosition43);
    if (!carPrefab) return;
    engine::GameObject* made = Instantiate(carPrefab.Get(), stages::kParkingPoint, engine::Quaternion::identity);
    if (made == nullptr) return;
    made->transform().SetParent(&transform());
    made->transform().SetLocalPosition(carLocalPosition);
    car = made;
}

void GarageStageScript::SetCarFalling(bool falling) {
    if (auto* script = car ? car->GetComponent<GarageCarScript>() : nullptr) script->isFalling = falling;
}

void GarageStageScript::Update() {
    if (!isDropping || !car) return;
    // Counts as landed slightly above the target: for a target at y -0.28 the landing fires at
    // -0.18 or lower. Clearing isDropping below keeps it to once per drop.
    if (car->transform().position().y > landingTarget.y + kLandingReach) return;
    SetCarFalling(false);
    if (landingEffectPrefab) {
        PlayScene::InstantiateManaged(landingEffectPrefab.Get(), landingTarget + kLandingEffectOffset, engine::Quaternion::identity);
    }
    stages::PlayAt(landingSound, landingTarget);
    isDropping = false;
}

bool GarageStageScript::SwapNewCar() {
    if (!car) return false;
    // Stops a run still under way, so two coroutines do not move or replace the car at once.
    StopCoroutine("moveCar");
    StartCoroutine("moveCar");
    return true;
}

engine::Coroutine GarageStageScript::moveCar() {
    stages::PlayAt(liftSound, Vector3::zero);
    // Read before the rise starts, since this world position is where the new car has to land.
    landingTarget = car->transform().position();
    OrloTool::MoveBy(*car, {0.0f, kRise, 0.0f}, kRiseTime);
    if (liftOverlay) OrloTool::FadeTo(liftOverlay.Get(), 0.0f, kFadeOutTime);
    // The rise takes 2 of these 3 seconds, so the old car has been still for about a second when
    // it is replaced.
    co_await engine::WaitForSeconds(kUpTime);
    // The car may have gone during the wait; the height it would have reached then stands in.
    const Vector3 at = car ? car->transform().position() : landingTarget + Vector3(0.0f, kRise, 0.0f);
    if (car) Destroy(car.Get());
    car = carPrefab ? Instantiate(carPrefab.Get(), stages::kParkingPoint, engine::Quaternion::identity) : nullptr;
    if (car) {
        car->transform().SetPosition(at);
        car->transform().SetParent(&transform());
        SetCarFalling(true);
        OrloTool::MoveBy(*car, {0.0f, -kRise, 0.0f}, kDropTime, 0.0f, kDropEasing);
        if (liftOverlay) OrloTool::FadeTo(liftOverlay.Get(), 1.0f, kFadeInTime);
        isDropping = true;
        ++garage::tally.liftSwaps;
        co_await engine::WaitForSeconds(kDropTime);
        // Ends the drop by time as well, whether or not Update has already seen the landing.
        isDropping = false;
        SetCarFalling(false);
    }
    // Outside the block above, so the switch is freed even when no new car could be made.
    if (liftSwitch) liftSwitch->resetSwitch();
}

}  // namespace game
