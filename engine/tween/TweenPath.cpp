/*
 * Holds named node lists in one ordered map and evaluates smooth curves over node lists passed in.
 * GetPath looks in the map first, then asks the installed loader and keeps its answer. The curve
 * functions do not touch the map, so a caller can fetch the nodes once and sample them repeatedly.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::map<std::string, std::vector<Vector3>>& Registry() {
    static std::map<std::string, std::vector<Vector3>> paths;
    return paths;
}

TweenPath::Loader& PathLoader() {
    static TweenPath::Loader loader;
    return loader;
}

std::string Key(std::string_view name) {
    std::string key(name);
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

// Gives b at u = 0 and c at u = 1; a and d only shape the tangents there.
Vector3 CatmullRom(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    return ((-a + b * 3.0f - c * 3.0f + d) * u3 + (a * 2.0f - b * 5.0f + c * 4.0f - d) * u2 + (-a + c) * u +
            b * 2.0f) *
           0.5f;
}

}  // namespace

void TweenPath::Set(std::string_view name, std::vector<Vector3> nodes) { Registry()[Key(name)] = std::move(nodes); }

std::vector<Vector3> TweenPath::GetPath(std::string_view name) {
    const std::string key = Key(name);
    const auto it = Registry().find(key);
    if (it != Registry().end()) return it->second;
    if (PathLoader()) {
        if (auto nodes = PathLoader()(name)) {
            // The map takes its copy before the next line moves the nodes out. A miss is not
            // stored, so a later call asks the loader again.
            Registry()[key] = *nodes;
            return std::move(*nodes);
        }
    }
    Log::Warning("no path named " + std::string(name));
    return {};
}

void TweenPath::SetLoader(Loader loader) { PathLoader() = std::move(loader); }

bool TweenPath::Has(std::string_view name) { return Registry().count(Key(name)) != 0; }

bool TweenPath::Remove(std::string_view name) { return Registry().erase(Key(name)) != 0; }

void TweenPath::Clear() { Registry().clear(); }

std::vector<std::string> TweenPath::Names() {
    std::vector<std::string> names;
    for (const auto& [name, nodes] : Registry()) names.push_back(name);
    return names;
}

Vector3 TweenPath::PointOnPath(const std::vector<Vector3>& nodes, float t) {
    if (nodes.empty()) return Vector3::zero;
    if (nodes.size() == 1) return nodes.front();
    const int spans = static_cast<int>(nodes.size()) - 1;
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    // At t = 1 the product equals the span count, one past the last span, hence the cap. Four
    // nodes at t = 0.5 give 1.5, so span 1 with u = 0.5; t = 1 gives span 2 with u = 1, the last
    // node.
    const int span = std::min(static_cast<int>(clamped * static_cast<float>(spans)), spans - 1);
    const float u = clamped * static_cast<float>(spans) - static_cast<float>(span);
    const auto at = [&nodes](int i) { return nodes[static_cast<std::size_t>(i)]; };
    const Vector3 b = at(span);
    const Vector3 c = at(span + 1);
    // The first span has no node before it, so c is mirrored through b: 0 and 4 give -4.
    const Vector3 a = span > 0 ? at(span - 1) : b * 2.0f - c;
    const Vector3 d = span + 2 <= spans ? at(span + 2) : c * 2.0f - b;
    return CatmullRom(a, b, c, d, u);
}

float TweenPath::PathLength(const std::vector<Vector3>& nodes, int samplesPerSpan) {
    if (nodes.size() < 2) return 0.0f;
    // Straight chords are summed, so bends come out slightly short. Three nodes at 20 samples make
    // 40 chords.
    const int samples = std::max(1, samplesPerSpan) * (static_cast<int>(nodes.size()) - 1);
    float length = 0.0f;
    Vector3 previous = PointOnPath(nodes, 0.0f);
    for (int i = 1; i <= samples; ++i) {
        const Vector3 point = PointOnPath(nodes, static_cast<float>(i) / static_cast<float>(samples));
        length += (point - previous).magnitude();
        previous = point;
    }
    return length;
}

}  // namespace engine
