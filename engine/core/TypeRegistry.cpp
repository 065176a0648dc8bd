/*
 * Keeps the one process-wide list of component types, which registration appends to and lookups
 * scan from the front.
 */
#include "engine/core/TypeRegistry.h"

#include <memory>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Each TypeInfo is its own heap object, so its address survives growth of the vector; base_
// pointers and the references Insert returns depend on that.
struct Registry {
    std::vector<std::unique_ptr<TypeInfo>> types;
};

// Built on the first call, so static initialisers in other translation units can register types
// whatever order they run in.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

// The C++ type is the identity: a repeat call gets the existing entry with fresh set to false, and
// Register then skips the factory and Reflect.
TypeInfo& TypeRegistry::Insert(std::string_view name, const TypeInfo* base, std::type_index cppType, bool& fresh) {
    Registry& registry = TheRegistry();
    for (const auto& type : registry.types) {
        if (type->cppType() == cppType) {
            fresh = false;
            return *type;
        }
    }
    for (const auto& type : registry.types) {
        if (type->name() == name) {
            // Two classes under one name would make prefabs ambiguous; the first keeps the name.
            Log::Error("Component type name '" + std::string(name) + "' registered twice");
        }
    }
    registry.types.push_back(std::make_unique<TypeInfo>(std::string(name), base, cppType));
    fresh = true;
    return *registry.types.back();
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    for (const auto& type : TheRegistry().types) {
        if (type->name() == name) return type.get();
    }
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (const auto& type : TheRegistry().types) out.push_back(type.get());
    return out;
}

}  // namespace engine
