/*
 * Turns each event into one line of JSON, which goes to the log first and then, through Append, to
 * the optional file.
 */
#include "engine/services/LoggedAnalytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace engine {

LoggedAnalytics::LoggedAnalytics(std::optional<std::filesystem::path> linesFile) : linesFile_(std::move(linesFile)) {}

void LoggedAnalytics::Start(const std::string& key) {
    Log::Info(key.empty() ? "analytics: local only (no key)" : "analytics: local only on the desktop");
}

void LoggedAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters, bool timed) {
    nlohmann::ordered_json line = {{"event", name}, {"timed", timed}};
    // Starts as an object so that an event without parameters is written with {} and not null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) values[key] = value;
    line["parameters"] = std::move(values);
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    Log::Info("analytics: " + text);
    Append(text);
}

// No earlier event is looked up and no duration is computed; the line is just {"end":"name"}.
void LoggedAnalytics::EndTimedEvent(std::string_view name) {
    const nlohmann::ordered_json line = {{"end", name}};
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    Log::Info("analytics: " + text);
    Append(text);
}

void LoggedAnalytics::Append(const std::string& line) {
    if (!linesFile_ || fileFailed_) return;
    // Opened anew for each line; append mode creates a missing file but not a missing folder.
    std::ofstream out(*linesFile_, std::ios::app);
    out << line << '\n';
    // The bytes reach the disk at the close: a full disk shows only there.
    out.close();
    if (!out) {
        // One error, then the events stay in the log only.
        fileFailed_ = true;
        Log::Error("analytics: cannot append to " + linesFile_->string() + "; events stay in the log");
    }
}

}  // namespace engine
