#pragma once
// A shared record of hook calls ("A.Awake", "B.Start", ...) for order tests.

#include <algorithm>
#include <string>
#include <vector>

namespace enginetest {

inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

inline void Record(const std::string& entry) { Calls().push_back(entry); }

/// Position of entry in the log, or -1.
inline int IndexOf(const std::string& entry) {
    const auto& calls = Calls();
    const auto it = std::find(calls.begin(), calls.end(), entry);
    return it == calls.end() ? -1 : static_cast<int>(it - calls.begin());
}

inline int CountOf(const std::string& entry) {
    const auto& calls = Calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), entry));
}

}  // namespace enginetest
