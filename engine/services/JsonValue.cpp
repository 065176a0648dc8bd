/*
 * Wraps a parsed JSON tree and reads it leniently, so numbers and booleans sent as text still
 * convert. Outside text enters through Decode, which turns down bad input with nullopt instead of
 * an exception. Find and Elements hand out copies, which stay valid after the parent is gone. The
 * typed readers take a native value first, then a trimmed string that must match as a whole.
 */
#include "engine/services/JsonValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

std::string Lower(std::string text) {
    // The character goes through unsigned char because tolower is undefined for negative values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

std::string DoubleText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Whole values lose their fraction, so 2000.0 gives "2000". The 1e15 bound keeps the cast well
    // inside the int64 range; 1e15 itself goes on to to_chars and gives "1e+15".
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<std::int64_t>(value));
    }
    // The shortest form of a double needs at most 24 characters, so the buffer cannot run out and
    // the error code is not checked.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// Copying, printing and comparing decoded values recurse once per nesting level, so a hostile
// reply nested a million deep would overflow the stack; no reply of ours nests beyond a few.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        // Brackets inside strings are not nesting. In "a\"[" the escaped quote does not end the
        // string, so the bracket after it is not counted.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 64, the 65th bracket open at the same time ends the scan.
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            // Bracket kinds are not matched, and stray closers can take the depth below zero; such
            // text is left for the parser to reject.
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<JsonValue> JsonValue::Decode(std::string_view text) {
    // The depth is checked on the raw text, so a tree that is too deep is never built.
    if (TrimSpaces(text).empty() || NestsDeeperThan(text, kMaxDepth)) return std::nullopt;
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    // The text "null" is valid JSON and yields a value for which IsNull is true, not nullopt.
    if (parsed.is_discarded()) return std::nullopt;
    return JsonValue(std::move(parsed));
}

std::optional<JsonValue> JsonValue::DecodeObject(std::string_view text) {
    std::optional<JsonValue> decoded = Decode(text);
    if (!decoded || !decoded->IsObject()) return std::nullopt;
    return decoded;
}

// A key whose value is null counts as present.
bool JsonValue::Has(std::string_view key) const {
    return value_.is_object() && value_.find(key) != value_.end();
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    if (!value_.is_object()) return std::nullopt;
    const auto found = value_.find(key);
    if (found == value_.end()) return std::nullopt;
    return JsonValue(*found);
}

std::vector<std::string> JsonValue::Keys() const {
    std::vector<std::string> keys;
    if (!value_.is_object()) return keys;
    for (const auto& item : value_.items()) keys.push_back(item.key());
    return keys;
}

std::vector<JsonValue> JsonValue::Elements() const {
    std::vector<JsonValue> elements;
    if (!value_.is_array()) return elements;
    for (const auto& element : value_) elements.emplace_back(element);
    return elements;
}

std::string JsonValue::Text() const {
    switch (value_.type()) {
        case nlohmann::ordered_json::value_t::string:
            return value_.get<std::string>();
        case nlohmann::ordered_json::value_t::boolean:
            return value_.get<bool>() ? "True" : "False";
        case nlohmann::ordered_json::value_t::number_integer:
            return std::to_string(value_.get<std::int64_t>());
        // The parser stores non-negative integers as unsigned and negative ones as signed, so 5
        // arrives here and -5 in the case above.
        case nlohmann::ordered_json::value_t::number_unsigned:
            return std::to_string(value_.get<std::uint64_t>());
        case nlohmann::ordered_json::value_t::number_float:
            return DoubleText(value_.get<double>());
        case nlohmann::ordered_json::value_t::null:
        case nlohmann::ordered_json::value_t::discarded:
            return {};
        default:
            // Replacing invalid UTF-8 keeps dump from throwing.
            return value_.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
}

std::optional<double> JsonValue::AsDouble() const {
    if (value_.is_number()) return value_.get<double>();
    if (!value_.is_string()) return std::nullopt;
    const std::string_view text = TrimSpaces(value_.get_ref<const std::string&>());
    const char* begin = text.data();
    // from_chars accepts a leading minus but not a plus, so the plus is stepped over.
    if (!text.empty() && text.front() == '+') ++begin;
    double parsed = 0;
    const auto result = std::from_chars(begin, text.data() + text.size(), parsed);
    // The number must reach the end of the text: " 1.5 " gives 1.5, while "1.5kg" stops at the k
    // and gives nullopt.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return parsed;
}

std::optional<float> JsonValue::AsFloat() const {
    const std::optional<double> value = AsDouble();
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

// Nothing is rounded: 5.0 is stored as a float and gives nullopt, as does the text "5.0", where
// parsing stops at the dot. A text beyond the int64 range also gives nullopt.
std::optional<std::int64_t> JsonValue::AsInt() const {
    if (value_.is_number_integer()) return value_.get<std::int64_t>();
    if (!value_.is_string()) return std::nullopt;
    const std::string_view text = TrimSpaces(value_.get_ref<const std::string&>());
    std::int64_t parsed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return parsed;
}

// The numbers 0 and 1 are not booleans here and give nullopt.
std::optional<bool> JsonValue::AsBool() const {
    if (value_.is_boolean()) return value_.get<bool>();
    if (!value_.is_string()) return std::nullopt;
    const std::string text = Lower(std::string(TrimSpaces(value_.get_ref<const std::string&>())));
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

}  // namespace engine
