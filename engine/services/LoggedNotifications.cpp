/*
 * Keeps reminders in a list and logs them; no timer runs and nothing is displayed.
 */
#include "engine/services/LoggedNotifications.h"

#include "engine/base/Log.h"

namespace engine {

void LoggedNotifications::Schedule(double secondsFromNow, const std::string& text, const std::string& actionLabel) {
    scheduled_.push_back(ScheduledNotification{secondsFromNow, text, actionLabel});
    // The log drops the fraction, so 89.9 shows as 89, while the list keeps the exact delay.
    Log::Info("notification in " + std::to_string(static_cast<long long>(secondsFromNow)) + " s: " + text);
}

void LoggedNotifications::CancelAll() {
    if (!scheduled_.empty()) Log::Info("cancelled " + std::to_string(scheduled_.size()) + " notifications");
    scheduled_.clear();
}

}  // namespace engine
