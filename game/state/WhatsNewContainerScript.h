#pragma once
// One weapon of the what's-new panel: its icon and its name in the current language.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/WeaponID.h"

namespace engine {
class GameObject;
class SpriteText;
}  // namespace engine

namespace game {

class WhatsNewContainerScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(WhatsNewContainerScript, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<WhatsNewContainerScript>& type);

    /// Sprite name of a weapon's icon: this prefix and the WeaponID member name.
    static constexpr std::string_view iconSpritePrefix = "WeaponIcon_";

    engine::Ref<engine::SpriteText> weaponNameText;
    /// The object whose sprite shows the icon.
    engine::Ref<engine::GameObject> weaponIcon;

    /// Shows WEAPON's icon and name (the name stays empty without a catalogue record).
    void InitWhatsNewContainer(WeaponID weapon);
};

}  // namespace game
