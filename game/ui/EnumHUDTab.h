#pragma once
// Tag on a menu tab button: the tab it selects.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/HUDTab.h"

namespace game {

class EnumHUDTab : public engine::Behaviour {
    BRAKKEL_COMPONENT(EnumHUDTab, engine::Behaviour)
public:
    HUDTab value = HUDTab::Weapons;
    static void Reflect(engine::TypeBuilder<EnumHUDTab>& type) { type.Field("value", &EnumHUDTab::value); }
};

}  // namespace game
