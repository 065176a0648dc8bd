#pragma once
// A named set of sprites. Ids start at 1: id 0 stands for "not found" in name lookups, so its
// slot is reserved and never drawn.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteCollection {
public:
    SpriteCollection();
    explicit SpriteCollection(std::string name);

    std::string name;

    /// Adds SPRITE and returns its id (1 or more). A sprite whose name is already present
    /// replaces the earlier one and keeps its id.
    int Add(Sprite sprite);
    /// The id of the sprite called NAME, or 0 when there is none.
    int GetSpriteIdByName(std::string_view spriteName) const;
    /// The sprite with ID; null for 0, negative or unknown ids.
    const Sprite* Get(int id) const;
    /// True for a drawable id (1..count).
    bool IsValidId(int id) const { return Get(id) != nullptr; }
    /// Number of slots including the reserved slot 0.
    int slotCount() const { return static_cast<int>(sprites_.size()); }

private:
    std::vector<Sprite> sprites_;
    std::unordered_map<std::string, int> ids_;
};

}  // namespace engine
