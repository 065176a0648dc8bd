// Writing and reading a record the size of a full save: about 200 members, the per-weapon,
// per-part and per-objective arrays at about 170 entries each.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/save/NrbfReader.h"
#include "engine/save/NrbfWriter.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::SaveValue;

// Changing this scales the long arrays but not the number of members, which the loop at the end of
// FullSave brings to 200.
constexpr int kCatalogue = 170;
constexpr std::int64_t kSomeDay = 635000000000000000;

// Takes no random or clock input, so the write and read benchmarks work on equal records. The
// named members come to 40: 8 strings, 8 arrays, 12 per-stage arrays, 8 more arrays and 4 float
// arrays. The closing loop then adds 160 numbered ones, field0 to field159, 32 of each scalar
// type.
engine::SaveObject FullSave() {
    engine::SaveObject r("SaveFile");
    const std::vector<bool> flags(kCatalogue, true);
    // The parentheses matter: they give 170 copies of -3, where braces would give a list of two
    // elements, 170 and -3.
    const std::vector<std::int32_t> ints(kCatalogue, -3);
    const std::vector<DateTime> dates(kCatalogue, DateTime(kSomeDay, DateTimeKind::Utc));
    std::vector<std::int32_t> ids(kCatalogue);
    // Gives 0 to 169 without repeats, so the two ID arrays hold distinct values where the other
    // int arrays repeat one.
    for (int i = 0; i < kCatalogue; ++i) ids[static_cast<std::size_t>(i)] = i;

    for (const char* name : {"customBossName", "OrloID", "playerName", "lastSavedVersion", "deviceID",
                             "pushNotificationToken", "installedVersion", "serverVarsVersion"}) {
        r.Add(name, SaveValue::String("text of " + std::string(name)));
    }
    // Short arrays of 6, 13 and 20 entries sit beside the long ones. An enum array takes its
    // type's name along with plain ints, and the 13 stage dates are default-constructed, unlike
    // the weapon dates.
    r.Add("weaponIsNew", SaveValue::BoolArray(flags))
        .Add("bossDieCount", SaveValue::Int32Array(std::vector<std::int32_t>(20, 4)))
        .Add("freeCoinTaskLeft", SaveValue::Int32Array(std::vector<std::int32_t>(6, 1)))
        .Add("weaponLevel", SaveValue::Int32Array(ints))
        .Add("weaponAssembleStartTime", SaveValue::DateArray(dates))
        .Add("bossPurchaseState", SaveValue::EnumArray("BossPurchaseState", std::vector<std::int32_t>(20, 1)))
        .Add("stageState", SaveValue::EnumArray("StageState", std::vector<std::int32_t>(13, 2)))
        .Add("stageConstructionStartTime", SaveValue::DateArray(std::vector<DateTime>(13)));
    for (int stage = 0; stage < 12; ++stage) {
        r.Add("stageSavedVars" + std::to_string(stage), SaveValue::Int32Array(std::vector<std::int32_t>(30, stage)));
    }
    r.Add("weaponPartCount", SaveValue::Int32Array(ints))
        .Add("weaponPartFound", SaveValue::BoolArray(flags))
        .Add("objectiveState", SaveValue::EnumArray("ObjectiveState", std::vector<std::int32_t>(kCatalogue, 1)))
        .Add("objectiveIDs", SaveValue::EnumArray("ObjectiveID", ids))
        .Add("objectiveProgress", SaveValue::Int32Array(ints))
        .Add("narratorMessageIDs", SaveValue::Int32Array(ids))
        .Add("narratorMessageShownCount", SaveValue::Int32Array(ints))
        .Add("fastAssembleWeaponIDs", SaveValue::Int32Array(std::vector<std::int32_t>(6, -1)));
    for (const char* name : {"coinsEarntType", "diamondsEarntType", "heartsEarntType", "diamondsSpentChestGameContinue"}) {
        r.Add(name, SaveValue::FloatArray(std::vector<float>(12, 2.5f)));
    }
    // The scalar profile, statistics and server-settings blocks.
    for (int i = 0; r.Size() < 200; ++i) {
        // The loop tests the record's size, not i, so a named member added above replaces one
        // numbered field and the total stays 200. Each case has to add a member, or the loop would
        // not end.
        const std::string name = "field" + std::to_string(i);
        switch (i % 5) {
            case 0: r.Add(name, SaveValue::Int32(i)); break;
            case 1: r.Add(name, SaveValue::Float(static_cast<float>(i) * 0.5f)); break;
            // i is 2, 7, 12 and so on here, so its parity alternates and the flags run true,
            // false, true.
            case 2: r.Add(name, SaveValue::Bool(i % 2 == 0)); break;
            // Adding i keeps the dates distinct: field3 holds kSomeDay + 3, field8 holds kSomeDay
            // + 8.
            case 3: r.Add(name, SaveValue::Date(DateTime(kSomeDay + i, DateTimeKind::Utc))); break;
            default: r.Add(name, SaveValue::Duration(engine::TimeSpan(i * 10000000LL))); break;
        }
    }
    return r;
}

void BM_WriteFullSave(benchmark::State& state) {
    const engine::SaveObject record = FullSave();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto out = engine::NrbfWriter::Write(record, "Brakkel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
        bytes = out.size();
        // Keeps the compiler from discarding the written bytes, of which only the size is used
        // afterwards.
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["stream_bytes"] = static_cast<double>(bytes);
    state.counters["members"] = static_cast<double>(record.Size());
}
BENCHMARK(BM_WriteFullSave)->Unit(benchmark::kMicrosecond);

void BM_ReadFullSave(benchmark::State& state) {
    const engine::SaveObject record = FullSave();
    // Encoded once, ahead of the loop, so the timing covers reading alone.
    const auto bytes = engine::NrbfWriter::Write(record, "Brakkel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    for (auto _ : state) {
        // The record that produced the bytes is also the second argument, so its members match
        // those in the stream.
        auto result = engine::NrbfReader::Read(bytes, record);
        if (!result.Ok()) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(result.record);
    }
    state.counters["stream_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadFullSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
