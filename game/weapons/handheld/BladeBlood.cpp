/*
 * Keeps at most one live blood overlay per blade, found by its name among the blade's children.
 * CountHit decides whether a hit adds a stage, AddStage makes or reuses the overlay, and Show sets
 * its sprite and restarts its timer; the counters belong to the caller.
 */
#include "game/weapons/handheld/BladeBlood.h"

#include <string>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/AutoDestroyObject.h"

namespace game {

engine::Transform* BladeBlood::Find(engine::Transform& blade) {
    for (engine::Transform* child : blade.children()) {
        // An overlay about to be destroyed counts as absent; otherwise a new stage would vanish
        // with it.
        if (child != nullptr && child->gameObject().name() == kObjectName && !child->gameObject().IsMarkedForDestroy()) {
            return child;
        }
    }
    return nullptr;
}

engine::GameObject* BladeBlood::AddStage(engine::Transform& blade, const engine::GameObject* prefab, float localZ,
                                         int& stage) {
    if (engine::Transform* existing = Find(blade)) {
        stage += 1;
        return &existing->gameObject();
    }
    // When no overlay can be made, the caller's stage stays unchanged.
    if (prefab == nullptr) return nullptr;
    engine::GameObject* made = engine::Object::Instantiate(prefab);
    if (made == nullptr) return nullptr;
    made->SetName(std::string(kObjectName));
    made->transform().SetParent(&blade, false);
    made->transform().SetLocalPosition({0.0f, 0.0f, localZ});
    made->transform().SetLocalRotation(engine::Quaternion::identity);
    made->transform().SetLocalScale(engine::Vector3::one);
    stage = 0;
    return made;
}

bool BladeBlood::CountHit(int& hitCount, int every) {
    hitCount += 1;
    const int r = static_cast<int>(engine::Random::value() * 100.0f);
    if (hitCount >= 3 * every) {
        hitCount = 0;
        return true;
    }
    // A lucky early stage leaves the count running. With every = 4, hits 4 to 7 have a 10 % chance
    // each, hits 8 to 11 have 30 %, and hit 12 is certain and resets the count.
    return (hitCount >= 2 * every && r < 30) || (hitCount >= every && r < 10);
}

void BladeBlood::Show(engine::GameObject& overlay, std::string_view spriteName) {
    const std::string name(spriteName);
    if (auto* sprite = overlay.GetComponent<engine::SpriteRenderer>(); sprite != nullptr && sprite->GetSpriteIdByName(name) > 0) {
        sprite->SetSprite(name);
    }
    // Runs even when the sprite name is unknown: the old picture stays, but its time starts over.
    if (auto* timer = overlay.GetComponent<AutoDestroyObject>()) timer->ResetDestroyTimer();
}

}  // namespace game
