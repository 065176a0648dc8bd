#pragma once
// The game's part of the run report (the `game` block: balances, the boss, what this run
// achieved, what the loaded save held, where the boss and the pickups are on screen) and, after
// shut-down, the `saved` block: the newest save slot read back from disk, so a report shows the
// save written on quit, which is the one the next start loads.

#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Application;
class ReportWants;
}

class RunReport {
public:
    /// The Application's fillReport hook. Parts that walk the scene (the HUD, map, progression,
    /// face and props blocks) are left out when WANTS does not ask for them.
    static void FillGame(engine::Application& app, nlohmann::ordered_json& report, const engine::ReportWants& wants);
    /// Adds `saved` (or `saved: null` when no readable slot exists). Call after Run.
    static void AddSavedGame(nlohmann::ordered_json& report);
    /// Writes REPORT to PATH ("-" for standard output); false (logged) when it cannot.
    static bool Write(const nlohmann::ordered_json& report, const std::string& path);
};
