#pragma once
// A component: behaviour or data attached to a GameObject. Every engine message is a virtual
// hook here with an empty default; override the ones you need. Engine components (bodies,
// colliders, renderers) use the same hooks as game scripts.
//
// Hook contracts (all on the main thread, in this order over an object's life):
//   Awake       once, when the object is first active (inside AddComponent or Instantiate;
//               for a loaded scene, every Awake runs before any Start).
//   OnEnable    each time the component becomes enabled on an active object (after Awake).
//   Start       once, before the first FixedUpdate, Update or contact callback, never inside
//               the call that created the object; only while enabled.
//   FixedUpdate every fixed step (Time::fixedDeltaTime of scaled time), before the physics step.
//   Update      once per frame.   LateUpdate  once per frame after every Update and coroutine.
//   OnDisable   when disabled, deactivated, or before OnDestroy.
//   OnDestroy   at the destroy flush after Destroy, if Awake ran.
// Only components whose class overrides FixedUpdate, Update or LateUpdate are ticked, and only
// those whose class overrides a contact callback hear it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MessageArg.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TickMask.h"

namespace engine {

class Collision;  // defined by engine/physics
class Collider;   // defined by engine/physics
class GameObject;
class Transform;
class TypeInfo;

enum class SendMessageOptions : std::uint8_t { RequireReceiver, DontRequireReceiver };

class Component : public Object {
public:
    Component();
    ~Component() override;

    /// The registered type of this object (see BRAKKEL_COMPONENT).
    virtual const TypeInfo& GetType() const;
    static const TypeInfo& StaticType();
    static constexpr std::uint8_t BrakkelTickMask() { return 0; }

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // --- lifecycle hooks -------------------------------------------------------------------
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// paused is true when the application goes to the background, false when it returns.
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    // --- physics callbacks (raised by engine/physics after each step, never during it) -------
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    /// breakForce: the joint's break force in newtons.
    virtual void OnJointBreak(float breakForce) { (void)breakForce; }

    // --- lookups on the owning object (see GameObject) --------------------------------------
    template <typename T> T* GetComponent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const;

    /// Calls the method registered under methodName on every component of this object.
    void SendMessage(std::string_view methodName, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessage(std::string_view methodName, SendMessageOptions options) const {
        SendMessage(methodName, MessageArg{}, options);
    }

    /// Awake has run.
    bool IsAwake() const { return awoken_; }
    /// Start has run.
    bool IsStarted() const { return started_; }
    /// Enabled flag of a Behaviour; always true for other components.
    bool IsEnabledFlag() const { return enabledFlag_; }
    /// Its class overrides one of the hooks in FLAGS (TickFlag bits).
    bool Overrides(std::uint8_t flags) const { return (tickMask_ & flags) != 0; }

private:
    friend class Scene;
    friend class GameObject;
    friend class Behaviour;

    GameObject* gameObject_ = nullptr;
    std::uint8_t tickMask_ = 0;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable ran and OnDisable has not
    bool startQueued_ = false;
    bool freeing_ = false;
    bool enabledFlag_ = true;
};

}  // namespace engine

#include "engine/core/GameObject.h"
