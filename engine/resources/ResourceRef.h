#pragma once
// A component field that refers to a loaded asset by resource name. The prefab loader fills it
// from a name ("sounds/Pop"); Instantiate copies it (the asset is shared, not duplicated).
//
//   ResourceRef<AudioClip> hitSound;           // "hitSound": "sounds/HitSoft"
//   std::vector<ResourceRef<AudioClip>> spawnSounds;
//
// Header only, so any module's components may declare such fields.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;
class Font;
class Material;
class SpriteCollection;
class TextAsset;
class Texture;
class PathAsset;

/// The resource kind name a handle of T reports to the type registry.
template <class T>
struct ResourceKindOf;
template <> struct ResourceKindOf<AudioClip> { static constexpr std::string_view name = "AudioClip"; };
template <> struct ResourceKindOf<Font> { static constexpr std::string_view name = "Font"; };
template <> struct ResourceKindOf<Material> { static constexpr std::string_view name = "Material"; };
template <> struct ResourceKindOf<SpriteCollection> { static constexpr std::string_view name = "SpriteCollection"; };
template <> struct ResourceKindOf<TextAsset> { static constexpr std::string_view name = "TextAsset"; };
template <> struct ResourceKindOf<Texture> { static constexpr std::string_view name = "Texture"; };
template <> struct ResourceKindOf<PathAsset> { static constexpr std::string_view name = "PathAsset"; };

template <class T>
class ResourceRef {
public:
    static constexpr bool isResourceHandle = true;
    static constexpr std::string_view resourceKind = ResourceKindOf<T>::name;

    ResourceRef() = default;
    ResourceRef(std::string name, std::shared_ptr<T> asset) : name_(std::move(name)), asset_(std::move(asset)) {}

    /// The asset, or null when the field names none.
    T* get() const { return asset_.get(); }
    T* operator->() const { return asset_.get(); }
    explicit operator bool() const { return asset_ != nullptr; }
    const std::shared_ptr<T>& shared() const { return asset_; }
    /// The resource name it was loaded under (empty when set in code or empty).
    const std::string& name() const { return name_; }

    void Reset() {
        name_.clear();
        asset_.reset();
    }

private:
    std::string name_;
    std::shared_ptr<T> asset_;
};

}  // namespace engine
