#pragma once
// A component that can be enabled and disabled, and that runs coroutines and calls by name.
// Game scripts derive from Behaviour (directly or through their own bases).

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace engine {

class Behaviour : public Component {
public:
    Behaviour() = default;
    ~Behaviour() override;

    const TypeInfo& GetType() const override;
    static const TypeInfo& StaticType();

    /// A disabled behaviour gets no Start, Update, FixedUpdate or LateUpdate; its coroutines
    /// and invokes go on. Toggling calls OnEnable/OnDisable when the object is active.
    bool enabled() const { return IsEnabledFlag(); }
    void SetEnabled(bool value);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Starts routine; its first segment runs before this returns. Fails (logged, null handle)
    /// when the object is inactive or being destroyed.
    CoroutineHandle StartCoroutine(Coroutine routine);
    /// Starts the coroutine registered under name (see TypeBuilder::Coroutine), with or without
    /// its one argument. Only coroutines started this way can be stopped by name.
    CoroutineHandle StartCoroutine(std::string_view name);
    CoroutineHandle StartCoroutine(std::string_view name, const MessageArg& arg);
    /// Stops every coroutine of this behaviour started by name under name.
    void StopCoroutine(std::string_view name);
    void StopCoroutine(CoroutineHandle routine);
    /// Stops every coroutine of this behaviour, however it was started.
    void StopAllCoroutines();

    /// Calls the method registered under methodName after time seconds of scaled time (at the
    /// earliest in the next frame's coroutine pass), then every repeatRate seconds if repeating.
    void Invoke(std::string_view methodName, float time);
    void InvokeRepeating(std::string_view methodName, float time, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view methodName) const;

private:
    friend class Scene;
    friend class CoroutineScheduler;
    friend class InvokeScheduler;

    int runningCoroutines_ = 0;
    int pendingInvokes_ = 0;
};

}  // namespace engine
