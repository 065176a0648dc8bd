#pragma once
// The desktop's notifications: kept in a list and logged (the desktop has no reminder service
// the game can rely on).

#include <vector>

#include "engine/services/LocalNotifications.h"

namespace engine {

struct ScheduledNotification {
    double secondsFromNow = 0;
    std::string text;
    std::string actionLabel;
};

class LoggedNotifications final : public LocalNotifications {
public:
    void Schedule(double secondsFromNow, const std::string& text, const std::string& actionLabel) override;
    void CancelAll() override;

    /// The notifications scheduled since the last CancelAll, in scheduling order.
    const std::vector<ScheduledNotification>& Scheduled() const { return scheduled_; }

private:
    std::vector<ScheduledNotification> scheduled_;
};

}  // namespace engine
