#pragma once
// What every stage prop shares: its stage's saved values, the objectives it completes (only while
// showing) or unlocks (only while locked), and the count of times each prop was hit or used,
// which the run report lists by prop.
#include <map>
#include <string>
#include <string_view>

#include "game/state/StageID.h"

namespace engine {
class GameObject;
}

namespace game {

class StageProps {
public:
    /// One of STAGE's saved integers; 0 without a game model.
    static int SavedValue(StageID stage, int index);
    static void SetSavedValue(StageID stage, int index, int value);

    /// OBJECTIVE is on show now.
    static bool IsShowing(int objective);
    /// Completes OBJECTIVE when it is showing; true when it did.
    static bool CompleteIfShowing(int objective);
    /// Unlocks OBJECTIVE when it is locked; true when it did.
    static bool UnlockIfLocked(int objective);

    /// Counts one hit or use of PROP under its name (a copy's "(Clone)" left out).
    static void CountHit(const engine::GameObject& prop);
    static void CountHit(std::string_view name);
    static std::string PropName(std::string_view objectName);
    /// Hits per prop name since the start of the run.
    inline static std::map<std::string, int, std::less<>> hits;
};

}  // namespace game
