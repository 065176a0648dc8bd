#pragma once
// A save record: a class name and its named members in declaration order. The writer emits the
// members in this order and the reader accepts only a stream whose record has the same class
// name, member names, order and kinds as a caller's shape record.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/save/SaveValue.h"

namespace engine {

struct SaveMember {
    std::string name;
    SaveValue value;
    bool operator==(const SaveMember&) const = default;
};

class SaveObject {
public:
    SaveObject() = default;
    explicit SaveObject(std::string className);

    const std::string& ClassName() const { return className_; }

    /// Appends a member and returns *this, so records read as a list of Add calls. Names should be
    /// unique within a record; nothing checks it.
    SaveObject& Add(std::string name, SaveValue value);
    void Reserve(std::size_t count) { members_.reserve(count); }

    std::size_t Size() const { return members_.size(); }
    const SaveMember& operator[](std::size_t index) const { return members_[index]; }
    SaveMember& operator[](std::size_t index) { return members_[index]; }
    std::span<const SaveMember> Members() const { return members_; }

    /// The member named NAME, or null. Linear: prefer walking Members() in order for whole records.
    const SaveValue* Find(std::string_view name) const;
    SaveValue* Find(std::string_view name);

    /// Same class name, member names in the same order, same kinds and type names; values and
    /// array lengths may differ. The reader accepts a stream record only in this sense.
    bool SameLayout(const SaveObject& other) const;

    bool operator==(const SaveObject&) const = default;

private:
    std::string className_;
    std::vector<SaveMember> members_;
};

}  // namespace engine
