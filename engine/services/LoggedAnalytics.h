#pragma once
// The desktop analytics: nothing leaves the machine. Events go to the log and, when a file is
// named, as one JSON object per line to that file (appended).

#include <filesystem>
#include <optional>

#include "engine/services/Analytics.h"

namespace engine {

class LoggedAnalytics final : public Analytics {
public:
    explicit LoggedAnalytics(std::optional<std::filesystem::path> linesFile = std::nullopt);

    void Start(const std::string& key) override;
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters, bool timed) override;
    void EndTimedEvent(std::string_view name) override;

private:
    void Append(const std::string& line);

    std::optional<std::filesystem::path> linesFile_;
    bool fileFailed_ = false;
};

}  // namespace engine
