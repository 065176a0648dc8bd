#pragma once
// Stand-in for the analytics events: logs each event and keeps it, so the game's calls can be
// checked without an analytics service.
#include <cstddef>
#include <string>
#include <vector>
#include "game/state/WeaponID.h"

namespace game {

class StatsHandler {
public:
    struct Event {
        std::string name;  ///< "WeaponSelected", "WeaponDeselected", "PlayTime"
        int value = 0;     ///< the weapon id, or the minutes of play
        bool operator==(const Event&) const = default;
    };

    /// Start and end of the timed event of the weapon in hand.
    static void LogFlurryWeaponSelected(WeaponID weapon);
    static void LogFlurryWeaponDeselected(WeaponID weapon);
    /// The total play time in whole minutes.
    static void LogFlurryPlayTime(int minutes);

    /// The latest events (at most kKeptEvents: play time is logged every second), oldest first.
    static const std::vector<Event>& Events() { return events_; }
    static void ClearEvents() { events_.clear(); }

    static constexpr std::size_t kKeptEvents = 256;

private:
    static void Record(const char* name, int value);
    inline static std::vector<Event> events_;
};

}  // namespace game
