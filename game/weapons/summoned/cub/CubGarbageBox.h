#pragma once
// The box the cub pops out after a volley: its slots show the weapons the cub had eaten, each
// shrunk to fit and turned upside down. It keeps its own copy of what it shows, so the cub may
// eat on or go while the box is still on the stage.
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class SpriteCollection;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CubGarbageBox : public engine::Behaviour {
    BRAKKEL_COMPONENT(CubGarbageBox, engine::Behaviour)
public:
    /// No item picture is larger than this, in units, either way.
    static constexpr float kLargestImage = 0.15f;
    static constexpr float kPollInterval = 0.01f;

    std::vector<engine::Ref<engine::SpriteRenderer>> garbageSprites;
    std::vector<int> garbageSpriteIds;
    std::vector<std::shared_ptr<const engine::SpriteCollection>> garbageSpriteCollections;
    bool hasGarbageImages = false;

    static void Reflect(engine::TypeBuilder<CubGarbageBox>& type);

    void Start() override;
    /// Copies the pictures to show, by slot: a slot with no collection or sprite id 0 keeps its own.
    void SetGarbageImages(std::span<const int> ids, std::span<const std::shared_ptr<const engine::SpriteCollection>> collections);

    engine::Coroutine ApplyImagesEnum();

private:
    void ApplyImages();
};

}  // namespace game
