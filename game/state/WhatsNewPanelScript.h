#pragma once
// The panel shown after an update: a title, a description and one item per new weapon, laid
// out in rows of five. Either of its two buttons closes it.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/WeaponID.h"
#include "game/toolkit/PanelScript.h"

namespace engine {
class GameObject;
class Transform;
class UIButton;
}  // namespace engine

namespace game {

class WhatsNewPanelScript : public PanelScript {
    BRAKKEL_COMPONENT(WhatsNewPanelScript, PanelScript)
public:
    static void Reflect(engine::TypeBuilder<WhatsNewPanelScript>& type);

    /// Items per row, and the distance between neighbours (world units).
    static constexpr int kRowLength = 5;
    static constexpr float kItemSpacing = 0.48f;

    /// One item; a WhatsNewContainerScript on it shows the weapon.
    engine::Ref<engine::GameObject> itemPrefab;
    engine::Ref<engine::UIButton> extraCloseButton;
    /// The items in the order they were added.
    std::vector<engine::Ref<engine::Transform>> items;

    /// Only the two close buttons are hooked; the dialog's own fonts and buttons stay as set.
    void Start() override;
    /// A new item for WEAPON under the panel (nothing without an item prefab).
    void AddNewItem(WeaponID weapon);
    /// Rows of five centred on the total count, the second row lower.
    void UpdateItemsPosition();

private:
    void HookClose(const engine::Ref<engine::UIButton>& button);
};

}  // namespace game
