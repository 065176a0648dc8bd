/*
 * Answers questions about a type by following base_ pointers up to the root; lookups start at the
 * type itself and stop at the first match, so a derived member hides a base's member of the same
 * name.
 */
#include "engine/core/TypeInfo.h"

#include <algorithm>

namespace engine {

TypeInfo::TypeInfo(std::string name, const TypeInfo* base, std::type_index cppType)
    : name_(std::move(name)), base_(base), cppType_(cppType) {}

// Compares addresses, so it relies on the registry keeping one TypeInfo per C++ class.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* at = this; at != nullptr; at = at->base_) {
        if (at == &other) return true;
    }
    return false;
}

// Gathers the chain derived-first, then walks it backwards so that base fields lead. Unlike
// FindField, it still returns a base field hidden by a derived one.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* at = this; at != nullptr; at = at->base_) chain.push_back(at);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const auto& field : (*it)->fields_) out.push_back(field.get());
    }
    return out;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* at = this; at != nullptr; at = at->base_) {
        for (const auto& field : at->fields_) {
            if (field->name() == name) return field.get();
        }
    }
    return nullptr;
}

// The result points at an element inside methods_, so it holds only while that vector does not
// grow.
const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* at = this; at != nullptr; at = at->base_) {
        for (const auto& method : at->methods_) {
            if (method.name == name) return &method;
        }
    }
    return nullptr;
}

const CoroutineInfo* TypeInfo::FindCoroutine(std::string_view name) const {
    for (const TypeInfo* at = this; at != nullptr; at = at->base_) {
        for (const auto& coroutine : at->coroutines_) {
            if (coroutine.name == name) return &coroutine;
        }
    }
    return nullptr;
}

}  // namespace engine
