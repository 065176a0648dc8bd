/*
 * Repeats a cycle of waiting, flying and stopping for as long as the machine is active.
 * runPoopMachine sets the pace: after a random pause it has the maker fly, starts the propeller
 * routine, and stops it when the flight time is over. The propeller is a two-frame animation made
 * by swapping the places of two child objects.
 */
#include "game/stages/playground/PlaygroundPoopMachineScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/stages/playground/PlaygroundKit.h"
#include "game/stages/playground/PlaygroundPoopMakerScript.h"

namespace game {

namespace {
// One name for registering, starting and stopping, so the three can't drift apart.
constexpr std::string_view kPropellerRoutine = "rotatePropeller";
}

void PlaygroundPoopMachineScript::Reflect(engine::TypeBuilder<PlaygroundPoopMachineScript>& type) {
    type.Field("startObject", &PlaygroundPoopMachineScript::startObject)
        .Field("startPoint", &PlaygroundPoopMachineScript::startPoint)
        .Field("maker", &PlaygroundPoopMachineScript::maker)
        .Field("propeller", &PlaygroundPoopMachineScript::propeller)
        .Field("flyIntervalBase", &PlaygroundPoopMachineScript::flyIntervalBase)
        .Field("flyIntervalJitter", &PlaygroundPoopMachineScript::flyIntervalJitter)
        .Field("flyDuration", &PlaygroundPoopMachineScript::flyDuration)
        .Coroutine(kPropellerRoutine, &PlaygroundPoopMachineScript::rotatePropeller);
}

void PlaygroundPoopMachineScript::Start() {
    transform().SetPosition({0.0f, 0.0f, -0.5f});
    if (startObject && startPoint) startObject->transform().SetPosition(startPoint->position());
    StartCoroutine(runPoopMachine());
}

engine::Coroutine PlaygroundPoopMachineScript::runPoopMachine() {
    while (gameObject().activeInHierarchy()) {
        // The jitter goes both ways: a base of 5 with a jitter of 2 would wait between 3 and 7
        // seconds.
        co_await engine::WaitForSeconds(flyIntervalBase + engine::Random::Range(-flyIntervalJitter, flyIntervalJitter));
        if (maker) maker->DoFlyAction(flyDuration);
        ++flights;
        StartCoroutine(kPropellerRoutine);
        co_await engine::WaitForSeconds(flyDuration);
        // The propeller loop has no end of its own while both frames exist, so it must be stopped
        // here.
        StopCoroutine(kPropellerRoutine);
        co_await engine::NextFrame();
    }
}

engine::Coroutine PlaygroundPoopMachineScript::rotatePropeller() {
    if (!propeller) co_return;
    engine::Transform* f1 = propeller->transform().Find(frame1Name);
    engine::Transform* f2 = propeller->transform().Find(frame2Name);
    if (f1 == nullptr || f2 == nullptr) co_return;
    // Held as references and not raw pointers, because a frame may be destroyed during the waits;
    // the loop then ends.
    const engine::Ref<engine::Transform> frame1 = f1, frame2 = f2;
    while (frame1 && frame2) {
        // The visible frame sits at the propeller's local origin, while the other goes to the
        // parking point in world space. Each half of the loop swaps the two.
        frame1->SetLocalPosition(engine::Vector3::zero);
        frame2->SetPosition(playground::kParkingPoint);
        co_await engine::WaitForSeconds(kFrameTime);
        if (!frame1 || !frame2) co_return;
        frame1->SetPosition(playground::kParkingPoint);
        frame2->SetLocalPosition(engine::Vector3::zero);
        co_await engine::WaitForSeconds(kFrameTime);
    }
}

}  // namespace game
