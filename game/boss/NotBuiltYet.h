#pragma once
// Boss operations whose behaviour lands later are declared and callable now; each logs one
// warning naming it the first time it is called, so a missing reaction shows up in the log
// without flooding it.

#include <string_view>

namespace game {

class NotBuiltYet {
public:
    /// Logs "<operation> is not built yet" the first time operation is named; false afterwards.
    static bool Warn(std::string_view operation);
    /// Forgets which operations were reported (tests).
    static void Reset();
};

}  // namespace game
