/*
 * Keeps the names already reported in one shared set, which Warn fills and Reset empties.
 */
#include "game/boss/NotBuiltYet.h"

#include <set>
#include <string>

#include "engine/base/Log.h"

namespace game {

namespace {
// The transparent std::less<> allows lookups by string_view without building a string.
std::set<std::string, std::less<>>& Reported() {
    static std::set<std::string, std::less<>> names;
    return names;
}
}  // namespace

bool NotBuiltYet::Warn(std::string_view operation) {
    if (Reported().contains(operation)) return false;
    Reported().emplace(operation);
    engine::Log::Warning(std::string(operation) + " is not built yet", "BossScript");
    return true;
}

void NotBuiltYet::Reset() { Reported().clear(); }

}  // namespace game
