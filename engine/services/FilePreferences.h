#pragma once
// Preferences kept as one JSON file (default: preferences.json in the config folder), replaced
// atomically on Save. A corrupt file is set aside next to it (".corrupt") and the store starts
// empty, so a bad file never stops the game and is never silently destroyed.

#include <filesystem>
#include <map>
#include <variant>

#include "engine/services/Preferences.h"

namespace engine {

class FilePreferences final : public Preferences {
public:
    /// Loads PATH when it exists.
    explicit FilePreferences(std::filesystem::path path);

    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0.0f) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;

    const std::filesystem::path& Path() const { return path_; }

private:
    using Value = std::variant<std::string, std::int32_t, float>;

    void Load();
    void SetAsideCorruptFile(const std::string& reason);

    std::filesystem::path path_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace engine
