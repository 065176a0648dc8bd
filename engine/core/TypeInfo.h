#pragma once
// What the engine knows of a registered component type: its name, its base, a factory, its
// reflected fields and the coroutines and methods callable by name. Made once per type by
// TypeRegistry (see BRAKKEL_COMPONENT); lookups by name search the type, then its bases.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/FieldInfo.h"
#include "engine/core/MessageArg.h"

namespace engine {

class Component;

/// A method callable by name (SendMessage, Invoke). arg is nullptr when the caller passed none.
struct MethodInfo {
    std::string name;
    bool takesArgument = false;
    std::function<void(Component&, const MessageArg* arg)> call;
};

/// A coroutine startable by name (StartCoroutine("Name"[, arg])).
struct CoroutineInfo {
    std::string name;
    bool takesArgument = false;
    std::function<Coroutine(Component&, const MessageArg* arg)> make;
};

class TypeInfo {
public:
    TypeInfo(std::string name, const TypeInfo* base, std::type_index cppType);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const std::string& name() const { return name_; }
    const TypeInfo* base() const { return base_; }
    std::type_index cppType() const { return cppType_; }
    /// This type is other or derives from it.
    bool IsA(const TypeInfo& other) const;

    bool CanCreate() const { return static_cast<bool>(factory_); }
    /// A new default-constructed instance, or nullptr for an abstract type.
    std::unique_ptr<Component> Create() const { return factory_ ? factory_() : nullptr; }
    std::uint8_t tickMask() const { return tickMask_; }

    /// Fields declared by this type itself, in declaration order.
    const std::vector<std::unique_ptr<FieldInfo>>& ownFields() const { return fields_; }
    /// Every field, the base's first.
    std::vector<const FieldInfo*> AllFields() const;
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    const CoroutineInfo* FindCoroutine(std::string_view name) const;

private:
    template <typename C>
    friend class TypeBuilder;
    friend class TypeRegistry;

    std::string name_;
    const TypeInfo* base_;
    std::type_index cppType_;
    std::function<std::unique_ptr<Component>()> factory_;
    std::uint8_t tickMask_ = 0;
    std::vector<std::unique_ptr<FieldInfo>> fields_;
    std::vector<MethodInfo> methods_;
    std::vector<CoroutineInfo> coroutines_;
};

}  // namespace engine
