#pragma once
// Brings a record written by an older version up to the running one. Steps run in version
// order, so an old record passes through every later step; the record is written with the
// running version by the next save.

#include <string>
#include <string_view>
#include <vector>

namespace game {

class SaveFile;

class SaveMigration {
public:
    SaveMigration() = delete;

    /// The first two dot-separated parts of VERSION ("1.6.2" gives "1.6"); the text unchanged
    /// when it has fewer than two parts.
    static std::string ConvertVersionTo2Digits(std::string_view version);
    /// The version as compared with the step thresholds: the two-part text as a number (0 when
    /// it does not parse, independent of the locale) plus 0.000001.
    static double ComparableVersion(std::string_view version);

    /// Runs every step whose threshold lies above the record's version. All steps but the first
    /// apply only to a loaded game. OBJECTIVE_TABLE_IDS is the objective table's id order.
    /// Returns whether anything ran.
    static bool Migrate(SaveFile& record, bool isNewGame, const std::vector<int>& objectiveTableIds);

    /// Locks weapon ID in RECORD and marks it new, when the record's arrays hold that index.
    static void LockNewWeapon(int id, SaveFile& record);
};

}  // namespace game
