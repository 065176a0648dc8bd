/*
 * Keeps typed preferences in a map that the constructor fills from a JSON file and that only Save
 * writes back. Getters and setters work on the map alone; a change raises dirty_, and Save leaves
 * the disk untouched while it is clear. Each entry is written with its type name, and a getter
 * returns a value only when it was stored under that getter's own type. A file that cannot be read
 * or parsed is renamed aside as a whole, whereas a single bad entry is dropped and the others
 * still load.
 */
#include "engine/services/FilePreferences.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/DiskFileSystem.h"

namespace engine {
namespace {

constexpr std::size_t kMaxFileBytes = 4u * 1024u * 1024u;

// Each entry is stored with its type, so an integer and a float with an integral value stay
// distinct across a save and load.
constexpr const char* kTypeKey = "type";
constexpr const char* kValueKey = "value";

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path path) : path_(std::move(path)) { Load(); }

// Leaves dirty_ clear, so a dropped entry stays in the file until a later change is saved.
void FilePreferences::Load() {
    const std::optional<std::vector<std::uint8_t>> bytes = DiskFileSystem().Read(path_, kMaxFileBytes);
    if (!bytes) {
        std::error_code error;
        // A missing file is the normal first start and passes silently; only one that exists but
        // gave no bytes is set aside.
        if (std::filesystem::exists(path_, error)) SetAsideCorruptFile("unreadable");
        return;
    }
    // The last argument turns parse exceptions off, so bad text comes back as a discarded value to
    // test for.
    const nlohmann::json root = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        SetAsideCorruptFile("not a JSON object");
        return;
    }
    for (const auto& [key, entry] : root.items()) {
        // Both keys must be known to exist before the lookups below, because operator[] on a const
        // object has no defined result for an absent key.
        if (!entry.is_object() || !entry.contains(kTypeKey) || !entry.contains(kValueKey)) {
            Log::Warning("preference \"" + EscapeForLog(key) + "\" is malformed and was dropped", path_.string());
            continue;
        }
        const nlohmann::json& type = entry[kTypeKey];
        const nlohmann::json& value = entry[kValueKey];
        // The type name and the JSON value must agree. An "int" of 3000000000 exceeds 2147483647
        // and ends in the warning branch instead of being narrowed.
        if (type == "string" && value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (type == "int" && value.is_number_integer() &&
                   value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                   value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()) {
            values_[key] = static_cast<std::int32_t>(value.get<std::int64_t>());
        } else if (type == "float" && value.is_number()) {
            // Any JSON number will do here, so a "float" written as 2 loads as 2.0f.
            values_[key] = value.get<float>();
        } else {
            Log::Warning("preference \"" + EscapeForLog(key) + "\" is malformed and was dropped", path_.string());
        }
    }
}

void FilePreferences::SetAsideCorruptFile(const std::string& reason) {
    std::filesystem::path aside = path_;
    // Appends to the file name without a separator: preferences.json becomes
    // preferences.json.corrupt in the same folder.
    aside += ".corrupt";
    std::error_code error;
    // The error_code overload does not throw, so start-up continues even if the rename fails; the
    // message then omits the kept file.
    std::filesystem::rename(path_, aside, error);
    Log::Error("preferences file " + reason + "; starting with empty preferences" +
                   (error ? std::string() : ", the old file is kept as " + aside.string()),
               path_.string());
}

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::string(fallback);
    if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
    return std::string(fallback);
}

// Types are not converted: after SetFloat("volume", 1.0f), GetInt("volume", 7) returns 7.
std::int32_t FilePreferences::GetInt(std::string_view key, std::int32_t fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    if (const auto* number = std::get_if<std::int32_t>(&found->second)) return *number;
    return fallback;
}

float FilePreferences::GetFloat(std::string_view key, float fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    if (const auto* number = std::get_if<float>(&found->second)) return *number;
    return fallback;
}

// Replaces an entry of any type, so a key holds one value of one type. Setting an equal value
// still marks the store dirty.
void FilePreferences::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), Value(std::string(value)));
    dirty_ = true;
}

void FilePreferences::SetInt(std::string_view key, std::int32_t value) {
    values_.insert_or_assign(std::string(key), Value(value));
    dirty_ = true;
}

void FilePreferences::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), Value(value));
    dirty_ = true;
}

// True for a value of any type, so a getter of another type can still return its fallback.
bool FilePreferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void FilePreferences::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    // Deleting an absent key changes nothing and must not cause a write.
    if (found == values_.end()) return;
    values_.erase(found);
    dirty_ = true;
}

void FilePreferences::DeleteAll() {
    values_.clear();
    dirty_ = true;
}

// True means nothing is left to write. After a failed write dirty_ stays set, so the next call
// tries again.
bool FilePreferences::Save() {
    if (!dirty_) return true;
    // Starts as an object so that an empty store is written as {}; a null root would be rejected
    // by Load.
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        nlohmann::json entry;
        if (const auto* text = std::get_if<std::string>(&value)) {
            entry[kTypeKey] = "string";
            entry[kValueKey] = *text;
        } else if (const auto* integer = std::get_if<std::int32_t>(&value)) {
            entry[kTypeKey] = "int";
            entry[kValueKey] = *integer;
        } else {
            // Float is the one alternative left. A type added to Value needs its own branch here
            // and in Load, or std::get throws.
            entry[kTypeKey] = "float";
            entry[kValueKey] = std::get<float>(value);
        }
        root[key] = std::move(entry);
    }
    // Invalid UTF-8 in a stored text is replaced rather than failing the whole save.
    const std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    const auto* begin = reinterpret_cast<const std::uint8_t*>(text.data());
    if (!AtomicFile::Write(path_, std::span<const std::uint8_t>(begin, text.size()))) return false;
    dirty_ = false;
    return true;
}

}  // namespace engine
