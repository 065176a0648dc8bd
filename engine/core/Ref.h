#pragma once
// Ref<T>: a generation-checked handle to a scene object or component. It reads as null once
// its target has been destroyed (at the frame's destroy flush), so a stored reference can be
// tested the way game code tests for "none or gone". Store Refs in members, coroutines and
// events; raw T* and T& are for use within one call only.
//
//   Ref<BossScript> boss = hit->GetComponent<BossScript>();
//   ...frames later...
//   if (boss) boss->TakeDamage(10);

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/ObjectId.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {

class Object;

/// Called when a null Ref is dereferenced: logs and aborts (a deterministic stop, never UB).
[[noreturn]] void RefNullDereference();

template <typename T>
class Ref {
public:
    using element_type = T;

    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* object) : id_(IdOf(object)) {}  // NOLINT(google-explicit-constructor)
    Ref(T& object) : id_(IdOf(&object)) {}  // NOLINT(google-explicit-constructor)
    /// Upcast from a handle to a subclass.
    template <typename U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) : id_(other.id()) {}  // NOLINT(google-explicit-constructor)

    /// Rebuilds a handle from a stored id (saves, physics user data). The caller vouches that
    /// the id was taken from a T.
    static Ref FromId(ObjectId id) {
        Ref ref;
        ref.id_ = id;
        return ref;
    }

    /// The target, or nullptr once it has been destroyed (or for a null handle).
    T* Get() const {
        Object* object = ObjectRegistry::Resolve(id_);
        return object != nullptr ? static_cast<T*>(object) : nullptr;
    }
    explicit operator bool() const { return ObjectRegistry::Resolve(id_) != nullptr; }
    operator T*() const { return Get(); }  // NOLINT(google-explicit-constructor)
    /// Dereferencing a null handle logs and aborts.
    T* operator->() const {
        T* object = Get();
        if (object == nullptr) RefNullDereference();
        return object;
    }
    T& operator*() const { return *operator->(); }

    ObjectId id() const { return id_; }
    void Reset() { id_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) {
        // Two handles to destroyed objects are both "none", as the game's null tests expect.
        const T* pa = a.Get();
        const T* pb = b.Get();
        return pa == pb;
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    static ObjectId IdOf(const T* object);

    ObjectId id_{};
};

/// Checked downcast: a handle to U when the target is a U, otherwise null.
template <typename U, typename T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace engine

template <typename T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        return std::hash<engine::ObjectId>{}(ref.id());
    }
};

#include "engine/core/Object.h"

namespace engine {

template <typename T>
ObjectId Ref<T>::IdOf(const T* object) {
    static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs a scene object or component type");
    return object != nullptr ? static_cast<const Object*>(object)->instanceId() : ObjectId{};
}

}  // namespace engine
