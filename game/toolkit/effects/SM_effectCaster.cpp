/*
 * Adapts the effect browser through its overridable methods: the starting prefab, the spawn
 * interval, the label and the treatment of each new copy. Start sets index before it shows the
 * label, because the label text is built from index.
 */
#include "game/toolkit/effects/SM_effectCaster.h"

#include <algorithm>

#include "engine/base/Vector3.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void SM_effectCaster::Reflect(engine::TypeBuilder<SM_effectCaster>& type) {
    type.Field("lastSpawned", &SM_effectCaster::lastSpawned);
}

void SM_effectCaster::Start() {
    // An empty list would leave index at -1 and the label naming a prefab that is not there.
    index = std::max(static_cast<int>(prefabs.size()) - 1, 0);
    ShowLabel();
}

float SM_effectCaster::SpawnCooldown() const { return 0.15f; }

std::string SM_effectCaster::LabelText() const {
    const engine::GameObject* prefab = CurrentPrefab();
    // The number is the zero-based index: index 2 with a prefab named Fire gives "2: Fire", and
    // without a prefab the name part is empty.
    return std::to_string(index) + std::string(kSeparator) + (prefab != nullptr ? prefab->name() : std::string());
}

void SM_effectCaster::OnSpawned(engine::GameObject& copy) {
    lastSpawned = &copy;
    // The raised tags are tested first and the low tag only if none matched, so a copy is lifted
    // once at most. The lift is along the world's y axis, whatever the copy's rotation.
    const bool raised = std::any_of(std::begin(kRaisedTags), std::end(kRaisedTags),
                                    [&copy](std::string_view tag) { return copy.CompareTag(tag); });
    if (raised) {
        copy.transform().Translate(engine::Vector3(0.0f, 1.5f, 0.0f), engine::Space::World);
    } else if (copy.CompareTag(kLowTag)) {
        copy.transform().Translate(engine::Vector3(0.0f, 0.5f, 0.0f), engine::Space::World);
    }
}

}  // namespace game
