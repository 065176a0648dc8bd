#pragma once
// Named paths of nodes (drawn in the editor, stored as data) and the smooth curve through them.
// Names are case-insensitive (kept lower-case). The resources module registers every path file
// it loads here under the path's name; the game may rewrite a path's nodes at run time.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector3.h"

namespace engine {

class TweenPath {
public:
    /// Registers or replaces the path `name`.
    static void Set(std::string_view name, std::vector<Vector3> nodes);
    /// A copy of the path's nodes. A name not registered yet is asked of the loader (and kept);
    /// empty (and a warning) when nobody knows it.
    static std::vector<Vector3> GetPath(std::string_view name);
    /// Finds a path by name on demand (the resources module installs one reading path files).
    using Loader = std::function<std::optional<std::vector<Vector3>>(std::string_view name)>;
    static void SetLoader(Loader loader);
    static bool Has(std::string_view name);
    static bool Remove(std::string_view name);
    static void Clear();
    static std::vector<std::string> Names();

    /// Point at t in [0, 1] on the Catmull-Rom curve through every node, each span between
    /// two nodes taking an equal share of t (node k sits at t = k / (count - 1)). The ends are
    /// extended by mirroring, so the curve starts and ends on the first and last node.
    static Vector3 PointOnPath(const std::vector<Vector3>& nodes, float t);
    /// Approximate length of that curve.
    static float PathLength(const std::vector<Vector3>& nodes, int samplesPerSpan = 20);
};

}  // namespace engine
