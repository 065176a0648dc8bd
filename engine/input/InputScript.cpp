/*
 * Turns the JSON text of an input script into one list of ScriptedEvents, the touch list first and
 * the key list after it. LoadFile reads the file up to a size limit and passes the text to Parse,
 * which hands each list to ReadList. ReadEntry then picks the reader for an entry by the keys it
 * holds, and a repeated block goes back through ReadList for its own entries, with one ReadBudget
 * shared by all these calls. A bad entry is logged or counted and dropped while its neighbours
 * stay, whereas text that is not JSON gives no list at all.
 */
#include "engine/input/InputScript.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <array>
#include <sstream>

#include "engine/base/Log.h"

namespace engine {
namespace {

using nlohmann::json;

std::optional<TouchPhase> ParsePhase(const std::string& name) {
    if (name == "began") return TouchPhase::Began;
    if (name == "moved") return TouchPhase::Moved;
    if (name == "stationary") return TouchPhase::Stationary;
    if (name == "ended") return TouchPhase::Ended;
    if (name == "cancelled" || name == "canceled") return TouchPhase::Canceled;
    return std::nullopt;
}

// The moment of an entry; false (with `error`) when it has a bad one, or none and needs one.
bool ReadMoment(const json& entry, ScriptedEvent& event, bool needed, std::string& error) {
    // contains comes before the lookup because operator[] on a const json needs the key to be
    // there. A value such as 10.0 is refused, since it is stored as a float, and the upper limit
    // keeps the cast to int in range.
    if (entry.contains("frame")) {
        if (!entry["frame"].is_number_integer() || entry["frame"].get<long long>() < 0 ||
            entry["frame"].get<long long>() > 1'000'000'000) {
            error = "frame must be a whole number from 0";
            return false;
        }
        event.frame = entry["frame"].get<int>();
    }
    if (entry.contains("time")) {
        if (!entry["time"].is_number() || !(entry["time"].get<double>() >= 0.0)) {
            error = "time must be a number of seconds from 0";
            return false;
        }
        event.time = entry["time"].get<double>();
    }
    if (entry.contains("delay")) {
        if (!entry["delay"].is_number_integer() || entry["delay"].get<long long>() < 0 ||
            entry["delay"].get<long long>() > 1'000'000'000) {
            error = "delay must be a whole number of frames from 0";
            return false;
        }
        event.delay = entry["delay"].get<int>();
    }
    // An entry may carry several moments; the player ignores the delay when a frame or a time is
    // given.
    if (needed && !event.frame && !event.time && !event.delay) {
        error = "needs \"frame\", \"time\" or \"delay\"";
        return false;
    }
    return true;
}

// A picture name stays one plain file name under the run's prefix: no folders, no dots.
bool ReadShot(const json& entry, ScriptedEvent& event, std::string& error) {
    const auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    };
    const std::string name = entry["shot"].is_string() ? entry["shot"].get<std::string>() : std::string();
    if (name.empty() || name.size() > 64 || !std::all_of(name.begin(), name.end(), plain)) {
        error = "\"shot\" must be a name of 1 to 64 letters, digits, '_' or '-'";
        return false;
    }
    event.kind = ScriptedEvent::Kind::Shot;
    event.shot = name;
    return true;
}

// The test of a wait or a repeated block, its pointer under KEY.
bool ReadCondition(const json& entry, const char* key, ScriptCondition& condition, std::string& error) {
    if (!entry[key].is_string()) {
        error = std::string("\"") + key + "\" must be a JSON pointer";
        return false;
    }
    condition.pointer = entry[key].get<std::string>();
    // The pointer is built just to see whether it parses: "game/level" throws because it lacks the
    // leading slash. This drops the entry with a message, where the player would merely find no
    // value and hold the list until the timeout.
    try {
        (void)nlohmann::ordered_json::json_pointer(condition.pointer);
    } catch (const json::exception&) {
        error = "\"" + condition.pointer + "\" is not a JSON pointer";
        return false;
    }
    // With none of these keys the test stays Exists. With several, the last one in the table wins,
    // so "equals": 1 beside "atLeast": 2 tests for at least 2.
    static constexpr std::pair<const char*, ScriptCondition::Test> kTests[] = {
        {"equals", ScriptCondition::Test::Equals},
        {"contains", ScriptCondition::Test::Contains},
        {"atLeast", ScriptCondition::Test::AtLeast}};
    for (const auto& [name, test] : kTests) {
        if (!entry.contains(name)) continue;
        condition.test = test;
        // The entry is a json and the condition holds an ordered_json, the type of the state it is
        // compared with, so the value crosses over as text.
        condition.value = nlohmann::ordered_json::parse(entry[name].dump());
        if (test == ScriptCondition::Test::AtLeast && !condition.value.is_number()) {
            error = "\"atLeast\" must be a number";
            return false;
        }
    }
    if (entry.contains("timeout")) {
        if (!entry["timeout"].is_number() || !(entry["timeout"].get<double>() >= 0.0)) {
            error = "timeout must be a number of seconds from 0";
            return false;
        }
        // A timeout of 0 is valid: a wait is then tested when it is reached and given up at the
        // first run with a later game time.
        condition.timeout = entry["timeout"].get<double>();
    }
    return true;
}

bool ReadTouch(const json& entry, ScriptedEvent& event, std::string& error) {
    if (!entry.contains("finger") || !entry["finger"].is_number_integer() || entry["finger"].get<long long>() < 0 ||
        entry["finger"].get<long long>() > 6) {
        error = "finger must be 0 to 6";
        return false;
    }
    event.finger = entry["finger"].get<int>();
    if (!entry.contains("phase") || !entry["phase"].is_string()) {
        error = "needs a \"phase\"";
        return false;
    }
    const auto phase = ParsePhase(entry["phase"].get<std::string>());
    if (!phase) {
        error = "unknown phase \"" + entry["phase"].get<std::string>() + "\"";
        return false;
    }
    event.phase = *phase;
    if (entry.contains("at")) {
        if (!entry["at"].is_string()) {
            error = "\"at\" must be a JSON pointer";
            return false;
        }
        // Only the type is checked here. The point is looked up when the touch is played, and x
        // and y, 0 when absent, are where it goes if the state holds no [x, y] at the pointer.
        event.at = entry["at"].get<std::string>();
        const auto number = [&](const char* name) {
            return entry.contains(name) && entry[name].is_number() ? entry[name].get<float>() : 0.0f;
        };
        event.offset = {number("dx"), number("dy")};
        event.position = {number("x"), number("y")};
        return true;
    }
    if (!entry.contains("x") || !entry.contains("y") || !entry["x"].is_number() || !entry["y"].is_number()) {
        error = "needs numbers \"x\" and \"y\" (or \"at\")";
        return false;
    }
    event.position = {entry["x"].get<float>(), entry["y"].get<float>()};
    return true;
}

bool ReadKey(const json& entry, ScriptedEvent& event, std::string& error) {
    event.kind = ScriptedEvent::Kind::Key;
    if (!entry.contains("key") || !entry["key"].is_string()) {
        error = "needs a \"key\" name";
        return false;
    }
    const std::string name = entry["key"].get<std::string>();
    const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
    if (code == SDLK_UNKNOWN) {
        error = "unknown key \"" + name + "\"";
        return false;
    }
    event.keycode = static_cast<int>(code);
    if (!entry.contains("down") || !entry["down"].is_boolean()) {
        error = "needs \"down\": true or false";
        return false;
    }
    event.down = entry["down"].get<bool>();
    return true;
}

/// Counts kept across a whole script: entries read, and bad entries (only the first few are
/// logged one by one, the rest in one line at the end).
struct ReadBudget {
    std::size_t entries = 0;
    int badLogged = 0;
    std::size_t badUnlogged = 0;
    // Set once the limit has been logged: after a nested block meets it, the lists around that
    // block meet it too and must return without a second message.
    bool capped = false;
};

void ReadList(const json& list, bool keys, std::string_view source, std::vector<ScriptedEvent>& out,
              ReadBudget& budget, const std::string& where = "");

// One entry of a list: a touch or key, a wait, or a repeated block (read with its entries).
bool ReadEntry(const json& entry, bool keys, std::string_view source, const std::string& where,
               ScriptedEvent& event, std::string& error, ReadBudget& budget) {
    // The error stays empty here, and ReadList supplies the wording.
    if (!entry.is_object()) return false;
    event.keyList = keys;
    // The first of wait, shot and repeat that is present decides the kind, so an entry with both
    // "wait" and "repeat" is a wait. For these three the moment is optional, and without one they
    // are due as soon as the list reaches them.
    if (entry.contains("wait")) {
        event.kind = ScriptedEvent::Kind::Wait;
        event.condition.emplace();
        return ReadMoment(entry, event, false, error) && ReadCondition(entry, "wait", *event.condition, error);
    }
    if (entry.contains("shot")) return ReadMoment(entry, event, false, error) && ReadShot(entry, event, error);
    if (entry.contains("repeat")) {
        event.kind = ScriptedEvent::Kind::Repeat;
        event.condition.emplace();
        if (!entry.contains("until")) {
            error = "a repeated block needs \"until\"";
            return false;
        }
        // Read before the body, so a block with a bad test is dropped without its entries using up
        // the budget.
        if (!ReadMoment(entry, event, false, error) || !ReadCondition(entry, "until", *event.condition, error)) return false;
        ReadList(entry["repeat"], keys, source, event.body, budget, where + "repeat ");
        // The body is also empty when every entry inside was bad. The player tests "until" and its
        // timeout just before an entry of the next pass, so a block without entries would never
        // end.
        if (event.body.empty()) {
            error = "a repeated block needs entries";
            return false;
        }
        return true;
    }
    return ReadMoment(entry, event, true, error) && (keys ? ReadKey(entry, event, error) : ReadTouch(entry, event, error));
}

void ReadList(const json& list, bool keys, std::string_view source, std::vector<ScriptedEvent>& out,
              ReadBudget& budget, const std::string& where) {
    const char* what = keys ? "keys" : "touches";
    if (!list.is_array()) {
        Log::Error(std::string("input script: \"") + what + "\" must be a list", source);
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Checked before an entry is read, so no more than kMaxEntries are taken; bad entries and
        // the blocks themselves count too.
        if (budget.entries >= InputScript::kMaxEntries) {
            if (!budget.capped) {
                Log::Error("input script: more than " + std::to_string(InputScript::kMaxEntries) +
                               " entries; the rest are ignored",
                           source);
            }
            budget.capped = true;
            return;
        }
        ++budget.entries;
        ScriptedEvent event;
        std::string error;
        if (!ReadEntry(list[i], keys, source, where, event, error, budget)) {
            // With 13 bad entries, 10 get a line of their own and the other 3 are only counted,
            // for Parse to report together.
            if (budget.badLogged >= InputScript::kBadEntriesLogged) {
                ++budget.badUnlogged;
                continue;
            }
            ++budget.badLogged;
            if (error.empty()) error = "must be an object";
            Log::Error(std::string("input script: ") + what + " " + where + "entry " + std::to_string(i) +
                           " skipped: " + error,
                       source);
            continue;
        }
        out.push_back(std::move(event));
    }
}

}  // namespace

// An object with neither list is accepted and gives an empty vector; nullopt is kept for text that
// is not JSON and for a top level that is neither an object nor a list.
std::optional<std::vector<ScriptedEvent>> InputScript::Parse(std::string_view text, std::string_view source) {
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        Log::Error("input script is not valid JSON", source);
        return std::nullopt;
    }
    std::vector<ScriptedEvent> touches;
    std::vector<ScriptedEvent> keys;
    ReadBudget budget;
    if (document.is_array()) {
        ReadList(document, false, source, touches, budget);
    } else if (document.is_object()) {
        // Both lists draw on the same budget, touches first, so 200000 touches leave no room for
        // keys.
        if (document.contains("touches")) ReadList(document["touches"], false, source, touches, budget);
        if (document.contains("keys")) ReadList(document["keys"], true, source, keys, budget);
    } else {
        Log::Error("input script must be an object or a list", source);
        return std::nullopt;
    }
    if (budget.badUnlogged > 0) {
        Log::Error("input script: " + std::to_string(budget.badUnlogged) + " more bad entries skipped", source);
    }
    // Touches, then keys: the player runs each kind as its own ordered list.
    touches.insert(touches.end(), keys.begin(), keys.end());
    return touches;
}

std::optional<std::vector<ScriptedEvent>> InputScript::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("input script not found: " + EscapeForLog(path));
        return std::nullopt;
    }
    // Read in blocks up to the limit: a device or a pipe has no size to check beforehand.
    std::string text;
    std::array<char, 64 * 1024> block{};
    // At the end of the file read fails on a short block, yet gcount still tells how much arrived.
    // A file of 100 KiB gives 65536 bytes, then 36864 with a failed read, then 0, which ends the
    // loop.
    while (in.read(block.data(), block.size()) || in.gcount() > 0) {
        text.append(block.data(), static_cast<std::size_t>(in.gcount()));
        // Checked after each append, so at most one block beyond the limit is held in memory; a
        // file of exactly 4 MiB is still accepted.
        if (text.size() > kMaxBytes) {
            Log::Error("input script is larger than " + std::to_string(kMaxBytes / (1024 * 1024)) + " MiB; not played",
                       EscapeForLog(path));
            return std::nullopt;
        }
    }
    return Parse(text, EscapeForLog(path));
}

}  // namespace engine
