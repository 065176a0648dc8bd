#pragma once
// A decoded JSON value as the game reads server replies: objects are dictionaries of string
// keys, and any scalar has a text form, so a number sent as 5 or as "5" reads the same.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class JsonValue {
public:
    JsonValue() = default;
    explicit JsonValue(nlohmann::ordered_json value) : value_(std::move(value)) {}

    /// Deepest nesting of arrays and objects Decode accepts.
    static constexpr int kMaxDepth = 64;

    /// The decoded TEXT, or nullopt (nothing logged) when it is not valid JSON, is empty, or
    /// nests deeper than kMaxDepth.
    static std::optional<JsonValue> Decode(std::string_view text);
    /// The decoded TEXT when it is a JSON object, else nullopt.
    static std::optional<JsonValue> DecodeObject(std::string_view text);

    bool IsNull() const { return value_.is_null(); }
    bool IsObject() const { return value_.is_object(); }
    bool IsArray() const { return value_.is_array(); }

    bool Has(std::string_view key) const;
    /// The value under KEY of an object; nullopt when absent or this is not an object.
    std::optional<JsonValue> Find(std::string_view key) const;
    /// The keys of an object, in the order the reply wrote them.
    std::vector<std::string> Keys() const;
    /// The elements of an array (empty for anything else).
    std::vector<JsonValue> Elements() const;

    /// Text form: a string as is; a whole number in decimal ("2000"); any other number in its
    /// shortest round-trip form ("1.5", "0.1"); booleans "True"/"False"; null the empty text;
    /// an object or array its compact JSON.
    std::string Text() const;
    /// The text form parsed as a float (locale-independent), or nullopt.
    std::optional<float> AsFloat() const;
    std::optional<double> AsDouble() const;
    /// A whole number (or a text holding one), or nullopt.
    std::optional<std::int64_t> AsInt() const;
    /// A boolean, or the texts "true"/"false" in any letter case; nullopt otherwise.
    std::optional<bool> AsBool() const;

    const nlohmann::ordered_json& Raw() const { return value_; }

private:
    nlohmann::ordered_json value_;
};

}  // namespace engine
