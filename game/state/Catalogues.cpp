/*
 * Turns the text tables into records for stages, weapons, parts, bosses, power-ups, objectives and
 * spoken lines, and merges the player's saved progress into them. Rows cuts a table into data
 * rows, small cell helpers parse the columns, and a loader per table fills a map keyed by id. The
 * maps own the records; the side lists hold plain pointers into them. Weapons must load before
 * weapon parts, because both work on weaponPartNeedCount. WriteTo carries progress back, laying it
 * over the old save so that entries without a record survive.
 */
#include "game/state/Catalogues.h"

#include <algorithm>
#include <set>

#include "engine/base/EnumInfo.h"
#include "engine/base/Random.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/state/Language.h"
#include "game/state/ObjectiveID.h"
#include "game/state/StageState.h"
#include "game/state/SaveFile.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {
namespace {

constexpr std::string_view kComment = "#";
constexpr std::string_view kFlagText = "TRUE";
// Length of the per-language text lists; a Language value is the index into them.
constexpr int kLanguages = engine::EnumCount<Language>();

/// The cells of every data row of TABLE (header, empty and comment rows skipped; rows with a
/// blank first cell too, unless KEEP_BLANK_FIRST: the boss lines continue a group that way).
std::vector<OrloTool::Row> Rows(const std::optional<std::string>& table, std::string_view name,
                                bool keepBlankFirst = false) {
    std::vector<OrloTool::Row> rows;
    // A missing table is logged and yields no rows, so the loader that asked simply adds no
    // records.
    if (!table) {
        engine::Log::Error("catalogue: the table " + std::string(name) + " is missing");
        return rows;
    }
    std::string_view text = *table;
    bool header = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // On the last line, with no newline left, end is npos and substr takes all that remains.
        std::string_view line = text.substr(0, end);
        // The npos case needs its own branch: npos + 1 wraps to 0, and substr(0) would hand back
        // the same text for ever.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // The first line is dropped whatever it holds, even if it is blank or a comment, so a
        // table must start with its header.
        if (header) {
            header = false;
            continue;
        }
        // Files with Windows line ends leave a carriage return here, which would otherwise stick
        // to the last cell.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (engine::Trim(line).empty()) continue;
        OrloTool::Row row = OrloTool::ParseRow(line);
        // This is a view into the row's own first cell, so it must not be used after the row is
        // moved into the list below.
        const std::string_view first = row[0] ? engine::Trim(*row[0]) : std::string_view();
        if ((first.empty() && !keepBlankFirst) || first == kComment) continue;
        rows.push_back(std::move(row));
    }
    return rows;
}

// An absent cell reads as empty text, so callers need not tell the two apart.
std::string Cell(const OrloTool::Row& row, int column) { return row[column].value_or(std::string()); }
// The trimmed text is copied into a string of its own, since the cell text it is cut from is a
// temporary that ends with this expression.
std::string Trimmed(const OrloTool::Row& row, int column) { return std::string(engine::Trim(Cell(row, column))); }

// Looks up the trimmed cell as a member name of E; nullopt means there is no such member, and the
// caller decides whether to log, skip or substitute.
template <typename E>
std::optional<E> Id(const OrloTool::Row& row, int column) {
    return engine::EnumParse<E>(Trimmed(row, column));
}

// Lenient number reader: a bad cell is logged and counts as 0, and the row is kept. NeedFloat is
// the strict counterpart, for tables where a bad number must drop the row.
float Float(const OrloTool::Row& row, int column, std::string_view table) {
    const std::optional<float> value = engine::ParseFloat(Cell(row, column));
    if (!value) engine::Log::Error("catalogue " + std::string(table) + ": '" + Cell(row, column) + "' is not a number");
    return value.value_or(0.0f);
}

// Whole-number twin of Float, with the same fallback to 0.
int Int(const OrloTool::Row& row, int column, std::string_view table) {
    const std::optional<int> value = engine::ParseInt(Cell(row, column));
    if (!value) engine::Log::Error("catalogue " + std::string(table) + ": '" + Cell(row, column) + "' is not a whole number");
    return value.value_or(0);
}

/// Texts per language: language 0 from FIRST, languages 1.. from REST onwards.
std::vector<std::string> Texts(const OrloTool::Row& row, int first, int rest) {
    std::vector<std::string> texts;
    texts.reserve(kLanguages);
    texts.push_back(Trimmed(row, first));
    // With first 1 and rest 12, language 0 comes from column 1, language 1 from column 12 and
    // language 2 from column 13. A blank cell still adds an empty text, so positions keep matching
    // the Language values.
    for (int language = 1; language < kLanguages; ++language) texts.push_back(Trimmed(row, rest + language - 1));
    return texts;
}

// Gives the stage's number, or -1 after a warning when the cell names no stage. The row that holds
// it is kept either way.
int StageOrNone(const OrloTool::Row& row, int column, std::string_view table) {
    const std::optional<StageID> stage = engine::EnumParse<StageID>(Cell(row, column));
    if (!stage) engine::Log::Warning("catalogue " + std::string(table) + ": '" + Cell(row, column) + "' is not a stage");
    return stage ? static_cast<int>(*stage) : -1;
}

// Splits at semicolons and removes spaces, inner ones included: "A; B" gives "A" and "B". Empty
// pieces are kept, so an empty cell gives one empty piece rather than an empty list, and a
// trailing semicolon adds one at the end.
std::vector<std::string> ListPieces(const std::string& cell) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = cell.find(';', start);
        std::string piece = cell.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::erase(piece, ' ');
        pieces.push_back(std::move(piece));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return pieces;
}

template <typename T>
bool Has(const std::vector<T>& values, int index) {
    // Refuses negative indexes as well as those past the end. Saved arrays may be shorter than the
    // current id range, so the loaders test here before they index.
    return index >= 0 && index < static_cast<int>(values.size());
}

/// A number cell that must hold a number: nullopt (logged) when it does not.
std::optional<float> NeedFloat(const OrloTool::Row& row, int column, std::string_view table) {
    const std::optional<float> value = engine::ParseFloat(Cell(row, column));
    if (!value) engine::Log::Error("catalogue " + std::string(table) + ": '" + Cell(row, column) + "' is not a number; row skipped");
    return value;
}

// Whole-number twin of NeedFloat. It only reports; the caller has to do the skipping that the
// message announces.
std::optional<int> NeedInt(const OrloTool::Row& row, int column, std::string_view table) {
    const std::optional<int> value = engine::ParseInt(Cell(row, column));
    if (!value) {
        engine::Log::Error("catalogue " + std::string(table) + ": '" + Cell(row, column) + "' is not a whole number; row skipped");
    }
    return value;
}

/// The position of the first entry of ID in IDS, or -1.
int FirstIndexOf(const std::vector<int>& ids, int id) {
    // Taking the first match matters because a saved id list can hold the same id again in its
    // unused entries.
    const auto it = std::find(ids.begin(), ids.end(), id);
    return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
}

// Reads one of the save's parallel lists; an entry that is missing because that list is shorter
// counts as 0.
int At(const std::vector<int>& values, int index) { return Has(values, index) ? values[static_cast<std::size_t>(index)] : 0; }

}  // namespace

// Builds the stage records from table and save. A bad stage name skips the row, while bad numbers
// and unknown required stages or weapons are logged and replaced by a fallback.
void Catalogues::LoadAllStageInfo(const std::optional<std::string>& table, const SaveFile& record) {
    for (const OrloTool::Row& row : Rows(table, stageTable)) {
        const std::optional<StageID> id = Id<StageID>(row, 0);
        if (!id) {
            engine::Log::Warning("catalogue stages: '" + Cell(row, 0) + "' is not a stage");
            continue;
        }
        auto stage = std::make_unique<StageInfo>();
        const int index = static_cast<int>(*id);
        stage->stageID = *id;
        stage->title = Texts(row, 1, 12);
        // Column 3 is only checked for spelling. The state the record gets comes from the save,
        // further down.
        if (!engine::EnumParse<StageState>(Trimmed(row, 3))) {
            engine::Log::Warning("catalogue stages: '" + Cell(row, 3) + "' is not a stage state");
        }
        stage->reqLevel = Int(row, 4, stageTable);
        stage->costCoins = Float(row, 5, stageTable);
        stage->costDiamonds = Float(row, 6, stageTable);
        stage->costSpeedUp = Float(row, 7, stageTable);
        stage->reqStage = StageOrNone(row, 8, stageTable);
        // An unknown name is kept as -1, so the requirement list has as many entries as the cell
        // has pieces.
        for (const std::string& piece : ListPieces(Cell(row, 9))) {
            const std::optional<WeaponID> weapon = engine::EnumParse<WeaponID>(piece);
            if (!weapon) engine::Log::Warning("catalogue stages: '" + piece + "' is not a weapon");
            stage->reqWeapons.push_back(weapon ? static_cast<int>(*weapon) : -1);
        }
        for (const std::string& piece : ListPieces(Cell(row, 10))) {
            // Unlike the required weapons above, names that match no part are dropped here without
            // a message.
            if (const std::optional<WeaponPartID> part = engine::EnumParse<WeaponPartID>(piece)) {
                stage->findableWeaponParts.push_back(static_cast<int>(*part));
            }
        }
        stage->constructionDuration = engine::TimeSpan::FromMinutes(Float(row, 11, stageTable));
        // A stage beyond the end of the saved array starts at -1, which differs from a saved 0.
        stage->stageState = Has(record.stageState, index) ? record.stageState[index] : -1;
        if (Has(record.stageConstructionStartTime, index)) {
            stage->constructionStartTime = record.stageConstructionStartTime[index];
        }
        // State 1 puts the stage on the construction list. The plain pointer stays valid after the
        // move below, because moving a unique_ptr does not move the object it owns.
        if (stage->stageState == 1) constructingStages.push_back(stage.get());
        stageInfoDict[*id] = std::move(stage);
    }
}

// Builds the weapon records, sorts them by category and starts the tally of parts that locked
// weapons still need. A row left out here gets no record, so WriteTo leaves that weapon's saved
// values alone.
void Catalogues::LoadAllWeaponInfo(const std::optional<std::string>& table, const SaveFile& record, bool ratedEdition) {
    // Both lists are set to full size first, since categories and part ids index straight into
    // them below. This also wipes the part tally, so running this after LoadAllWeaponPartInfo
    // would lose the owned counts subtracted there.
    weaponListByCategory.assign(static_cast<std::size_t>(engine::EnumCount<WeaponCategory>()), {});
    weaponPartNeedCount.assign(static_cast<std::size_t>(engine::EnumCount<WeaponPartID>()), 0);
    for (const OrloTool::Row& row : Rows(table, weaponTable)) {
        const std::optional<WeaponID> id = Id<WeaponID>(row, 0);
        // A row whose first cell is no weapon id is passed over without a message.
        if (!id) continue;
        const std::optional<WeaponCategory> category = Id<WeaponCategory>(row, 2);
        if (!category) {
            engine::Log::Warning("catalogue weapons: '" + Cell(row, 2) + "' is not a weapon category");
            continue;
        }
        const bool ratedOnly = Int(row, 7, weaponTable) != 0;
        // Weapons marked in column 7 exist only in the rated edition. Elsewhere they add neither a
        // record nor any part need.
        if (ratedOnly && !ratedEdition) continue;
        std::optional<WeaponPartID> parts[3];
        // The three parts sit in columns 8 to 10. One unreadable name rejects the whole row,
        // before a record has been made or a count changed.
        for (int i = 0; i < 3; ++i) parts[i] = Id<WeaponPartID>(row, 8 + i);
        if (!parts[0] || !parts[1] || !parts[2]) {
            engine::Log::Error("catalogue weapons: a part of " + Cell(row, 0) + " is not a weapon part; row skipped");
            continue;
        }
        auto weapon = std::make_unique<WeaponInfo>();
        const int index = static_cast<int>(*id);
        weapon->weaponID = *id;
        weapon->weaponCategory = *category;
        weapon->weaponName = Texts(row, 1, 12);
        weapon->costCoin = Float(row, 3, weaponTable);
        weapon->costUpgrade = Float(row, 4, weaponTable);
        weapon->assembleTime = Float(row, 5, weaponTable);
        weapon->weaponUniqueness = Int(row, 6, weaponTable);
        weapon->isRatedR = ratedOnly;
        // Every saved id is restored, the last one included.
        weapon->weaponLevel = Has(record.weaponLevel, index) ? record.weaponLevel[index] : -3;
        if (Has(record.weaponAssembleStartTime, index)) weapon->assembleStartTime = record.weaponAssembleStartTime[index];
        // Inside the saved range the saved flag counts. Beyond it a weapon is new if the save held
        // flags at all: with 40 saved flags, index 45 comes up as new, while with an empty list
        // nothing does.
        weapon->isWeaponNew = Has(record.weaponIsNew, index) ? static_cast<bool>(record.weaponIsNew[index])
                                                               : !record.weaponIsNew.empty();
        weapon->SetWeaponParts(*parts[0], *parts[1], *parts[2]);
        // Levels -2 and -1 mean assembly was under way when the game was saved. It resumes only
        // after the start time and the parts have been set on the record above.
        if (weapon->weaponLevel == -2 || weapon->weaponLevel == -1) {
            weapon->StartAssembling();
            assemblingWeapons.push_back(weapon.get());
        }
        // Level -3 weapons add one to the need of each part they list, so a part listed twice
        // counts twice. Part 0 is an empty slot and adds nothing.
        if (weapon->weaponLevel == -3) {
            for (const WeaponPartID part : weapon->weaponParts) {
                if (static_cast<int>(part) != 0) weaponPartNeedCount[static_cast<std::size_t>(part)] += 1;
            }
        }
        // The category list borrows the pointer; the map entry made on the next line owns the
        // weapon.
        weaponListByCategory[static_cast<std::size_t>(*category)].push_back(weapon.get());
        weaponInfoDict[*id] = std::move(weapon);
    }
}

// Builds the part records and finishes the need tally that LoadAllWeaponInfo began.
void Catalogues::LoadAllWeaponPartInfo(const std::optional<std::string>& table, const SaveFile& record, int sellRatio) {
    // Gives the tally its size when no weapons were loaded, so that the subtraction below has an
    // entry to work on.
    if (weaponPartNeedCount.empty()) weaponPartNeedCount.assign(static_cast<std::size_t>(engine::EnumCount<WeaponPartID>()), 0);
    for (const OrloTool::Row& row : Rows(table, weaponPartTable)) {
        const std::optional<WeaponPartID> id = Id<WeaponPartID>(row, 0);
        if (!id) {
            engine::Log::Warning("catalogue parts: '" + Cell(row, 0) + "' is not a weapon part");
            continue;
        }
        const int index = static_cast<int>(*id);
        // The flags in columns 4 and 5 are set by the exact text TRUE; other spellings, lower case
        // included, read as false.
        auto part = std::make_unique<WeaponPartInfo>(*id, Float(row, 1, weaponPartTable), Trimmed(row, 4) == kFlagText,
                                                     Trimmed(row, 5) == kFlagText, sellRatio);
        part->weaponPartName = Texts(row, 7, 8);
        part->count = Has(record.weaponPartCount, index) ? record.weaponPartCount[index] : 0;
        part->hasFound = Has(record.weaponPartFound, index) && record.weaponPartFound[index];
        // What remains is need minus stock and may be negative: if two locked weapons want a part
        // and three are owned, the entry ends at -1.
        weaponPartNeedCount[static_cast<std::size_t>(index)] -= part->count;
        weaponPartInfoDict[*id] = std::move(part);
    }
}

// Builds the boss records. The price, level and stage conditions come from the table, and
// ownership comes from the save, with 0 for a boss the saved array does not reach.
void Catalogues::LoadAllBossInfo(const std::optional<std::string>& table, const SaveFile& record) {
    for (const OrloTool::Row& row : Rows(table, bossTable)) {
        const std::optional<BossID> id = Id<BossID>(row, 0);
        if (!id) {
            engine::Log::Warning("catalogue bosses: '" + Cell(row, 0) + "' is not a boss");
            continue;
        }
        auto boss = std::make_unique<BossInfo>();
        const int index = static_cast<int>(*id);
        boss->bossID = *id;
        boss->title = Texts(row, 1, 7);
        boss->costCoin = Float(row, 3, bossTable);
        boss->costDiamond = Float(row, 4, bossTable);
        boss->reqLevel = Int(row, 5, bossTable);
        boss->reqStage = StageOrNone(row, 6, bossTable);
        boss->bossPurchaseState = Has(record.bossPurchaseState, index) ? record.bossPurchaseState[index] : 0;
        if (index == 8) boss->bossPurchaseState = 1;  // the photo boss is always owned
        bossInfoList.push_back(boss.get());
        bossInfoDict[*id] = std::move(boss);
    }
}

// Returns the ranks keyed by level; no save is involved. If two rows give the same level, the
// later one replaces the earlier.
std::map<int, RankInfo> Catalogues::LoadAllRankInfo(const std::optional<std::string>& table) {
    std::map<int, RankInfo> ranks;
    // Declared outside the loop because titles carry over: a row with a blank title takes those of
    // the nearest row above that has one.
    std::vector<std::string> title(kLanguages), fullTitle(kLanguages);
    for (const OrloTool::Row& row : Rows(table, rankTable)) {
        if (!Trimmed(row, 1).empty()) {
            title[0] = Trimmed(row, 1);
            fullTitle[0] = Trimmed(row, 2);
            for (int language = 1; language < kLanguages; ++language) {
                // Titles and full titles alternate by language: language 1 uses columns 12 and 13,
                // language 2 uses 14 and 15.
                title[language] = Trimmed(row, 10 + 2 * language);
                fullTitle[language] = Trimmed(row, 11 + 2 * language);
            }
        }
        RankInfo rank;
        // A level that is no number becomes 0 without a message, unlike the reward and experience
        // cells below.
        rank.level = engine::ParseInt(Cell(row, 0)).value_or(0);
        rank.rewardDiamonds = Int(row, 3, rankTable);
        rank.xpNeeded = Float(row, 6, rankTable);
        rank.title = title;
        rank.fullTitle = fullTitle;
        ranks[rank.level] = std::move(rank);
    }
    return ranks;
}

// Lists the ids in table order without building records. Rows that name no objective, such as the
// split marker, are left out silently, and repeated ids stay in.
std::vector<int> Catalogues::ObjectiveTableIds(const std::optional<std::string>& table) {
    std::vector<int> ids;
    for (const OrloTool::Row& row : Rows(table, objectiveTable)) {
        if (const std::optional<ObjectiveID> id = Id<ObjectiveID>(row, 0)) ids.push_back(static_cast<int>(*id));
    }
    return ids;
}

// Returns null for a weapon without a record, so callers must check. The ids 0, 18, 36 and -1 may
// be asked for without causing a warning.
WeaponInfo* Catalogues::GetWeaponInfo(WeaponID id) const {
    const auto it = weaponInfoDict.find(id);
    if (it != weaponInfoDict.end()) return it->second.get();
    const int value = static_cast<int>(id);
    if (value != 0 && value != 18 && value != 36 && value != -1) {
        engine::Log::Warning("catalogue: no weapon " + std::to_string(value));
    }
    return nullptr;
}

// A null result is logged at two levels: part 0 is a mere warning, since weapons use it for an
// empty slot, and any other id is an error.
WeaponPartInfo* Catalogues::GetWeaponPartInfo(WeaponPartID id) const {
    const auto it = weaponPartInfoDict.find(id);
    if (it != weaponPartInfoDict.end()) return it->second.get();
    if (static_cast<int>(id) == 0) {
        engine::Log::Warning("catalogue: part 0 is no part");
    } else {
        engine::Log::Error("catalogue: no weapon part " + std::to_string(static_cast<int>(id)));
    }
    return nullptr;
}

// Null when the stage has no record; -1, the value StageOrNone stores for no stage, is a warning
// rather than an error.
StageInfo* Catalogues::GetStageInfo(StageID id) const {
    const auto it = stageInfoDict.find(id);
    if (it != stageInfoDict.end()) return it->second.get();
    if (static_cast<int>(id) == -1) {
        engine::Log::Warning("catalogue: stage -1 is no stage");
    } else {
        engine::Log::Error("catalogue: no stage " + std::to_string(static_cast<int>(id)));
    }
    return nullptr;
}

// Null, with a warning, when the boss has no record.
BossInfo* Catalogues::GetBossInfo(BossID id) const {
    const auto it = bossInfoDict.find(id);
    if (it != bossInfoDict.end()) return it->second.get();
    engine::Log::Warning("catalogue: no boss " + std::to_string(static_cast<int>(id)));
    return nullptr;
}

void Catalogues::WriteTo(SaveFile& record) const {
    // Arrays grow to the current identifier counts; entries without a catalogue record keep
    // what the record held, so rows missing from a table never wipe saved progress.
    record.weaponLevel.resize(static_cast<std::size_t>(engine::EnumCount<WeaponID>()), -3);
    // The start times and new flags take their length from weaponLevel, so the three arrays stay
    // parallel and one index fits them all.
    record.weaponAssembleStartTime.resize(record.weaponLevel.size(), engine::DateTime(0));
    record.weaponIsNew.resize(record.weaponLevel.size(), false);
    // The resizing above has to come first, because the ids are used here directly as indexes.
    for (const auto& [id, weapon] : weaponInfoDict) {
        const auto i = static_cast<std::size_t>(id);
        record.weaponLevel[i] = weapon->weaponLevel;
        record.weaponAssembleStartTime[i] = weapon->assembleStartTime;
        record.weaponIsNew[i] = weapon->isWeaponNew;
    }
    record.bossPurchaseState.resize(static_cast<std::size_t>(engine::EnumCount<BossID>()), 0);
    // Bosses without a record keep the saved value, or 0 where the array has just grown.
    for (const auto& [id, boss] : bossInfoDict) record.bossPurchaseState[static_cast<std::size_t>(id)] = boss->bossPurchaseState;
    record.stageState.resize(static_cast<std::size_t>(engine::EnumCount<StageID>()), 0);
    record.stageConstructionStartTime.resize(record.stageState.size(), engine::DateTime(0));
    for (const auto& [id, stage] : stageInfoDict) {
        const auto i = static_cast<std::size_t>(id);
        record.stageState[i] = stage->stageState;
        record.stageConstructionStartTime[i] = stage->constructionStartTime;
    }
    record.weaponPartCount.resize(static_cast<std::size_t>(engine::EnumCount<WeaponPartID>()), 0);
    record.weaponPartFound.resize(record.weaponPartCount.size(), false);
    for (const auto& [id, part] : weaponPartInfoDict) {
        const auto i = static_cast<std::size_t>(id);
        // Entry 0 stands for no part, so whatever the save holds there is left as it is.
        if (i == 0) continue;
        record.weaponPartCount[i] = part->count;
        record.weaponPartFound[i] = part->hasFound;
    }
    // Objectives and narrator lines are saved as lists of ids with parallel values, not as arrays
    // indexed by id, so they have merge steps of their own.
    WriteObjectivesTo(record);
    WriteNarratorLinesTo(record);
}

// --- power-ups, objectives, narrator lines, boss lines -------------------------------------------

void Catalogues::LoadAllPowerUpInfo(const std::optional<std::string>& table) {
    // Language of each title and description pair after the first language's, in column order.
    static constexpr int kPairLanguages[] = {1, 2, 3, 8, 6, 5, 7, 4};
    // The texts come in column pairs from column 5: pair 0 fills language 1 from columns 5 and 6,
    // and pair 3 fills language 8 from columns 11 and 12. A change in the table's column order
    // therefore has to be matched in kPairLanguages.
    for (const OrloTool::Row& row : Rows(table, powerUpTable)) {
        const std::optional<PowerUpID> id = Id<PowerUpID>(row, 0);
        if (!id) {
            engine::Log::Warning("catalogue power-ups: '" + Cell(row, 0) + "' is not a power-up");
            continue;
        }
        // Both numbers are read before either is tested, so a row with two bad cells logs both at
        // once.
        const std::optional<float> cost = NeedFloat(row, 3, powerUpTable);
        const std::optional<float> minutes = NeedFloat(row, 4, powerUpTable);
        if (!cost || !minutes) continue;
        auto powerUp = std::make_unique<PowerUpInfo>();
        powerUp->powerUpID = *id;
        powerUp->cost = *cost;
        powerUp->duration = engine::TimeSpan::FromMinutes(*minutes);
        // Languages the table has no column for repeat the first language's texts.
        powerUp->title.assign(kLanguages, Trimmed(row, 1));
        powerUp->description.assign(kLanguages, Trimmed(row, 2));
        for (int pair = 0; pair < static_cast<int>(std::size(kPairLanguages)); ++pair) {
            powerUp->title[kPairLanguages[pair]] = Trimmed(row, 5 + 2 * pair);
            powerUp->description[kPairLanguages[pair]] = Trimmed(row, 6 + 2 * pair);
        }
        // emplace leaves an existing entry alone, so the first row of a power-up wins and the
        // second record is discarded.
        if (!powerUpInfoDict.emplace(*id, std::move(powerUp)).second) {
            engine::Log::Error("catalogue power-ups: " + Cell(row, 0) + " is listed twice; row skipped");
        }
    }
}

// Builds the objective records, their order and the position where the weapon objectives begin,
// then restores state and progress from the save.
void Catalogues::LoadAllObjectiveInfo(const std::optional<std::string>& table, const SaveFile& record) {
    allObjectiveIDs.clear();
    // The order list starts with all the ids in enum order. Accepted rows then overwrite it from
    // the front, so with 8 accepted rows entries 0 to 7 follow the table and the rest keep their
    // enum values.
    for (const auto& member : engine::EnumMembers<ObjectiveID>()) allObjectiveIDs.push_back(static_cast<int>(member.value));
    bool marked = false;
    int accepted = 0;
    for (const OrloTool::Row& row : Rows(table, objectiveTable)) {
        // The marker is no objective id, so it must be caught before the id is parsed. With 5
        // objectives accepted above it, the start index becomes 5; rejected rows do not count.
        if (Trimmed(row, 0) == OrloConst::objectiveSplitMarker) {
            weaponObjectiveStartIndex = accepted;
            marked = true;
            continue;
        }
        const std::optional<ObjectiveID> id = Id<ObjectiveID>(row, 0);
        if (!id) {
            engine::Log::Warning("catalogue objectives: '" + Cell(row, 0) + "' is not an objective");
            continue;
        }
        // The first row of an id wins. Turning repeats away also keeps the accepted count within
        // the order list, which has one place per enum member.
        if (objectiveInfoDict.contains(*id)) {
            engine::Log::Error("catalogue objectives: " + Cell(row, 0) + " is listed twice; row skipped");
            continue;
        }
        std::optional<int> rewards[4];
        // The four rewards sit in columns 3 to 6. All are read before the test, so one pass logs
        // every bad cell in the row.
        for (int i = 0; i < 4; ++i) rewards[i] = NeedInt(row, 3 + i, objectiveTable);
        if (!rewards[0] || !rewards[1] || !rewards[2] || !rewards[3]) continue;
        auto objective = std::make_unique<ObjectiveInfo>();
        objective->objectiveID = *id;
        objective->title.push_back(Cell(row, 1));
        objective->description.push_back(Cell(row, 2));
        for (int language = 1; language < kLanguages; ++language) {
            // Further languages use pairs from column 8: language 1 takes 8 and 9, language 2
            // takes 10 and 11.
            objective->title.push_back(Trimmed(row, 6 + 2 * language));
            objective->description.push_back(Trimmed(row, 7 + 2 * language));
        }
        objective->rewardCoin = *rewards[0];
        objective->rewardDiamond = *rewards[1];
        objective->rewardHeart = *rewards[2];
        objective->rewardXP = *rewards[3];
        // An unknown face is stored as -1 without a message.
        const std::optional<BossID> face = Id<BossID>(row, 7);
        objective->bossFace = face ? static_cast<int>(*face) : -1;
        // The save is searched by id, not by position, so table rows can be moved without mixing
        // up progress. An id not found there starts with state 0 and count 0.
        const int saved = FirstIndexOf(record.objectiveIDs, static_cast<int>(*id));
        const int state = saved >= 0 ? At(record.objectiveState, saved) : 0;
        // The number is checked before the cast, because a damaged or foreign save could hold a
        // value that is no state. In that case the record keeps its initial state.
        if (engine::EnumIsDefined<ObjectiveState>(state)) {
            objective->objectiveState = static_cast<ObjectiveState>(state);
        } else {
            engine::Log::Error("catalogue objectives: saved state " + std::to_string(state) + " of " + Cell(row, 0) +
                               " is no state; locked");
        }
        objective->objectiveCompleteCount = saved >= 0 ? At(record.objectiveProgress, saved) : 0;
        // Objective 0 is forced to Collected whatever the save says, so this has to follow the
        // restore above.
        if (static_cast<int>(*id) == 0) objective->objectiveState = ObjectiveState::Collected;
        // The table position is counted here, after the last test that can reject the row, so
        // rejected rows leave no gaps.
        allObjectiveIDs[static_cast<std::size_t>(accepted++)] = static_cast<int>(*id);
        objectiveInfoDict[*id] = std::move(objective);
    }
    if (table && !marked) engine::Log::Warning("catalogue objectives: no " + std::string(OrloConst::objectiveSplitMarker) + " row");
}

// Builds the narrator lines from the table first, then copies the shown counts from the save onto
// the lines that exist.
void Catalogues::LoadAllNarratorMessageInfo(const std::optional<std::string>& table, const SaveFile& record) {
    for (const OrloTool::Row& row : Rows(table, narratorTable)) {
        const std::optional<NarratorMessageID> id = Id<NarratorMessageID>(row, 0);
        if (!id) {
            engine::Log::Warning("catalogue narrator lines: '" + Cell(row, 0) + "' is not a narrator line");
            continue;
        }
        if (narratorMessageInfoDict.ContainsKey(*id)) continue;  // the first row of a line wins
        const std::optional<NarratorMessageType> type = Id<NarratorMessageType>(row, 3);
        if (!type) {
            engine::Log::Warning("catalogue narrator lines: '" + Cell(row, 3) + "' is not a narrator line type");
            continue;
        }
        const std::optional<float> times = NeedFloat(row, 2, narratorTable);
        if (!times) continue;
        auto line = std::make_unique<NarratorMessageInfo>();
        line->narratorMessageID = *id;
        line->narratorMessageType = *type;
        // The limit is read as a decimal and cut to a whole number, so 2.9 gives 2.
        line->maxTimesCanShow = static_cast<int>(*times);
        line->message = Texts(row, 1, 5);
        narratorMessageInfoDict.Add(*id, std::move(line));
    }
    // The first entry of an id counts: the unused tail of the saved list repeats id 0 with no
    // count and must not reset that line.
    if (narratorMessageInfoDict.empty()) return;
    std::set<int> restored;
    for (std::size_t i = 0; i < record.narratorMessageIDs.size(); ++i) {
        const int id = record.narratorMessageIDs[i];
        const int times = At(record.narratorMessageShownCount, static_cast<int>(i));
        // The id is marked as seen even if it has no row, so later repeats of it are passed over
        // too.
        if (!restored.insert(id).second) continue;
        std::unique_ptr<NarratorMessageInfo>* line = narratorMessageInfoDict.Find(static_cast<NarratorMessageID>(id));
        if (line == nullptr) {
            // A saved line without a row matters only if it has a count; WriteNarratorLinesTo
            // carries such counts into the next save.
            if (times != 0) {
                engine::Log::Error("catalogue narrator lines: the save counts line " + std::to_string(id) + ", which has no row");
            }
            continue;
        }
        (*line)->SetTimesHasShownBySaveFile(times);
    }
}

// Gathers the boss's lines by group and language. A group starts at a row with a name in column 0
// and runs on through the rows whose first cell is blank.
void Catalogues::LoadAllBossText(const std::optional<std::string>& table, bool ratedEdition) {
    std::vector<std::vector<std::string>> lines(kLanguages);
    BossTextID group = static_cast<BossTextID>(0);
    // A group named twice gets the lines of both places rather than losing the first ones.
    const auto store = [&] {
        // Appends the gathered lines to the dictionary under one key per language, then empties
        // the buffers for the next group. Keys are made even for languages with no lines, so
        // readers must allow for empty lists.
        for (int language = 0; language < kLanguages; ++language) {
            std::vector<std::string>& stored = bossTextDict[GetBossTextKey(group, static_cast<Language>(language))];
            stored.insert(stored.end(), lines[language].begin(), lines[language].end());
            lines[language].clear();
        }
    };
    // The flag true keeps rows with a blank first cell, which other tables drop; without it each
    // group would shrink to its first line.
    for (const OrloTool::Row& row : Rows(table, bossTextTable, true)) {
        if (Trimmed(row, 3).empty()) continue;
        const std::string first = Cell(row, 0);
        if (!first.empty()) {
            const std::optional<BossTextID> next = engine::EnumParse<BossTextID>(first);
            if (!next) {
                engine::Log::Error("catalogue boss lines: '" + first + "' is not a boss line group; row skipped");
                continue;
            }
            // The gathered lines belong to the group before, so they must be stored before the
            // group changes.
            store();
            group = *next;
        }
        // Rows marked in column 2 are for the rated edition. The test follows the group switch, so
        // a marked row that opens a group still names the group for the unmarked rows below it.
        if (!ratedEdition && !Trimmed(row, 2).empty()) continue;
        for (int language = 0; language < kLanguages; ++language) {
            const std::string text = Cell(row, 3 + language);
            // Blank translations are left out per language, so a language may have fewer lines,
            // and the same index can mean different lines in two languages.
            if (!text.empty()) lines[language].push_back(text);
        }
    }
    // Groups are stored when the next one begins; the last has no successor and would be lost
    // without this call.
    store();
}

// Null, with an error logged, when the power-up has no record.
PowerUpInfo* Catalogues::GetPowerUpInfo(PowerUpID id) const {
    const auto it = powerUpInfoDict.find(id);
    if (it != powerUpInfoDict.end()) return it->second.get();
    engine::Log::Error("catalogue: no power-up " + std::to_string(static_cast<int>(id)));
    return nullptr;
}

std::vector<PowerUpID> Catalogues::GetPowerUpActiveList() const {
    std::vector<PowerUpID> active;
    // Walks the enum rather than the map, so the result follows the order of the enum members. Id
    // 0 is left out, as are power-ups without a record.
    for (const auto& member : engine::EnumMembers<PowerUpID>()) {
        const PowerUpID id = member.value;
        if (static_cast<int>(id) == 0) continue;
        const auto it = powerUpInfoDict.find(id);
        if (it != powerUpInfoDict.end() && it->second->isOn) active.push_back(id);
    }
    return active;
}

// Logging form of FindObjectiveInfo, for callers that expect the objective to exist; -1 is
// reported as a mere warning.
ObjectiveInfo* Catalogues::GetObjectiveInfo(ObjectiveID id) const {
    if (ObjectiveInfo* objective = FindObjectiveInfo(static_cast<int>(id))) return objective;
    if (static_cast<int>(id) == -1) {
        engine::Log::Warning("catalogue: objective -1 is no objective");
    } else {
        engine::Log::Error("catalogue: no objective " + std::to_string(static_cast<int>(id)));
    }
    return nullptr;
}

// Silent lookup by number. WriteObjectivesTo uses it because ids without a row are normal there
// and should not fill the log.
ObjectiveInfo* Catalogues::FindObjectiveInfo(int id) const {
    const auto it = objectiveInfoDict.find(static_cast<ObjectiveID>(id));
    return it == objectiveInfoDict.end() ? nullptr : it->second.get();
}

// Null when the line has no record, with a warning for -1 and an error for other ids.
NarratorMessageInfo* Catalogues::GetNarratorMessageInfo(NarratorMessageID id) const {
    if (const std::unique_ptr<NarratorMessageInfo>* line = narratorMessageInfoDict.Find(id)) return line->get();
    if (static_cast<int>(id) == -1) {
        engine::Log::Warning("catalogue: narrator line -1 is no line");
    } else {
        engine::Log::Error("catalogue: no narrator line " + std::to_string(static_cast<int>(id)));
    }
    return nullptr;
}

// Builds the dictionary key as group name, separator, language name. LoadAllBossText and both
// readers go through here, so the format can change in this one place.
std::string Catalogues::GetBossTextKey(BossTextID id, Language language) {
    return std::string(engine::EnumName(id)) + std::string(OrloConst::bossTextKeySeparator) +
           std::string(engine::EnumName(language));
}

// Empty text means the group has no lines in this language. That is not logged, so callers must be
// ready to show nothing.
std::string Catalogues::GetRandomBossText(BossTextID id, Language language) const {
    const auto it = bossTextDict.find(GetBossTextKey(id, language));
    if (it == bossTextDict.end() || it->second.empty()) return std::string();
    // The pick relies on Range leaving out its upper bound; with 3 lines the index is 0, 1 or 2.
    // The empty list was turned away above, as it has no valid index.
    return it->second[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(it->second.size())))];
}

// Picks one line by its position in the language's own list. A bad index is logged and gives empty
// text, in contrast to the silent random pick.
std::string Catalogues::GetBossText(BossTextID id, int index, Language language) const {
    const std::string key = GetBossTextKey(id, language);
    const auto it = bossTextDict.find(key);
    if (it == bossTextDict.end() || index < 0 || index >= static_cast<int>(it->second.size())) {
        engine::Log::Error("catalogue: no boss line " + std::to_string(index) + " of " + key);
        return std::string();
    }
    return it->second[static_cast<std::size_t>(index)];
}

// Rebuilds the three objective lists at a fixed length, first from the live records and then from
// saved entries that have none. The old lists are read to the end before they are replaced.
void Catalogues::WriteObjectivesTo(SaveFile& record) const {
    if (objectiveInfoDict.empty()) return;  // no table read: the saved progress stays as it was
    const auto count = static_cast<std::size_t>(OrloConst::objectiveIDCount);
    std::vector<int> ids(count, 0), states(count, 0), progress(count, 0);
    std::vector<bool> used(count, false);
    std::set<int> written;
    // Each objective is written at its place in the order list. A place whose id has no record
    // stays unused and becomes room for the rescued entries below.
    for (std::size_t i = 0; i < count && i < allObjectiveIDs.size(); ++i) {
        const ObjectiveInfo* objective = FindObjectiveInfo(allObjectiveIDs[i]);
        if (objective == nullptr) continue;
        ids[i] = allObjectiveIDs[i];
        states[i] = static_cast<int>(objective->objectiveState);
        progress[i] = objective->objectiveCompleteCount;
        used[i] = true;
        written.insert(ids[i]);
    }
    // Progress of objectives whose row could not be read goes into the free entries, so that
    // a bad row does not wipe it from the next save.
    std::size_t free = 0;
    for (std::size_t j = 0; j < record.objectiveIDs.size(); ++j) {
        const int id = record.objectiveIDs[j];
        const int state = At(record.objectiveState, static_cast<int>(j));
        const int done = At(record.objectiveProgress, static_cast<int>(j));
        // insert fails for an id already written, so live records beat saved ones and the first
        // saved entry beats its repeats. Entries with neither state nor progress hold nothing to
        // keep and take no room.
        if (!written.insert(id).second || (state == 0 && done == 0)) continue;
        while (free < count && used[free]) ++free;
        // Once the list is full, the remaining saved entries are dropped.
        if (free == count) break;
        ids[free] = id;
        states[free] = state;
        progress[free] = done;
        used[free] = true;
    }
    record.objectiveIDs = std::move(ids);
    record.objectiveState = std::move(states);
    record.objectiveProgress = std::move(progress);
}

void Catalogues::WriteNarratorLinesTo(SaveFile& record) const {
    if (narratorMessageInfoDict.empty()) return;  // no table read: the saved counts stay
    const auto count = static_cast<std::size_t>(OrloConst::narratorMessageIDCount);
    std::vector<int> ids(count, 0), shown(count, 0);
    std::set<int> written;
    std::size_t next = 0;
    for (const auto& [id, line] : narratorMessageInfoDict) {
        // The lists have a fixed length, so lines beyond it are not saved.
        if (next == count) break;
        ids[next] = static_cast<int>(id);
        shown[next++] = line->timesHasShown;
        written.insert(static_cast<int>(id));
    }
    // Counts of lines whose row could not be read are kept for a later start.
    for (std::size_t j = 0; j < record.narratorMessageIDs.size() && next < count; ++j) {
        const int id = record.narratorMessageIDs[j];
        const int times = At(record.narratorMessageShownCount, static_cast<int>(j));
        // Lines already written are not taken again from the old save, and a count of 0 is not
        // worth a place.
        if (!written.insert(id).second || times == 0) continue;
        ids[next] = id;
        shown[next++] = times;
    }
    // The old lists are replaced last, since the loop above still reads them.
    record.narratorMessageIDs = std::move(ids);
    record.narratorMessageShownCount = std::move(shown);
}

}  // namespace game
