/*
 * Builds, copies and compares the values a record can hold, all kept in one variant whose active
 * alternative is the value's kind. Factories name their alternative outright, and accessors return
 * null for any other kind. Nested records sit behind an owning pointer, because a record contains
 * values and could not contain itself by size. Copying and comparing therefore recurse through the
 * whole tree, while a move just hands the pointer over and leaves an empty box behind.
 */
#include "engine/save/SaveValue.h"

#include <algorithm>
#include <utility>

#include "engine/save/SaveObject.h"

namespace engine {

std::string_view SaveKindName(SaveKind kind) {
    switch (kind) {
        case SaveKind::Bool: return "bool";
        case SaveKind::Int32: return "int";
        case SaveKind::Float: return "float";
        case SaveKind::String: return "string";
        case SaveKind::DateTime: return "date";
        case SaveKind::TimeSpan: return "time span";
        case SaveKind::Enum: return "enumeration";
        case SaveKind::Object: return "record";
        case SaveKind::BoolArray: return "bool array";
        case SaveKind::Int32Array: return "int array";
        case SaveKind::FloatArray: return "float array";
        case SaveKind::DateTimeArray: return "date array";
        case SaveKind::StringArray: return "string array";
        case SaveKind::EnumArray: return "enumeration array";
    }
    // Reached only for a number outside the enumeration, as each named kind returns above.
    return "unknown";
}

SaveValue::ObjectBox::ObjectBox(SaveObject value)
    : object(std::make_unique<SaveObject>(std::move(value))) {}
// Copies the whole nested record, so the two values share nothing. A box emptied by a move copies
// as empty.
SaveValue::ObjectBox::ObjectBox(const ObjectBox& other)
    : object(other.object ? std::make_unique<SaveObject>(*other.object) : nullptr) {}
SaveValue::ObjectBox::ObjectBox(ObjectBox&& other) noexcept = default;
SaveValue::ObjectBox& SaveValue::ObjectBox::operator=(const ObjectBox& other) {
    // The copy is finished before the old record is released, so OTHER may even live inside the
    // record being replaced.
    if (this != &other) object = other.object ? std::make_unique<SaveObject>(*other.object) : nullptr;
    return *this;
}
SaveValue::ObjectBox& SaveValue::ObjectBox::operator=(ObjectBox&& other) noexcept = default;
SaveValue::ObjectBox::~ObjectBox() = default;
bool SaveValue::ObjectBox::operator==(const ObjectBox& other) const {
    // If either box is empty, they are equal only when both are; this also keeps the dereference
    // below from meeting null.
    if (!object || !other.object) return object == other.object;
    return *object == *other.object;
}

// Names Int32 explicitly, because a default variant would hold its first alternative, a bool.
SaveValue::SaveValue() : data_(std::int32_t{0}) {}
SaveValue::SaveValue(Data data) : data_(std::move(data)) {}
// Defined here, where SaveObject is complete; the header only declares it, and destroying the
// owning pointer needs the full type.
SaveValue::~SaveValue() = default;
SaveValue::SaveValue(const SaveValue& other) = default;
SaveValue::SaveValue(SaveValue&& other) noexcept = default;
SaveValue& SaveValue::operator=(const SaveValue& other) = default;
SaveValue& SaveValue::operator=(SaveValue&& other) noexcept = default;

SaveValue SaveValue::Bool(bool value) { return SaveValue(Data(std::in_place_type<bool>, value)); }
SaveValue SaveValue::Int32(std::int32_t value) {
    return SaveValue(Data(std::in_place_type<std::int32_t>, value));
}
SaveValue SaveValue::Float(float value) {
    return SaveValue(Data(std::in_place_type<float>, value));
}
SaveValue SaveValue::String(std::string value) {
    // The text is wrapped in an optional, so an empty string stays distinct from the null string.
    return SaveValue(Data(std::in_place_type<SaveString>, std::move(value)));
}
SaveValue SaveValue::NullString() {
    return SaveValue(Data(std::in_place_type<SaveString>, std::nullopt));
}
SaveValue SaveValue::Date(engine::DateTime value) {
    return SaveValue(Data(std::in_place_type<engine::DateTime>, value));
}
SaveValue SaveValue::Duration(engine::TimeSpan value) {
    return SaveValue(Data(std::in_place_type<engine::TimeSpan>, value));
}
SaveValue SaveValue::Enum(std::string type, std::int32_t value) {
    return SaveValue(Data(std::in_place_type<SaveEnum>, SaveEnum{std::move(type), value}));
}
SaveValue SaveValue::Object(SaveObject value) {
    // Builds the box in place from the record, moving it instead of copying the tree.
    return SaveValue(Data(std::in_place_type<ObjectBox>, std::move(value)));
}
SaveValue SaveValue::BoolArray(std::vector<bool> values) {
    return SaveValue(Data(std::in_place_type<std::vector<bool>>, std::move(values)));
}
SaveValue SaveValue::Int32Array(std::vector<std::int32_t> values) {
    return SaveValue(Data(std::in_place_type<std::vector<std::int32_t>>, std::move(values)));
}
SaveValue SaveValue::FloatArray(std::vector<float> values) {
    return SaveValue(Data(std::in_place_type<std::vector<float>>, std::move(values)));
}
SaveValue SaveValue::DateArray(std::vector<engine::DateTime> values) {
    return SaveValue(Data(std::in_place_type<std::vector<engine::DateTime>>, std::move(values)));
}
SaveValue SaveValue::StringArray(std::vector<SaveString> values) {
    return SaveValue(Data(std::in_place_type<std::vector<SaveString>>, std::move(values)));
}
SaveValue SaveValue::EnumArray(std::string type, std::vector<std::int32_t> values) {
    return SaveValue(Data(std::in_place_type<SaveEnumArray>,
                          SaveEnumArray{std::move(type), std::move(values)}));
}

const SaveObject* SaveValue::AsObject() const {
    const auto* box = std::get_if<ObjectBox>(&data_);
    // Null means either another kind or a record that has been moved away.
    return box ? box->object.get() : nullptr;
}
SaveObject* SaveValue::AsObject() {
    auto* box = std::get_if<ObjectBox>(&data_);
    return box ? box->object.get() : nullptr;
}

// The view points into this value and goes stale once the value is changed or destroyed.
std::string_view SaveValue::TypeName() const {
    if (const auto* e = As<SaveEnum>()) return e->type;
    if (const auto* a = As<SaveEnumArray>()) return a->type;
    if (const auto* o = AsObject()) return o->ClassName();
    return {};
}

namespace {

// DateTime's own equality ignores the kind; a save must keep it.
bool SameDate(const DateTime& a, const DateTime& b) { return a.ToRaw() == b.ToRaw(); }

}  // namespace

bool SaveValue::operator==(const SaveValue& other) const {
    // Dates are taken out before the variant comparison, which would use their own looser
    // equality. Dates inside nested records are covered too, since comparing records comes back
    // here for each member.
    if (const auto* date = As<engine::DateTime>()) {
        const auto* theirs = other.As<engine::DateTime>();
        return theirs && SameDate(*date, *theirs);
    }
    if (const auto* dates = As<std::vector<engine::DateTime>>()) {
        const auto* theirs = other.As<std::vector<engine::DateTime>>();
        // Passing both end iterators makes arrays of different length unequal instead of reading
        // past the shorter one.
        return theirs && std::equal(dates->begin(), dates->end(), theirs->begin(), theirs->end(),
                                    SameDate);
    }
    // Values of different kinds are unequal here, even an Int32 1 and a Float 1.
    return data_ == other.data_;
}

}  // namespace engine
