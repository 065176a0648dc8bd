/*
 * Waits in a coroutine until SetGarbageImages has handed over the pictures, then puts them on the
 * slots a single time, so a box may be created first and filled afterwards.
 */
#include "game/weapons/summoned/cub/CubGarbageBox.h"

#include <algorithm>

#include "engine/base/Quaternion.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void CubGarbageBox::Reflect(engine::TypeBuilder<CubGarbageBox>& type) {
    type.Field("garbageSprites", &CubGarbageBox::garbageSprites);
}

void CubGarbageBox::Start() { StartCoroutine(ApplyImagesEnum()); }

void CubGarbageBox::SetGarbageImages(std::span<const int> ids,
                                     std::span<const std::shared_ptr<const engine::SpriteCollection>> collections) {
    garbageSpriteIds.assign(ids.begin(), ids.end());
    garbageSpriteCollections.assign(collections.begin(), collections.end());
    // Set last, once both lists are filled, because ApplyImagesEnum takes this flag as leave to
    // read them.
    hasGarbageImages = true;
}

engine::Coroutine CubGarbageBox::ApplyImagesEnum() {
    do {
        co_await engine::WaitForSeconds(kPollInterval);
    } while (!hasGarbageImages);
    ApplyImages();
}

void CubGarbageBox::ApplyImages() {
    for (std::size_t i = 0; i < garbageSprites.size(); ++i) {
        engine::SpriteRenderer* slot = garbageSprites[i].Get();
        if (slot == nullptr) continue;
        const bool given = i < garbageSpriteCollections.size() && garbageSpriteCollections[i] &&
                           i < garbageSpriteIds.size() && garbageSpriteIds[i] != 0;
        if (given) slot->SetSprite(garbageSpriteCollections[i], garbageSpriteIds[i]);
        // Measured after the sprite change, so the scale fits the new picture: 0.3 by 0.1 units
        // gives 0.15 / 0.3 = 0.5, while 0.1 by 0.1 stays at 1. A picture of no size keeps its
        // scale, which avoids a division by zero.
        const engine::Vector3 size = slot->GetBounds().size();
        const float largest = std::max(size.x, size.y);
        const float s = largest > 0.0f ? std::min(1.0f, kLargestImage / largest) : 1.0f;
        engine::Transform& t = slot->transform();
        t.SetLocalScale(t.localScale() * s);
        t.SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 180.0f));
    }
}

}  // namespace game
