/*
 * Upgrades a save record in place by comparing its version, read once as a number, with a rising
 * series of thresholds. Migrate decides which steps apply; the early ones rebuild arrays and reset
 * fields, while the later ones mostly lock weapons through LockNewWeapon. Order matters because
 * the 1.3 step refills the whole weaponIsNew array, so it has to come before the steps that mark
 * further weapons as new.
 */
#include "game/state/SaveMigration.h"

#include <initializer_list>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/state/BossID.h"
#include "game/state/SaveFile.h"
#include "game/state/WeaponID.h"

namespace game {
namespace {

constexpr std::string_view kVersionJoin = ".";

void LockAll(SaveFile& record, std::initializer_list<int> ids) {
    for (const int id : ids) SaveMigration::LockNewWeapon(id, record);
}

// Both ends are included: 133 to 142 locks ten weapons.
void LockRange(SaveFile& record, int first, int last) {
    for (int id = first; id <= last; ++id) SaveMigration::LockNewWeapon(id, record);
}

void To1_3(SaveFile& record, const std::vector<int>& tableIds) {
    const std::size_t weaponCount = static_cast<std::size_t>(engine::EnumCount<WeaponID>());
    record.weaponIsNew.assign(weaponCount, false);
    // Ids past the enum's count are skipped so the write stays inside the array just sized; 106
    // stays unmarked because it stands for "no weapon".
    for (int id = 96; id <= 113; ++id) {
        if (id != 106 && static_cast<std::size_t>(id) < weaponCount) record.weaponIsNew[id] = true;
    }
    // Both ids lie far below the array's end in any record that holds them; the bound keeps the
    // old rule of leaving the last entry alone.
    for (const int id : {96, 97}) {
        if (id < static_cast<int>(record.weaponLevel.size()) - 1) record.weaponLevel[id] = -3;
    }
    // Copied first, because the assign below overwrites the states that are carried over.
    const std::vector<int> oldStates = record.objectiveState;
    const std::size_t count = tableIds.size();
    record.objectiveProgress.assign(count, 0);
    record.objectiveIDs = tableIds;
    record.objectiveState.assign(count, 0);
    std::size_t nextOld = 0;
    // Old states are handed out in table order to ids below 50; other ids and the last entry stay
    // 0. Table ids {10, 60, 11, 12} with old states {2, 1, 3} give {2, 0, 1, 0}.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (tableIds[i] < 50 && nextOld < oldStates.size()) record.objectiveState[i] = oldStates[nextOld++];
    }
}

void To1_5(SaveFile& record) {
    record.customBossName = SaveFile::defaultCustomBossName;
    record.customBossEnabled = false;
    std::vector<int> counts(static_cast<std::size_t>(engine::EnumCount<BossID>()), 0);
    // Only the first eight counts carry over, and fewer if either array is shorter; the remaining
    // bosses start at 0.
    for (std::size_t i = 0; i < 8 && i < record.bossDieCount.size() && i < counts.size(); ++i) {
        counts[i] = record.bossDieCount[i];
    }
    record.bossDieCount = std::move(counts);
}

}  // namespace

std::string SaveMigration::ConvertVersionTo2Digits(std::string_view version) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = version.find('.', start);
        parts.push_back(version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2) return std::string(version);
    return std::string(parts[0]) + std::string(kVersionJoin) + std::string(parts[1]);
}

// The small addition makes up for float rounding: "1.3" parses to about 1.29999995, which would
// count as below 1.3 and run that step again on a 1.3 record.
double SaveMigration::ComparableVersion(std::string_view version) {
    const std::optional<float> number = engine::ParseFloat(ConvertVersionTo2Digits(version));
    return static_cast<double>(number.value_or(0.0f)) + 0.000001;
}

void SaveMigration::LockNewWeapon(int id, SaveFile& record) {
    if (id < 0 || id >= static_cast<int>(record.weaponLevel.size())) return;
    record.weaponLevel[id] = -3;
    // Checked separately, since weaponIsNew may be shorter than weaponLevel; such a weapon is
    // locked but not marked.
    if (id < static_cast<int>(record.weaponIsNew.size())) record.weaponIsNew[id] = true;
}

bool SaveMigration::Migrate(SaveFile& record, bool isNewGame, const std::vector<int>& objectiveTableIds) {
    const double version = ComparableVersion(record.lastSavedVersion);
    engine::Log::Info("save: migrating a record of version " + engine::EscapeForLog(record.lastSavedVersion, 48));
    bool ran = false;
    // Each call also records in ran that a step applied, so every step must be tested through it.
    // A loaded 1.6 record fails the first three tests and starts at 1.7.
    auto below = [&](double threshold, bool evenForNewGame) {
        const bool applies = version < threshold && (evenForNewGame || !isNewGame);
        ran = ran || applies;
        return applies;
    };
    if (below(1.2, true)) {
        record.objectiveExMarkCount = 0;
        record.isLowHealingRate = true;
    }
    if (below(1.3, false)) To1_3(record, objectiveTableIds);
    if (below(1.5, false)) To1_5(record);
    if (below(1.7, false)) LockAll(record, {116, 115, 119});
    if (below(1.8, false)) {
        record.tarvickPromptCount = 0;
        LockAll(record, {114, 117, 118});
    }
    if (below(1.9, false)) LockAll(record, {123, 130, 120, 121, 124});
    if (below(2.0, false)) LockRange(record, 133, 142);
    if (below(2.1, false)) {
        record.tarvickPromptCount = 0;
        LockRange(record, 143, 149);
    }
    if (below(2.2, false)) {
        record.tarvickPromptCount = 0;
        LockAll(record, {157, 158, 155});
    }
    if (below(2.3, false)) LockAll(record, {159, 152});
    if (below(2.4, false)) LockAll(record, {151, 154});
    if (below(2.7, false)) LockAll(record, {150, 156});
    if (below(2.8, false)) LockAll(record, {166, 165, 167, 168, 169, 170, 164, 161, 163, 160, 162});
    return ran;
}

}  // namespace game
