/*
 * Builds the what's-new list and closes the panel on a tap. AddNewItem creates the entries one at
 * a time and only stores their transforms. UpdateItemsPosition then places them all, so it has to
 * run after the last one is added, because the centring depends on the total.
 */
#include "game/state/WhatsNewPanelScript.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/PointerInfo.h"
#include "engine/ui/UIButton.h"
#include "game/state/WhatsNewContainerScript.h"

namespace game {
namespace {

constexpr float kItemScale = 0.9f;
constexpr float kRowOffsetX = 1.2f;
constexpr float kFirstRowYOfTwo = 0.33f;
constexpr float kSecondRowY = -0.18f;
constexpr float kItemZ = -0.1f;

}  // namespace

void WhatsNewPanelScript::Reflect(engine::TypeBuilder<WhatsNewPanelScript>& type) {
    type.Field("itemPrefab", &WhatsNewPanelScript::itemPrefab).Field("extraCloseButton", &WhatsNewPanelScript::extraCloseButton);
}

void WhatsNewPanelScript::Start() {
    closeOnAnswer = true;
    HookClose(yesButton);
    HookClose(extraCloseButton);
}

// Either button may be unset and is then skipped. Replaces the button's input handler with one
// that answers to taps alone and takes the same path as the yes button.
void WhatsNewPanelScript::HookClose(const engine::Ref<engine::UIButton>& button) {
    engine::UIButton* target = button.Get();
    if (target == nullptr) return;
    // The handler holds a Ref, not a raw pointer, and resolves it on each tap, so a panel that no
    // longer resolves is simply ignored.
    const engine::Ref<WhatsNewPanelScript> self(this);
    target->SetInputDelegate([self](const engine::PointerInfo& info) {
        if (info.evt != engine::PointerEvent::Tap) return;
        if (WhatsNewPanelScript* panel = self.Get()) panel->YesTapped();
    });
}

void WhatsNewPanelScript::AddNewItem(WeaponID weapon) {
    const engine::GameObject* prefab = itemPrefab.Get();
    if (prefab == nullptr) {
        engine::Log::Warning("what's new: no item prefab");
        return;
    }
    engine::GameObject* item = engine::Object::Instantiate(prefab);
    if (item == nullptr) return;
    item->transform().SetParent(&transform(), false);
    if (auto* container = item->GetComponent<WhatsNewContainerScript>()) {
        container->InitWhatsNewContainer(weapon);
        item->transform().SetLocalScale(engine::Vector3(kItemScale, kItemScale, 1.0f));
    }
    // Recorded even if the prefab carries no container script; such an item keeps its own scale
    // but still takes a place in the row.
    items.emplace_back(&item->transform());
}

void WhatsNewPanelScript::UpdateItemsPosition() {
    const int count = static_cast<int>(items.size());
    // Centred on the row's own length: a short list sits in the middle like the full rows do.
    const int perRow = count < kRowLength ? count : kRowLength;
    // kRowOffsetX is taken off here and added back for x, so it cancels out. Two items: startX is
    // 0.24 - 0.48 - 1.2 = -1.44, giving x of -0.24 and 0.24. Five items run from -0.96 to 0.96.
    const float startX = 0.24f - static_cast<float>(perRow) * kItemSpacing / 2.0f - kRowOffsetX;
    float y = count >= kRowLength ? kFirstRowYOfTwo : 0.0f;
    for (int i = 0; i < count; ++i) {
        if (engine::Transform* item = items[static_cast<std::size_t>(i)].Get()) {
            const float x = startX + kItemSpacing * static_cast<float>(i % kRowLength) + kRowOffsetX;
            item->SetLocalPosition(engine::Vector3(x, y, kItemZ));
        }
        // Checked after placing, so index 4 still sits in the first row and index 5 is the first
        // one lowered.
        if (i >= kRowLength - 1) y = kSecondRowY;
    }
}

}  // namespace game
