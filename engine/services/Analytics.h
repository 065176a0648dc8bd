#pragma once
// The outside analytics service: named events with text parameters, optionally timed (a timed
// event runs until EndTimedEvent with the same name). No result: a failure of the service is
// not seen by the game.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Event parameters in the order they are sent (name, value).
using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

class Analytics {
public:
    virtual ~Analytics() = default;

    /// Starts the service with the application KEY (empty: the service stays local).
    virtual void Start(const std::string& key) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters, bool timed) = 0;
    virtual void EndTimedEvent(std::string_view name) = 0;
};

}  // namespace engine
