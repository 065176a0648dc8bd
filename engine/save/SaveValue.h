#pragma once
// One member value of a save record: a primitive, a string (possibly null), an enumeration
// value, a nested record, or a single-dimension array of one of those.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

namespace engine {

class SaveObject;

/// The kinds of value a record member can hold; the order follows SaveValue's alternatives.
enum class SaveKind : std::uint8_t {
    Bool,
    Int32,
    Float,
    String,
    DateTime,
    TimeSpan,
    Enum,
    Object,
    BoolArray,
    Int32Array,
    FloatArray,
    DateTimeArray,
    StringArray,
    EnumArray,
};

/// "bool", "int array", ... for messages.
std::string_view SaveKindName(SaveKind kind);

/// A string member or array entry; nullopt is the null string.
using SaveString = std::optional<std::string>;

/// An enumeration value: its type name as written in the stream and its Int32 value.
struct SaveEnum {
    std::string type;
    std::int32_t value = 0;
    bool operator==(const SaveEnum&) const = default;
};

/// An array of one enumeration type.
struct SaveEnumArray {
    std::string type;
    std::vector<std::int32_t> values;
    bool operator==(const SaveEnumArray&) const = default;
};

class SaveValue {
public:
    /// An Int32 zero.
    SaveValue();
    ~SaveValue();
    SaveValue(const SaveValue& other);
    SaveValue(SaveValue&& other) noexcept;
    SaveValue& operator=(const SaveValue& other);
    SaveValue& operator=(SaveValue&& other) noexcept;

    static SaveValue Bool(bool value);
    static SaveValue Int32(std::int32_t value);
    static SaveValue Float(float value);
    static SaveValue String(std::string value);
    static SaveValue NullString();
    static SaveValue Date(engine::DateTime value);
    static SaveValue Duration(engine::TimeSpan value);
    static SaveValue Enum(std::string type, std::int32_t value);
    static SaveValue Object(SaveObject value);
    static SaveValue BoolArray(std::vector<bool> values);
    static SaveValue Int32Array(std::vector<std::int32_t> values);
    static SaveValue FloatArray(std::vector<float> values);
    static SaveValue DateArray(std::vector<engine::DateTime> values);
    static SaveValue StringArray(std::vector<SaveString> values);
    static SaveValue EnumArray(std::string type, std::vector<std::int32_t> values);

    SaveKind Kind() const { return static_cast<SaveKind>(data_.index()); }

    /// The value as T, or null when it holds another kind. T is one of bool, std::int32_t, float,
    /// SaveString, DateTime, TimeSpan, SaveEnum, SaveEnumArray, std::vector<bool>,
    /// std::vector<std::int32_t>, std::vector<float>, std::vector<DateTime>,
    /// std::vector<SaveString>. Nested records: AsObject.
    template <typename T>
    const T* As() const {
        return std::get_if<T>(&data_);
    }
    template <typename T>
    T* As() {
        return std::get_if<T>(&data_);
    }
    const SaveObject* AsObject() const;
    SaveObject* AsObject();

    /// The enumeration type of Enum and EnumArray values, the class name of Object values,
    /// otherwise empty.
    std::string_view TypeName() const;

    /// Deep, exact comparison: dates compare ticks and kind; floats compare as numbers, so NaN
    /// differs from itself.
    bool operator==(const SaveValue& other) const;

private:
    /// A nested record with value semantics (deep copies).
    struct ObjectBox {
        std::unique_ptr<SaveObject> object;
        explicit ObjectBox(SaveObject value);
        ObjectBox(const ObjectBox& other);
        ObjectBox(ObjectBox&& other) noexcept;
        ObjectBox& operator=(const ObjectBox& other);
        ObjectBox& operator=(ObjectBox&& other) noexcept;
        ~ObjectBox();
        bool operator==(const ObjectBox& other) const;
    };

    using Data = std::variant<bool, std::int32_t, float, SaveString, engine::DateTime, engine::TimeSpan,
                              SaveEnum, ObjectBox, std::vector<bool>, std::vector<std::int32_t>,
                              std::vector<float>, std::vector<engine::DateTime>,
                              std::vector<SaveString>, SaveEnumArray>;

    explicit SaveValue(Data data);

    Data data_;
};

}  // namespace engine
