/*
 * Builds materials from two sources: JSON text, or a font definition whose colours and outline are
 * copied over. Parse applies each key to a new material as it reads it and collects problems on
 * the way. If any were added, the half-filled material is dropped and null returned. A "texture"
 * key calls back into the resource database, so parsing a material can load a texture too.
 */
#include "engine/resources/MaterialDefinition.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/resources/FontDefinition.h"
#include "engine/resources/ResourceDatabase.h"

namespace engine {

using nlohmann::json;

// The outline properties are set only for a thickness above 0: an outline of 3 sets _Outline to
// 3.0 along with its colour, and 0 sets neither.
std::shared_ptr<Material> MaterialDefinition::FromFont(const std::string& name, const FontDefinition& font) {
    auto material = std::make_shared<Material>(name);
    material->SetMainColor(font.color);
    if (font.HasOutline()) {
        material->SetFloat(kOutline, static_cast<float>(font.outline));
        material->SetColor(kOutlineColor, font.outlineColor);
    }
    return material;
}

std::shared_ptr<Material> MaterialDefinition::Parse(const std::string& name, std::string_view text, ResourceDatabase& database,
                                                    std::vector<std::string>& errors) {
    const std::size_t before = errors.size();
    const json root = json::parse(text, nullptr, false, true);
    if (root.is_discarded() || !root.is_object()) {
        errors.push_back("not a JSON object");
        return nullptr;
    }
    auto material = std::make_shared<Material>(name);
    for (const auto& [key, v] : root.items()) {
        if (key == "color") {
            const auto c = v.is_string() ? ParseHexColor(v.get<std::string>()) : std::nullopt;
            if (!c) errors.push_back("color: expected \"#rrggbb\" or \"#rrggbbaa\"");
            else material->SetMainColor(*c);
        } else if (key == "texture") {
            if (!v.is_string()) {
                errors.push_back("texture: expected a texture resource name");
                // The rest of the branch must be skipped, because get<std::string> throws on a
                // value that is not a string.
                continue;
            }
            material->mainTexture = database.Load<Texture>(v.get<std::string>());
            if (!material->mainTexture) errors.push_back("texture: no texture \"" + v.get<std::string>() + "\"");
        } else if (key == "floats" && v.is_object()) {
            // A bad entry is reported by property, as in "floats._Glow: expected a number", and
            // the remaining entries are still checked.
            for (const auto& [property, f] : v.items()) {
                if (!f.is_number() || !std::isfinite(f.get<double>())) errors.push_back("floats." + property + ": expected a number");
                else material->SetFloat(property, f.get<float>());
            }
        } else if (key == "colors" && v.is_object()) {
            for (const auto& [property, c] : v.items()) {
                const auto color = c.is_string() ? ParseHexColor(c.get<std::string>()) : std::nullopt;
                if (!color) errors.push_back("colors." + property + ": expected \"#rrggbb\" or \"#rrggbbaa\"");
                else material->SetColor(property, *color);
            }
        } else {
            // Also reached when "floats" or "colors" is not an object, since their branches test
            // name and type together.
            errors.push_back("unknown or malformed key \"" + key + "\"");
        }
    }
    if (errors.size() != before) return nullptr;
    return material;
}

}  // namespace engine
