#pragma once
// Come-back reminders shown by the system while the game is not running.

#include <string>

namespace engine {

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    /// Schedules TEXT to appear SECONDS_FROM_NOW seconds from now, with ACTION_LABEL on its button.
    virtual void Schedule(double secondsFromNow, const std::string& text, const std::string& actionLabel) = 0;
    /// Cancels every scheduled notification.
    virtual void CancelAll() = 0;
};

}  // namespace engine
