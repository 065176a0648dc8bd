#pragma once
// Tag on a weapon-category button: the category it selects and its badge sprite.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/state/WeaponCategory.h"

namespace game {

class EnumWeaponCategory : public engine::Behaviour {
    BRAKKEL_COMPONENT(EnumWeaponCategory, engine::Behaviour)
public:
    engine::Ref<engine::SpriteRenderer> badgeSprite;
    WeaponCategory value = WeaponCategory::Melee;
    static void Reflect(engine::TypeBuilder<EnumWeaponCategory>& type) {
        type.Field("badgeSprite", &EnumWeaponCategory::badgeSprite).Field("value", &EnumWeaponCategory::value);
    }
};

}  // namespace game
