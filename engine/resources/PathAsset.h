#pragma once
// A named path laid out as data (.path.json): the nodes a path tween moves through, in order.
//   { "nodes": [[-1.5, 0.2, 0], [0, 0.8, 0], [1.5, 0.2, 0]] }
// Stages and weapons look paths up by name (the dragon's flight, a thrown blade's arc).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector3.h"

namespace engine {

class PathAsset {
public:
    PathAsset(std::string name, std::vector<Vector3> nodes) : name_(std::move(name)), nodes_(std::move(nodes)) {}

    /// The path's name: the last part of its resource name ("paths/Stage_Hallway/batPathA" is
    /// "batPathA").
    const std::string& name() const { return name_; }
    const std::vector<Vector3>& nodes() const { return nodes_; }

    /// Largest node count accepted from a file.
    static constexpr std::size_t kMaxNodes = 4096;

    /// Parses a path file; nullopt with the problems appended to ERRORS. A path needs at
    /// least two nodes.
    static std::optional<PathAsset> Parse(std::string name, std::string_view text, std::vector<std::string>& errors);

private:
    std::string name_;
    std::vector<Vector3> nodes_;
};

}  // namespace engine
