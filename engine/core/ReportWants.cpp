#include "engine/core/ReportWants.h"

namespace engine {

namespace {

// True when ANCESTOR is POINTER or one of its parents ("/a" of "/a/b", not of "/ab").
bool Contains(std::string_view ancestor, std::string_view pointer) {
    if (ancestor.size() > pointer.size() || pointer.compare(0, ancestor.size(), ancestor) != 0) return false;
    return ancestor.size() == pointer.size() || pointer[ancestor.size()] == '/';
}

}  // namespace

bool ReportWants::Wants(std::string_view section) const {
    if (all_) return true;
    for (const std::string& pointer : pointers_) {
        if (Contains(section, pointer) || Contains(pointer, section)) return true;
    }
    return false;
}

}  // namespace engine
