#pragma once
// How an engine module (input, physics, audio, render, services) takes part in the frame loop.
// Systems are added to the Scene in a fixed order (the Application adds input, physics, audio,
// services, render) and each hook is called on every system in that order.
//
// One frame:
//   OnFrameBegin                 input is gathered
//   per fixed step: pending Starts, FixedUpdate, OnFixedStep (physics steps the world, then
//                   dispatches contacts), then fixed-step waits resume
//   pending Starts, BeforeUpdate, Update, AfterUpdate, invokes and coroutines, LateUpdate,
//   AfterLateUpdate, destroy flush (OnComponentDestroyed / OnGameObjectDestroyed per object
//   destroyed, before it is freed), Render.

#include <string_view>

namespace engine {

class Component;
class GameObject;
class Scene;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual std::string_view SystemName() const = 0;

    /// Start of the frame, after the clock advanced (input).
    virtual void OnFrameBegin(Scene& scene) { (void)scene; }
    /// Once per fixed step after every FixedUpdate; fixedDeltaTime is the step in scaled seconds.
    virtual void OnFixedStep(Scene& scene, float fixedDeltaTime) {
        (void)scene;
        (void)fixedDeltaTime;
    }
    virtual void BeforeUpdate(Scene& scene) { (void)scene; }
    virtual void AfterUpdate(Scene& scene) { (void)scene; }
    virtual void AfterLateUpdate(Scene& scene) { (void)scene; }
    /// At the destroy flush, after the component's OnDestroy, before it is freed.
    virtual void OnComponentDestroyed(Component& component) { (void)component; }
    /// At the destroy flush, after its components were reported, before it is freed.
    virtual void OnGameObjectDestroyed(GameObject& object) { (void)object; }
    /// Drawing; not called by headless runs without a window.
    virtual void Render(Scene& scene) { (void)scene; }
    /// The application goes to the background (true) or returns (false).
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    /// The scene is closing (before its objects are destroyed).
    virtual void OnSceneClosing(Scene& scene) { (void)scene; }
};

}  // namespace engine
