/*
 * Keeps a record's members in the order they were added and looks them up by walking that list, so
 * order is part of a record's layout.
 */
#include "engine/save/SaveObject.h"

#include <utility>

namespace engine {

SaveObject::SaveObject(std::string className) : className_(std::move(className)) {}

SaveObject& SaveObject::Add(std::string name, SaveValue value) {
    members_.push_back(SaveMember{std::move(name), std::move(value)});
    return *this;
}

const SaveValue* SaveObject::Find(std::string_view name) const {
    for (const auto& member : members_) {
        // With duplicate names the first one added wins.
        if (member.name == name) return &member.value;
    }
    return nullptr;
}

SaveValue* SaveObject::Find(std::string_view name) {
    for (auto& member : members_) {
        if (member.name == name) return &member.value;
    }
    return nullptr;
}

bool SaveObject::SameLayout(const SaveObject& other) const {
    if (className_ != other.className_ || members_.size() != other.members_.size()) return false;
    for (std::size_t i = 0; i < members_.size(); ++i) {
        const SaveValue& a = members_[i].value;
        const SaveValue& b = other.members_[i].value;
        // Nested records count only by class name here; their own members are not compared. A
        // changed member order makes the layouts differ.
        if (members_[i].name != other.members_[i].name || a.Kind() != b.Kind() ||
            a.TypeName() != b.TypeName()) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
