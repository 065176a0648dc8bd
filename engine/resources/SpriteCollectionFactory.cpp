/*
 * Uploads each atlas page as a texture, then builds one sprite per atlas entry that shares its
 * page's texture and is measured in world units.
 */
#include "engine/resources/SpriteCollectionFactory.h"

#include <vector>

#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<SpriteCollection> SpriteCollectionFactory::Make(const std::string& name, const SpriteAtlas& atlas) {
    auto collection = std::make_shared<SpriteCollection>(name);
    std::vector<std::shared_ptr<Texture>> pages;
    for (std::size_t i = 0; i < atlas.pages.size(); ++i) {
        auto texture = Texture::FromSurface(atlas.pages[i].get());
        if (texture) texture->name = name + "#" + std::to_string(i);
        // A failed upload is pushed as null too, so list positions keep matching
        // AtlasSprite::page.
        pages.push_back(std::move(texture));
    }
    // Guards the divisions below: zero, negative or NaN falls back to 1. At 256, a 128 pixel side
    // becomes 0.5 units.
    const float ppu = atlas.pixelsPerUnit > 0.0f ? atlas.pixelsPerUnit : 1.0f;
    for (const AtlasSprite& a : atlas.sprites) {
        Sprite sprite;
        sprite.name = a.name;
        if (a.page >= 0 && static_cast<std::size_t>(a.page) < pages.size()) sprite.texture = pages[static_cast<std::size_t>(a.page)];
        sprite.pixels = Rect(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(a.width),
                             static_cast<float>(a.height));
        sprite.size = Vector2(static_cast<float>(a.width) / ppu, static_cast<float>(a.height) / ppu);
        sprite.pivot = Vector2(a.anchorX, a.anchorY);
        collection->Add(std::move(sprite));
    }
    return collection;
}

}  // namespace engine
