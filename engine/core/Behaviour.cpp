/*
 * Turns requests on a component, such as enabling it, starting a coroutine or calling a method
 * later, into calls on its scene and the scene's two schedulers. Work given by name is first
 * looked up in the component's registered type, and a failed lookup is logged, not thrown. The
 * counters runningCoroutines_ and pendingInvokes_ are only read here; at zero, the stop, cancel
 * and query calls return without reaching the scene.
 */
#include "engine/core/Behaviour.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/CoroutineScheduler.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Behaviour::~Behaviour() = default;

const TypeInfo& Behaviour::StaticType() {
    // The static local makes registration run once, on the first call; later calls return the same
    // reference.
    static const TypeInfo& info = TypeRegistry::Register<Behaviour, Component>("Behaviour", 0);
    return info;
}

const TypeInfo& Behaviour::GetType() const { return StaticType(); }

void Behaviour::SetEnabled(bool value) {
    // Setting the current value again does nothing, so the scene hears only of real changes.
    if (enabledFlag_ == value) return;
    enabledFlag_ = value;
    Scene& scene = gameObject().scene();
    // A prefab stores the new flag, but the scene is not told.
    if (gameObject().IsPrefab()) return;
    if (value) {
        scene.Activate(*this);
    } else {
        scene.Deactivate(*this);
    }
}

bool Behaviour::isActiveAndEnabled() const { return enabledFlag_ && gameObject().activeInHierarchy(); }

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine) {
    if (!routine.valid()) return {};
    // routine is held by value, so on this early return its destructor frees the coroutine frame.
    if (!gameObject().activeInHierarchy() || IsMarkedForDestroy()) {
        Log::Error("Coroutine not started: the object is inactive or being destroyed", name());
        return {};
    }
    return gameObject().scene().coroutines().Start(*this, std::move(routine), {});
}

CoroutineHandle Behaviour::StartCoroutine(std::string_view name) {
    // GetType() is virtual, so the lookup uses the object's own class, not Behaviour.
    const CoroutineInfo* info = GetType().FindCoroutine(name);
    if (info == nullptr) {
        Log::Error("Coroutine '" + std::string(name) + "' is not registered on " + GetType().name(), this->name());
        return {};
    }
    // Checked before info->make, so a refused start creates no coroutine.
    if (!gameObject().activeInHierarchy() || IsMarkedForDestroy()) {
        Log::Error("Coroutine '" + std::string(name) + "' not started: the object is inactive", this->name());
        return {};
    }
    return gameObject().scene().coroutines().Start(*this, info->make(*this, nullptr), std::string(name));
}

CoroutineHandle Behaviour::StartCoroutine(std::string_view name, const MessageArg& arg) {
    const CoroutineInfo* info = GetType().FindCoroutine(name);
    if (info == nullptr) {
        Log::Error("Coroutine '" + std::string(name) + "' is not registered on " + GetType().name(), this->name());
        return {};
    }
    if (!gameObject().activeInHierarchy() || IsMarkedForDestroy()) {
        Log::Error("Coroutine '" + std::string(name) + "' not started: the object is inactive", this->name());
        return {};
    }
    // Differs from the overload without an argument only in passing a pointer to arg where that
    // one passes null.
    return gameObject().scene().coroutines().Start(*this, info->make(*this, &arg), std::string(name));
}

void Behaviour::StopCoroutine(std::string_view name) {
    if (runningCoroutines_ > 0) gameObject().scene().coroutines().StopByName(*this, name);
}

void Behaviour::StopCoroutine(CoroutineHandle routine) {
    // A null handle has id 0 and is dropped here.
    if (runningCoroutines_ > 0 && routine) gameObject().scene().coroutines().Stop(*this, routine.id());
}

void Behaviour::StopAllCoroutines() {
    if (runningCoroutines_ > 0) gameObject().scene().coroutines().StopAll(*this);
}

void Behaviour::Invoke(std::string_view methodName, float time) {
    if (GetType().FindMethod(methodName) == nullptr) {
        Log::Error("Invoke: method '" + std::string(methodName) + "' is not registered on " + GetType().name(), name());
        return;
    }
    // The due time is absolute: with the clock at 10.0 and time 1.5, the call is due at 11.5. The
    // negative last argument means no repeat; InvokeRepeating refuses rates of zero or less, so
    // the two cannot be confused.
    gameObject().scene().invokes().Add(*this, std::string(methodName), Time::timeAsDouble() + time, -1.0);
}

void Behaviour::InvokeRepeating(std::string_view methodName, float time, float repeatRate) {
    if (GetType().FindMethod(methodName) == nullptr) {
        Log::Error("InvokeRepeating: method '" + std::string(methodName) + "' is not registered on " +
                       GetType().name(),
                   name());
        return;
    }
    if (repeatRate <= 0.0f) {
        // A non-positive rate would call it every frame without end.
        Log::Error("InvokeRepeating: the repeat rate must be positive", name());
        return;
    }
    gameObject().scene().invokes().Add(*this, std::string(methodName), Time::timeAsDouble() + time, repeatRate);
}

void Behaviour::CancelInvoke() {
    if (pendingInvokes_ > 0) gameObject().scene().invokes().Cancel(*this);
}

void Behaviour::CancelInvoke(std::string_view methodName) {
    if (pendingInvokes_ > 0) gameObject().scene().invokes().Cancel(*this, methodName);
}

bool Behaviour::IsInvoking() const {
    return pendingInvokes_ > 0 && gameObject().scene().invokes().IsPending(*this);
}

bool Behaviour::IsInvoking(std::string_view methodName) const {
    return pendingInvokes_ > 0 && gameObject().scene().invokes().IsPending(*this, methodName);
}

}  // namespace engine
