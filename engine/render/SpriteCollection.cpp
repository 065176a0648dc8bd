/*
 * Stores sprites in a vector indexed by id, next to a map from name to id that Add keeps in step.
 * Nothing is removed, so an id stays good, but a later Add may move the storage and invalidate
 * pointers obtained from Get.
 */
#include "engine/render/SpriteCollection.h"

#include <utility>

namespace engine {

SpriteCollection::SpriteCollection() : sprites_(1) {}

SpriteCollection::SpriteCollection(std::string collectionName) : name(std::move(collectionName)), sprites_(1) {}

int SpriteCollection::Add(Sprite sprite) {
    const auto found = ids_.find(sprite.name);
    if (found != ids_.end()) {
        sprites_[static_cast<std::size_t>(found->second)] = std::move(sprite);
        return found->second;
    }
    const int id = static_cast<int>(sprites_.size());
    // The name is copied before the move below empties the sprite.
    ids_.emplace(sprite.name, id);
    sprites_.push_back(std::move(sprite));
    return id;
}

int SpriteCollection::GetSpriteIdByName(std::string_view spriteName) const {
    const auto found = ids_.find(std::string(spriteName));
    return found != ids_.end() ? found->second : 0;
}

const Sprite* SpriteCollection::Get(int id) const {
    if (id <= 0 || id >= static_cast<int>(sprites_.size())) {
        return nullptr;
    }
    return &sprites_[static_cast<std::size_t>(id)];
}

}  // namespace engine
