/*
 * Keeps a material's named settings in four maps, one per kind of value, so the same name can hold
 * a colour, a float, an offset and a scale independently. Setters insert or overwrite, while
 * getters share one lookup that returns a default without adding an entry. An unset scale reads as
 * one, which leaves texture coordinates unscaled.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {

template <typename Map, typename Value>
Value Find(const Map& map, std::string_view key, const Value& fallback) {
    const auto found = map.find(std::string(key));
    return found != map.end() ? found->second : fallback;
}

}  // namespace

void Material::SetColor(std::string_view property, const Color& value) { colors_[std::string(property)] = value; }
Color Material::GetColor(std::string_view property) const { return Find(colors_, property, Color::white); }
void Material::SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }
float Material::GetFloat(std::string_view property) const { return Find(floats_, property, 0.0f); }
void Material::SetTextureOffset(std::string_view property, const Vector2& offset) {
    offsets_[std::string(property)] = offset;
}
Vector2 Material::GetTextureOffset(std::string_view property) const { return Find(offsets_, property, Vector2::zero); }
void Material::SetTextureScale(std::string_view property, const Vector2& scale) { scales_[std::string(property)] = scale; }
Vector2 Material::GetTextureScale(std::string_view property) const { return Find(scales_, property, Vector2::one); }

// The two main names count as present even before they are set. Other names count once stored,
// even with a value equal to the default.
bool Material::HasProperty(std::string_view property) const {
    const std::string key(property);
    return property == kMainColor || property == kMainTexture || colors_.contains(key) || floats_.contains(key) ||
           offsets_.contains(key) || scales_.contains(key);
}

}  // namespace engine
