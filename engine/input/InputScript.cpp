#include "engine/input/InputScript.h"

#include <SDL.h>

#include <fstream>
#include <nlohmann/json.hpp>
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

// The moment of an entry; false (with `error`) when it has none or a bad one.
bool ReadMoment(const json& entry, ScriptedEvent& event, std::string& error) {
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
    if (!event.frame && !event.time) {
        error = "needs \"frame\" or \"time\"";
        return false;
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
    if (!entry.contains("x") || !entry.contains("y") || !entry["x"].is_number() || !entry["y"].is_number()) {
        error = "needs numbers \"x\" and \"y\"";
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

void ReadList(const json& list, bool keys, std::string_view source, std::vector<ScriptedEvent>& out) {
    const char* what = keys ? "keys" : "touches";
    if (!list.is_array()) {
        Log::Error(std::string("input script: \"") + what + "\" must be a list", source);
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        ScriptedEvent event;
        std::string error;
        const bool ok = entry.is_object() && ReadMoment(entry, event, error) &&
                        (keys ? ReadKey(entry, event, error) : ReadTouch(entry, event, error));
        if (!ok) {
            if (error.empty()) error = "must be an object";
            Log::Error(std::string("input script: ") + what + " entry " + std::to_string(i) + " skipped: " + error,
                       source);
            continue;
        }
        out.push_back(event);
    }
}

}  // namespace

std::optional<std::vector<ScriptedEvent>> InputScript::Parse(std::string_view text, std::string_view source) {
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        Log::Error("input script is not valid JSON", source);
        return std::nullopt;
    }
    std::vector<ScriptedEvent> touches;
    std::vector<ScriptedEvent> keys;
    if (document.is_array()) {
        ReadList(document, false, source, touches);
    } else if (document.is_object()) {
        if (document.contains("touches")) ReadList(document["touches"], false, source, touches);
        if (document.contains("keys")) ReadList(document["keys"], true, source, keys);
    } else {
        Log::Error("input script must be an object or a list", source);
        return std::nullopt;
    }
    // Touches, then keys: the player runs each kind as its own ordered list.
    touches.insert(touches.end(), keys.begin(), keys.end());
    return touches;
}

std::optional<std::vector<ScriptedEvent>> InputScript::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("input script not found: " + path);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

}  // namespace engine
