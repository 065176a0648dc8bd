#pragma once
// Where the effect scripts find the material they drive, and the parameter names the effect
// materials use.

#include <string_view>

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace game {

class EffectMaterial {
public:
    /// Colour the alpha faders write: the main colour, so the mesh shows the fade.
    static constexpr std::string_view kTintColor = "_Color";
    /// Float driven by the rim fade-in/out, fader and pulser.
    static constexpr std::string_view kRimPower = "_RimPower";
    /// Float driven by the inverted rim fade-in/out.
    static constexpr std::string_view kAntiRimPower = "_AntiRimPower";
    /// Texture whose offset the scroller moves: the main texture, which the mesh draws.
    static constexpr std::string_view kScrolledTexture = "_MainTex";

    /// The first material of the object's mesh renderer (made on first use), or null when the
    /// object has no mesh renderer.
    static engine::Material* Of(engine::GameObject& object);
};

}  // namespace game
