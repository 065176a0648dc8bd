/*
 * Maps each asset type to its ResourceKind at compile time, so that ResourceDatabase::Load<T> can
 * pick the kind from T alone. Load casts a shared_ptr<void> to T unchecked, so a wrong pairing
 * here would compile and misread the object.
 */
#pragma once
// Which resource kind each asset type is loaded as.

#include "engine/resources/ResourceKind.h"

namespace engine {

class AudioClip;
class Font;
class Material;
class Prefab;
class SpriteCollection;
class TextAsset;
class Texture;
class PathAsset;

// Declared without a body: loading a type that has no specialisation fails to compile.
template <class T>
struct ResourceTraits;

template <> struct ResourceTraits<TextAsset> { static constexpr ResourceKind kKind = ResourceKind::TextAsset; };
template <> struct ResourceTraits<SpriteCollection> { static constexpr ResourceKind kKind = ResourceKind::SpriteCollection; };
template <> struct ResourceTraits<Texture> { static constexpr ResourceKind kKind = ResourceKind::Texture; };
template <> struct ResourceTraits<AudioClip> { static constexpr ResourceKind kKind = ResourceKind::AudioClip; };
template <> struct ResourceTraits<Font> { static constexpr ResourceKind kKind = ResourceKind::Font; };
template <> struct ResourceTraits<Material> { static constexpr ResourceKind kKind = ResourceKind::Material; };
template <> struct ResourceTraits<Prefab> { static constexpr ResourceKind kKind = ResourceKind::Prefab; };
// The one pair whose type and kind names differ.
template <> struct ResourceTraits<PathAsset> { static constexpr ResourceKind kKind = ResourceKind::Path; };

}  // namespace engine
