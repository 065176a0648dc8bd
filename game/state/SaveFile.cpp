/*
 * Turns the save record into a save document, then bytes, and back. Visit walks the members for
 * both directions: Writer adds one named entry per member and Reader takes the entries back by
 * position, so the two depend on the same order. A default-constructed record supplies the
 * new-game values and also the layout that incoming bytes are read against. Deserialise runs the
 * strict reader first and passes its document to FromSaveObject only on success.
 */
#include "game/state/SaveFile.h"

#include <sstream>
#include <type_traits>

#include "engine/base/EnumInfo.h"
#include "engine/base/Strings.h"
#include "engine/save/NrbfReader.h"
#include "engine/save/NrbfWriter.h"
#include "game/state/BossID.h"
#include "game/state/FreeCoinsTaskType.h"
#include "game/state/IncomeType.h"
#include "game/state/NarratorMessageType.h"
#include "game/state/ObjectiveID.h"
#include "game/state/StageID.h"
#include "game/state/WeaponID.h"
#include "game/state/WeaponPartID.h"

namespace game {
namespace {

// Array lengths in a new record follow the enumerations through this count, converted to the size
// type that the vector constructors take.
template <typename E>
std::size_t CountOf() {
    return static_cast<std::size_t>(engine::EnumCount<E>());
}

/// Builds the save document from the record.
struct Writer {
    // Entries stay in the order Visit makes the calls, which is what Reader counts on.
    engine::SaveObject doc{SaveFile::className};

    void operator()(const char* name, const std::string& v) { doc.Add(name, engine::SaveValue::String(v)); }
    void operator()(const char* name, bool v) { doc.Add(name, engine::SaveValue::Bool(v)); }
    void operator()(const char* name, int v) { doc.Add(name, engine::SaveValue::Int32(v)); }
    void operator()(const char* name, float v) { doc.Add(name, engine::SaveValue::Float(v)); }
    void operator()(const char* name, engine::DateTime v) { doc.Add(name, engine::SaveValue::Date(v)); }
    void operator()(const char* name, engine::TimeSpan v) { doc.Add(name, engine::SaveValue::Duration(v)); }
    void operator()(const char* name, const std::vector<bool>& v) { doc.Add(name, engine::SaveValue::BoolArray(v)); }
    void operator()(const char* name, const std::vector<int>& v) {
        doc.Add(name, engine::SaveValue::Int32Array(std::vector<std::int32_t>(v.begin(), v.end())));
    }
    void operator()(const char* name, const std::vector<float>& v) { doc.Add(name, engine::SaveValue::FloatArray(v)); }
    void operator()(const char* name, const std::vector<engine::DateTime>& v) {
        doc.Add(name, engine::SaveValue::DateArray(v));
    }
    // The record holds enumeration values as plain ints, so the vector<int> overload could not
    // tell them apart; this call carries the type name to store with them.
    void Enums(const char* name, const char* type, const std::vector<int>& v) {
        doc.Add(name, engine::SaveValue::EnumArray(type, std::vector<std::int32_t>(v.begin(), v.end())));
    }
};

/// Fills the record from a document of the record's layout, member by member in order.
struct Reader {
    const engine::SaveObject& doc;
    // Index of the next entry. Each visited member must call Take exactly once, even if the value
    // is then not used, or all later members would read their neighbour's entry.
    std::size_t next = 0;

    const engine::SaveValue& Take() { return doc[next++].value; }

    // An entry of another type leaves the member at its new-game value. Strings differ: a
    // mismatched or null string becomes empty, so customBossName would end up as "" and not "Photo
    // Boss".
    template <typename T>
    void operator()(const char*, T& member) {
        const engine::SaveValue& value = Take();
        if constexpr (std::is_same_v<T, std::string>) {
            const engine::SaveString* text = value.As<engine::SaveString>();
            member = text != nullptr && text->has_value() ? **text : std::string();
        } else if constexpr (std::is_same_v<T, std::vector<int>>) {
            if (const auto* a = value.As<std::vector<std::int32_t>>()) member.assign(a->begin(), a->end());
        } else {
            // Handles the remaining types, vectors of bool, float and DateTime included, by exact
            // type match without conversion.
            if (const T* v = value.As<T>()) member = *v;
        }
    }
    void Enums(const char*, const char*, std::vector<int>& member) {
        if (const auto* a = Take().As<engine::SaveEnumArray>()) member.assign(a->values.begin(), a->values.end());
    }
};

}  // namespace

// The new-game state, together with the default values in the header. Weapons start at level -3,
// the value UpdateRegularVerSaveFile uses to lock one again.
SaveFile::SaveFile()
    : weaponIsNew(CountOf<WeaponID>(), false),
      bossDieCount(CountOf<BossID>(), 0),
      freeCoinTaskLeft(CountOf<FreeCoinsTaskType>(), 0),
      weaponLevel(CountOf<WeaponID>(), -3),
      weaponAssembleStartTime(CountOf<WeaponID>(), engine::DateTime(0)),
      bossPurchaseState(CountOf<BossID>(), 0),
      stageState(CountOf<StageID>(), 0),
      stageConstructionStartTime(CountOf<StageID>(), engine::DateTime(0)),
      weaponPartCount(CountOf<WeaponPartID>(), 0),
      weaponPartFound(CountOf<WeaponPartID>(), false),
      objectiveState(CountOf<ObjectiveID>(), 0),
      objectiveIDs(CountOf<ObjectiveID>(), 0),
      objectiveProgress(CountOf<ObjectiveID>(), 0),
      narratorMessageIDs(CountOf<NarratorMessageType>(), 0),
      narratorMessageShownCount(CountOf<NarratorMessageType>(), 0),
      fastAssembleWeaponIDs(fastAssembleSlotCount, -1),
      chestGameTemplateDiamondSpending(chestGameTemplateCount, 0),
      chestGameTemplatePlay(chestGameTemplateCount, 0),
      diamondsSpentChestGameContinue(chestGameContinueCount, 0.0f),
      coinsEarntType(CountOf<IncomeType>(), 0.0f),
      diamondsEarntType(CountOf<IncomeType>(), 0.0f),
      heartsEarntType(CountOf<IncomeType>(), 0.0f) {
    // Boss 0 and stage 1 are the default selections (lastSelectedBoss, lastSelectedStage), so they
    // start in a different state from the rest. This line needs BossID to have at least one
    // member.
    bossPurchaseState[0] = 1;
    if (stageState.size() > 1) stageState[1] = 2;
    // A plain array of vectors cannot be sized by one count in the initialiser list, so it is
    // filled here: 12 stages of 30 zeros, 360 integers in all.
    for (auto& vars : stageSavedVars) vars.assign(stageSavedVarCount, 0);
}

engine::SaveObject SaveFile::ToSaveObject() const {
    Writer writer;
    writer.doc.Reserve(128);
    Visit(writer);
    // Naming a member of a local does not move it implicitly; without std::move the whole document
    // would be copied.
    return std::move(writer.doc);
}

SaveFile SaveFile::FromSaveObject(const engine::SaveObject& doc) {
    SaveFile record;
    Reader reader{doc};
    // Reader indexes without a bounds check, so the entry count must match before the walk starts.
    // Only the count is compared here; names and types are left to the strict reader.
    if (doc.Size() != record.ToSaveObject().Size()) return record;  // not our layout: new game
    record.Visit(reader);
    return record;
}

std::vector<std::uint8_t> SaveFile::Serialise() const { return engine::NrbfWriter::Write(ToSaveObject(), libraryName); }

SaveFileReadResult SaveFile::Deserialise(std::span<const std::uint8_t> bytes) {
    // Built on the first call and kept for later ones, since the layout of a new record does not
    // change while the program runs.
    static const engine::SaveObject shape = SaveFile().ToSaveObject();
    engine::NrbfReadResult result = engine::NrbfReader::Read(bytes, shape);
    // Exactly one half of the result is filled: an error text with no record, or a record with an
    // empty error.
    if (!result.Ok()) return {std::nullopt, result.error};
    return {FromSaveObject(*result.record), {}};
}

std::string SaveFile::PrintSaveFile() const {
    std::ostringstream out;
    auto line = [&out](const char* label, const std::string& value) { out << label << ": " << value << '\n'; };
    line("Player", playerName);
    line("Level", std::to_string(level));
    line("XP", engine::FormatNumber(xp));
    line("Coins", engine::FormatNumber(coins));
    line("Diamonds", engine::FormatNumber(diamonds));
    line("Hearts", std::to_string(revives));
    line("Saves", std::to_string(saveCount));
    line("Knock-outs", std::to_string(totalKillCount));
    line("Play time (s)", engine::FormatNumber(totalGameTime.TotalSeconds()));
    line("Weapons bought", std::to_string(totalWeaponsBought));
    line("Weapons upgraded", std::to_string(totalWeaponsUpgraded));
    line("Parts collected", std::to_string(totalWeaponPartCollected));
    line("Weapons assembled", std::to_string(totalAssembleWeaponCount));
    line("Stages unlocked", std::to_string(stagesUnlocked));
    line("Objectives completed", std::to_string(objectivesCompleted));
    line("Coins earned", engine::FormatNumber(totalCoinsEarnt));
    line("Diamonds earned", engine::FormatNumber(totalDiamondsEarnt));
    line("Diamonds spent", engine::FormatNumber(diamondsSpentTotal));
    for (std::size_t boss = 0; boss < bossDieCount.size(); ++boss) {
        // The array keeps the length it had in the file, so an index may have no BossID name; its
        // number is printed instead, as in "Knock-outs of 7: 3".
        const std::string_view name = engine::EnumName(static_cast<BossID>(boss));
        out << "Knock-outs of " << (name.empty() ? std::to_string(boss) : std::string(name)) << ": "
            << bossDieCount[boss] << '\n';
    }
    return out.str();
}

}  // namespace game
