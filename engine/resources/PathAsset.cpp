/*
 * Parses a path resource into a list of 3D points and names the asset after the last part of its
 * resource name. A missing or wrongly sized node list ends the parse at once, while bad points and
 * unknown keys are collected and reported together.
 */
#include "engine/resources/PathAsset.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

std::optional<PathAsset> PathAsset::Parse(std::string name, std::string_view text, std::vector<std::string>& errors) {
    const std::size_t before = errors.size();
    const json root = json::parse(text, nullptr, false, true);
    if (root.is_discarded() || !root.is_object()) {
        errors.push_back("not a JSON object");
        return std::nullopt;
    }
    const auto nodes = root.find("nodes");
    if (nodes == root.end() || !nodes->is_array() || nodes->size() < 2 || nodes->size() > kMaxNodes) {
        errors.push_back("nodes: expected a list of 2 to " + std::to_string(kMaxNodes) + " points");
        return std::nullopt;
    }
    std::vector<Vector3> points;
    for (std::size_t i = 0; i < nodes->size(); ++i) {
        const json& n = (*nodes)[i];
        bool ok = n.is_array() && (n.size() == 2 || n.size() == 3);
        // ok is tested first, so n[k] is read only when n is a list of two or three entries, and
        // the loop stops at the first bad coordinate.
        for (std::size_t k = 0; ok && k < n.size(); ++k) ok = n[k].is_number() && std::isfinite(n[k].get<double>());
        if (!ok) {
            errors.push_back("nodes[" + std::to_string(i) + "]: expected [x, y] or [x, y, z]");
            continue;
        }
        // A point with two coordinates lies at z = 0: [3, 4] becomes (3, 4, 0).
        points.emplace_back(n[0].get<float>(), n[1].get<float>(), n.size() == 3 ? n[2].get<float>() : 0.0f);
    }
    for (const auto& [key, v] : root.items()) {
        (void)v;
        if (key != "nodes") errors.push_back("unknown key \"" + key + "\"");
    }
    if (points.size() != nodes->size() || errors.size() != before) return std::nullopt;
    const std::size_t slash = name.rfind('/');
    // "paths/forest/Loop" becomes "Loop"; a name without a slash is kept whole.
    if (slash != std::string::npos) name = name.substr(slash + 1);
    return PathAsset(std::move(name), std::move(points));
}

}  // namespace engine
