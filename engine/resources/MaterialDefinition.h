#pragma once
// Materials as data. A .mat.json file:
//   { "color": "#ffffff", "texture": "textures/Mask", "floats": { "_Glow": 0.5 },
//     "colors": { "_TintColor": "#ff000080" } }
// A font definition also serves as its font's material: main colour = the text colour, and
// "_Outline" (pixels) and "_OutlineColor" when the font is drawn with an outline.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material;
class ResourceDatabase;
struct FontDefinition;

class MaterialDefinition {
public:
    static constexpr std::string_view kOutline = "_Outline";
    static constexpr std::string_view kOutlineColor = "_OutlineColor";

    /// The material NAME described by TEXT; null with the problems in ERRORS. Textures are
    /// loaded through DATABASE.
    static std::shared_ptr<Material> Parse(const std::string& name, std::string_view text, ResourceDatabase& database,
                                           std::vector<std::string>& errors);
    static std::shared_ptr<Material> FromFont(const std::string& name, const FontDefinition& font);
};

}  // namespace engine
