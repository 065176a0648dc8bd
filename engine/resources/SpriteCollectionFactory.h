#pragma once
// Turns a built atlas into the drawing module's sprite collection: one texture per page and one
// sprite per entry, ids in collection order from 1.

#include <memory>
#include <string>

#include "engine/render/SpriteCollection.h"
#include "engine/resources/SpriteAtlas.h"

namespace engine {

class SpriteCollectionFactory {
public:
    static std::shared_ptr<SpriteCollection> Make(const std::string& name, const SpriteAtlas& atlas);
};

}  // namespace engine
