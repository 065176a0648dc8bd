#pragma once
// Drawing settings shared by renderers: a main texture, a main colour and named colour, float
// and texture-offset parameters. Unknown names read as white, 0 and a zero offset.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/render/ColorTarget.h"

namespace engine {

class Texture;

class Material : public ColorTarget {
public:
    Material() = default;
    explicit Material(std::string name_) : name(std::move(name_)) {}

    /// Name of the main colour and main texture parameters.
    static constexpr std::string_view kMainColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";

    std::string name;
    std::shared_ptr<Texture> mainTexture;

    /// The main colour (white by default).
    Color color() const { return GetColor(kMainColor); }
    void SetMainColor(const Color& c) { SetColor(kMainColor, c); }
    Color GetColor() const override { return color(); }
    void SetColor(const Color& c) override { SetMainColor(c); }

    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    Vector2 mainTextureScale() const { return GetTextureScale(kMainTexture); }

private:
    std::unordered_map<std::string, Color> colors_;
    std::unordered_map<std::string, float> floats_;
    std::unordered_map<std::string, Vector2> offsets_;
    std::unordered_map<std::string, Vector2> scales_;
};

}  // namespace engine
