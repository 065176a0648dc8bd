/*
 * Turns the JSON text of a sprite collection into a checked list of entries. Parse walks the list
 * once, appends each problem it meets to the caller's error list and keeps going, so one run can
 * report several mistakes. A definition is returned only if the call added no error. Art paths go
 * through SafeArtPath before they are stored.
 */
#include "engine/resources/SpriteSheetDefinition.h"

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/resources/SvgRasterizer.h"

namespace engine {

using nlohmann::json;

namespace {

// Looks at whole path segments, so "art/../x" is refused at its second segment while "a..b"
// passes.
bool SafeArtPath(const std::string& path) {
    // Art stays inside the data folder: no absolute paths, no parent steps.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        // Without a further slash, find gives npos and min turns that into the text's end. The
        // next start is then size + 1, which ends the loop before compare could be given a
        // position past the end.
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

std::optional<SpriteSheetDefinition> SpriteSheetDefinition::Parse(std::string_view text, std::vector<std::string>& errors) {
    const std::size_t before = errors.size();
    // The last two arguments turn exceptions off and let the parser skip comments; a syntax error
    // gives a discarded value instead of a throw.
    const json root = json::parse(text, nullptr, false, true);
    if (root.is_discarded() || !root.is_object()) {
        errors.push_back("not a JSON object");
        return std::nullopt;
    }
    SpriteSheetDefinition def;
    if (const auto it = root.find("pixelsPerUnit"); it != root.end()) {
        if (!it->is_number() || !(it->get<double>() > 0.0) || !std::isfinite(it->get<double>())) {
            errors.push_back("pixelsPerUnit: expected a positive number");
        } else {
            def.pixelsPerUnit = it->get<float>();
        }
    }
    const auto sprites = root.find("sprites");
    if (sprites == root.end() || !sprites->is_array()) {
        errors.push_back("sprites: expected a list");
        return std::nullopt;
    }
    std::set<std::string> seen;
    for (std::size_t i = 0; i < sprites->size(); ++i) {
        const json& s = (*sprites)[i];
        const std::string where = "sprites[" + std::to_string(i) + "]";
        // The tests run left to right: indexing a const object by a key it lacks is not allowed,
        // so contains has to come first.
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || s["name"].get<std::string>().empty()) {
            errors.push_back(where + ": expected an object with a \"name\"");
            continue;
        }
        SpriteSheetEntry e;
        e.name = s["name"].get<std::string>();
        const std::string named = where + " (" + e.name + ")";
        if (!seen.insert(e.name).second) errors.push_back(named + ": the name is listed twice");
        if (!s.contains("art") || !s["art"].is_string() || !SafeArtPath(s["art"].get<std::string>())) {
            errors.push_back(named + ": \"art\" must be a path inside the data folder");
        } else {
            e.art = s["art"].get<std::string>();
        }
        if (const auto it = s.find("size"); it != s.end()) {
            // Sides are compared as long long, so a value such as 5000000000 is refused here
            // rather than cut down by the int conversion below.
            if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number_integer() || !(*it)[1].is_number_integer() ||
                (*it)[0].get<long long>() < 1 || (*it)[1].get<long long>() < 1 ||
                (*it)[0].get<long long>() > SvgRasterizer::kMaxSide || (*it)[1].get<long long>() > SvgRasterizer::kMaxSide) {
                errors.push_back(named + ": \"size\" must be [width, height] in pixels, 1 to " +
                                 std::to_string(SvgRasterizer::kMaxSide));
            } else {
                e.width = (*it)[0].get<int>();
                e.height = (*it)[1].get<int>();
            }
        }
        if (const auto it = s.find("anchor"); it != s.end()) {
            if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
                errors.push_back(named + ": \"anchor\" must be [x, y]");
            } else {
                e.anchorX = (*it)[0].get<float>();
                e.anchorY = (*it)[1].get<float>();
            }
        }
        // Unknown keys are errors, so a misspelt "anchr" is reported instead of quietly leaving
        // the default.
        for (const auto& [key, value] : s.items()) {
            (void)value;
            if (key != "name" && key != "art" && key != "size" && key != "anchor") {
                errors.push_back(named + ": unknown key \"" + key + "\"");
            }
        }
        def.sprites.push_back(std::move(e));
    }
    // The caller's list may already hold errors from earlier calls, so growth is tested, not
    // emptiness.
    if (errors.size() != before) return std::nullopt;
    return def;
}

}  // namespace engine
