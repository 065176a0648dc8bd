#pragma once
// Which parts of the run report a reader needs, as JSON pointers ("/game/hud/menuOpen"). A script
// waiting on one value reads the report every frame, and building all of it walks the whole scene
// many times over; a filler asks Wants() before it builds an expensive part. Made with no pointers,
// it wants everything (the report written at the end).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class ReportWants {
public:
    ReportWants() = default;
    explicit ReportWants(std::vector<std::string> pointers) : pointers_(std::move(pointers)), all_(false) {}

    /// True when the part at SECTION (a JSON pointer) holds, or lies inside, a value asked for.
    bool Wants(std::string_view section) const;

private:
    std::vector<std::string> pointers_;
    bool all_ = true;
};

}  // namespace engine
